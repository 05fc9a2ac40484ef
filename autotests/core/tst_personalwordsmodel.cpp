// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "personalwordsmodel.h"

#include "personalwords.h"
#include "testfiles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Orthel::PersonalWordsModel;
using namespace Qt::StringLiterals;

namespace
{
// Reads each row with data()'s default role, Qt::DisplayRole, in row order, so a comparison with a
// literal list checks the order of the words as well as their presence.
QStringList rows(const PersonalWordsModel &model)
{
    QStringList words;
    for (int row = 0; row < model.rowCount(); ++row) {
        words.append(model.data(model.index(row)).toString());
    }
    return words;
}
}

// Each test works under its own language code (xm1, xm2, xm3). Words belong to a language and are
// shared between PersonalWords objects, so a common code would let one test's words show up in
// another's lists.
class TestPersonalWordsModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kindsAndFilter();
    void followsEveryChange();
    void importAndExport();
};

void TestPersonalWordsModel::kindsAndFilter()
{
    Orthel::PersonalWords words;
    QVERIFY(words.addWord(u"xm1"_s, u"Orthel"_s));
    QVERIFY(words.addWord(u"xm1"_s, u"naïve"_s));
    QVERIFY(words.addWord(u"xm1"_s, u"orthography"_s));
    QVERIFY(words.excludeWord(u"xm1"_s, u"teh"_s));
    QVERIFY(words.addSessionWord(u"xm1"_s, u"Tuesday"_s));

    PersonalWordsModel model;
    // The tester follows the model's signals and checks its consistency at each change; a
    // violation is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // No language is set yet, so there are no rows although xm1 already has words.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.languages().contains(u"xm1"_s));
    model.setLanguage(u"xm1"_s);
    QCOMPARE(rows(model), (QStringList{u"Orthel"_s, u"naïve"_s, u"orthography"_s}));
    QCOMPARE(model.roleNames().value(PersonalWordsModel::WordRole), QByteArray("word"));
    QCOMPARE(model.data(model.index(1), PersonalWordsModel::WordRole).toString(), u"naïve"_s);
    model.setFilter(u"ORTH"_s);
    // Matching ignores case: "ORTH" keeps "Orthel" and "orthography" and drops "naïve".
    QCOMPARE(rows(model), (QStringList{u"Orthel"_s, u"orthography"_s}));
    QCOMPARE(model.property("count").toInt(), 2);
    model.setKind(PersonalWordsModel::Excluded);
    // The filter outlives the change of kind. "teh" does not match "ORTH", so the excluded list
    // looks empty until the filter is cleared.
    QCOMPARE(rows(model), QStringList());
    model.setFilter(QString());
    QCOMPARE(rows(model), QStringList{u"teh"_s});
    model.setKind(PersonalWordsModel::Session);
    QCOMPARE(rows(model), QStringList{u"Tuesday"_s});
    QCOMPARE(model.wordAt(0), u"Tuesday"_s);
    // A row past the end yields an empty string.
    QCOMPARE(model.wordAt(5), QString());
}

void TestPersonalWordsModel::followsEveryChange()
{
    PersonalWordsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setLanguage(u"xm2"_s);
    QSignalSpy count(&model, &PersonalWordsModel::countChanged);
    QVERIFY(model.addWord(u"beta"_s));
    QVERIFY(model.addWord(u"alpha"_s));
    // "beta" was added first, so this order shows that rows are sorted, not listed as added.
    QCOMPARE(rows(model), (QStringList{u"alpha"_s, u"beta"_s}));
    QCOMPARE(count.size(), 2);
    // Another view of the same words changes them.
    Orthel::PersonalWords other;
    // The removal goes through a separate object, yet the model drops the row without being told
    // to reload.
    QVERIFY(other.removeWord(u"xm2"_s, u"alpha"_s));
    QCOMPARE(rows(model), QStringList{u"beta"_s});
    // Excluding an accepted word moves it: "beta" leaves the current list and appears under
    // Excluded.
    QVERIFY(model.excludeWord(u"beta"_s));
    QCOMPARE(rows(model), QStringList());
    model.setKind(PersonalWordsModel::Excluded);
    QCOMPARE(rows(model), QStringList{u"beta"_s});
    QVERIFY(model.removeWord(u"beta"_s));
    QCOMPARE(rows(model), QStringList());
    model.setKind(PersonalWordsModel::Session);
    // Adding follows the current kind, so "gamma" lands in the session list.
    QVERIFY(model.addWord(u"gamma"_s));
    QCOMPARE(rows(model), QStringList{u"gamma"_s});
    QVERIFY(model.removeWord(u"gamma"_s));
    QCOMPARE(rows(model), QStringList());
    // A word with a leading space is refused, and the result is the sole report of it.
    QVERIFY(!model.addWord(u" spaced"_s));
}

void TestPersonalWordsModel::importAndExport()
{
    QTemporaryDir directory;
    const QString path = directory.filePath(u"words.txt"_s);
    QVERIFY(writeFileBytes(path, "# mine\nzeta\nalpha\n"));
    PersonalWordsModel model;
    // Without a language there is nowhere to put the words, so the import reports -1 rather than a
    // count of 0.
    QCOMPARE(model.importFile(QUrl::fromLocalFile(path)), -1);
    model.setLanguage(u"xm3"_s);
    // The file has three lines, but "# mine" is a comment, which leaves two imported words.
    QCOMPARE(model.importFile(QUrl::fromLocalFile(path)), 2);
    QCOMPARE(rows(model), (QStringList{u"alpha"_s, u"zeta"_s}));
    const QString exported = directory.filePath(u"exported.txt"_s);
    QVERIFY(model.exportFile(QUrl::fromLocalFile(exported)));
    QCOMPARE(readFileBytes(exported), QByteArray("alpha\nzeta\n"));
    // Must be registered before the call that warns. The test also fails if no such warning
    // appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot import the words of"_s));
    QCOMPARE(model.importFile(QUrl::fromLocalFile(directory.filePath(u"missing.txt"_s))), -1);
}

QTEST_GUILESS_MAIN(TestPersonalWordsModel)

#include "tst_personalwordsmodel.moc"

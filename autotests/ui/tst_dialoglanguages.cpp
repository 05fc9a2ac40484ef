// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The spell-check dialog when the user writes in two languages: an English dictionary
// and a German one from another backend, each suggesting for "wrod".

#include "backgroundchecker.h"
#include "core/storagereset.h"
#include "dialog.h"
#include "test-config.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace Orthel;

namespace
{
QString nameOf(const QString &code)
{
    return Loader::openLoader()->languageNameForCode(code);
}

QStringList column(const QAbstractItemModel *model, int role)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        rows << model->index(row, 0).data(role).toString();
    }
    return rows;
}
}

class DialogLanguagesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/dialoglanguages")});
        QCOMPARE(Loader::openLoader()->languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US")}));
    }

    // With all of the user's languages counting, the suggestions of the other language
    // follow the checked language's, each row names its language, and the add button
    // says where the word goes; without, the dialog is as it always was.
    void suggestionsAndAddButton_data()
    {
        QTest::addColumn<bool>("checkAll");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("addText");
        const QString english = nameOf(QStringLiteral("en_US"));
        QTest::newRow("one language") << false << QStringList{QStringLiteral("word"), QStringLiteral("world")} << QStringList{QString(), QString()}
                                      << QStringLiteral("<< Add to Dictionary");
        // "word" is offered by both; it stays English, where it came first.
        QTest::newRow("all of the user's languages") << true << QStringList{QStringLiteral("word"), QStringLiteral("world"), QStringLiteral("Wort")}
                                                     << QStringList{english, english, nameOf(QStringLiteral("de_DE"))}
                                                     << QStringLiteral("<< Add to Dictionary (%1)").arg(english);
    }

    void suggestionsAndAddButton()
    {
        QFETCH(bool, checkAll);
        QFETCH(QStringList, words);
        QFETCH(QStringList, labels);
        QFETCH(QString, addText);
        resetStorage();
        store()->setDefaultLanguage(QStringLiteral("en_US"));
        store()->setPreferredLanguages({QStringLiteral("de_DE")});
        store()->setCheckAllLanguages(checkAll);

        BackgroundChecker checker(nullptr);
        checker.setAutoDetectLanguageDisabled(true);
        Dialog dialog(&checker, nullptr);
        dialog.setBuffer(QStringLiteral("The wrod is here."));
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());

        const auto *list = dialog.findChild<QListView *>(QStringLiteral("m_suggestions"));
        QCOMPARE(column(list->model(), Qt::DisplayRole), words);
        QCOMPARE(column(list->model(), Qt::UserRole + 1), labels);
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("m_addBtn"))->text(), addText);

        // The label is no part of the word: choosing the row copies the word alone.
        const QModelIndex last = list->model()->index(int(words.size()) - 1, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(last).center());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("m_replacement"))->text(), words.constLast());
        // Drawn beside the word, the label widens the row.
        if (checkAll) {
            QVERIFY(list->sizeHintForColumn(0) > list->fontMetrics().horizontalAdvance(words.constLast() + labels.constLast()));
        }
    }
};

QTEST_MAIN(DialogLanguagesTest)

#include "tst_dialoglanguages.moc"

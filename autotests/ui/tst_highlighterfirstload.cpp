// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "dictionaryvoteloads_p.h"
#include "highlighter.h"
#include "loader.h"

#include "highlighting.h"
#include "highlighting/highlightertables.h"
#include "test-config.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTextEdit>

using namespace Orthel;

// The dictionaries of the highlighter's tests, but the first German speller takes 2 s to
// create, as a real engine's first load of a dictionary takes tens of milliseconds: the
// language guesser's vote must not wait for it on the GUI thread.
class HighlighterFirstLoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/firstload")});
        QVERIFY(Loader::openLoader());
        QCOMPARE(Loader::openLoader()->languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_GB")}));
        QVERIFY(DictionaryVoteLoads::instance());
    }

    void init()
    {
        Highlighting::resetConfiguration(QStringLiteral("en_GB"));
    }

    void dictionaryLoading_holdsNothingAndEndsAsTheBlockingPass()
    {
        // The automatic switch turns checking off at 15 % of the words misspelled: the English
        // paragraph alone has 17 %, with the German one 9 %, and the prose 11 %.
        Highlighting::setStored(QStringLiteral("Orthel_AsYouTypeDisablePercentage"), 15);
        Highlighting::setStored(QStringLiteral("Orthel_AsYouTypeDisableWordCount"), 1);
        const QString switchText = QStringLiteral("The cat sat on the mta. The cat sat on the mta. The cat sat on the mta.\n"
                                                  "Hallo Welt und das ist ein Satz. Hallo Welt und das ist ein Satz.");
        const QString text = Tables::prose(40);
        QTextEdit edit;
        edit.setPlainText(text);
        Highlighter highlighter(&edit);
        QTextEdit switchEdit;
        switchEdit.setPlainText(switchText);
        Highlighter switching(&switchEdit);
        switching.setAutomatic(true);
        QElapsedTimer held;
        held.start();
        QTRY_VERIFY(Tables::cachedLanguages(edit.document()).constFirst().startsWith(QLatin1String("0:en_GB,")));

        // The English sentence before the German one was checked while the German dictionary
        // loaded: the event loop was not held for it, and no sentence was checked or cached in
        // a language that may be wrong.
        QVERIFY2(held.elapsed() < 2000, qPrintable(QString::number(held.elapsed())));
        const QStringList whileLoading = Tables::cachedLanguages(edit.document());
        QVERIFY(!whileLoading.join(QLatin1Char(' ')).contains(QLatin1String("de_DE")));
        QVERIFY(highlighter.isActive());
        // The switch does not judge the English paragraph alone.
        QTRY_COMPARE(Tables::cachedLanguages(switchEdit.document()).constFirst(), QStringLiteral("0:en_GB,en_GB,en_GB"));
        QCOMPARE(Tables::cachedLanguages(switchEdit.document()).constLast(), QStringLiteral("1:?,?"));
        // What the pass queued runs, well within the load's two seconds.
        QTest::qWait(100);
        QVERIFY(switching.isActive());

        // The load ends on its own thread; the highlighter checks the blocks it left then.
        QTRY_VERIFY_WITH_TIMEOUT(Tables::cachedLanguages(edit.document()).join(QLatin1Char(' ')).contains(QLatin1String("de_DE")), 10000);
        Tables::runUntilIdle(&highlighter);
        Tables::runUntilIdle(&switching);
        QCOMPARE(Tables::cachedLanguages(switchEdit.document()).constLast(), QStringLiteral("1:de_DE,de_DE"));
        QVERIFY(switching.isActive());

        // With the dictionary loaded, a blocking pass is what the sliced passes had to reach.
        QTextEdit blockingEdit;
        blockingEdit.setPlainText(text);
        Highlighter blocking(&blockingEdit);
        blocking.slotRehighlight();
        const QStringList expectedLanguages = Tables::cachedLanguages(blockingEdit.document());
        QVERIFY(expectedLanguages.join(QLatin1Char(' ')).contains(QLatin1String("de_DE")));
        QVERIFY(!expectedLanguages.join(QLatin1Char(' ')).contains(QLatin1Char('?')));
        QCOMPARE(Tables::cachedLanguages(edit.document()), expectedLanguages);
        QCOMPARE(Highlighting::underlined(edit.document()), Highlighting::underlined(blockingEdit.document()));
        QCOMPARE(highlighter.isActive(), blocking.isActive());
    }
};

QTEST_MAIN(HighlighterFirstLoadTest)
#include "tst_highlighterfirstload.moc"

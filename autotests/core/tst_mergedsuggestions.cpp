// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"
#include "spellerplugin.h"
#include "storagereset.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace
{
const QString english = QStringLiteral("en_US");
const QString misspelled = QStringLiteral("helo");
}

// en_US is served by "Checker" (priority 20: knows hello, help, held, hell; suggests
// hello, held for "helo") and "Helper" (knows more words; suggests help, hallo, hello, and
// "hallo" is no word of Checker). fr_FR has "Slow" as well, which suggests hell for "helo"
// after 2 s. de_DE has Checker alone.
class MergedSuggestionsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/merged")});
        QVERIFY(Orthel::Loader::openLoader());
        QCOMPARE(Orthel::Loader::openLoader()->clientsForLanguage(english), (QStringList{QStringLiteral("Checker"), QStringLiteral("Helper")}));
    }

    void init()
    {
        resetStorage();
        Orthel::Loader::openLoader()->clearSpellerCache();
    }

    void merged_takesEveryEngineAndNoFlaggedWord()
    {
        const Orthel::Speller speller(english);
        const QStringList suggestions = speller.suggest(misspelled);
        // Helper's "help" joins Checker's candidates; Checker rejects Helper's "hallo".
        QCOMPARE(suggestions.size(), 3);
        for (const QString &candidate : {QStringLiteral("hello"), QStringLiteral("held"), QStringLiteral("help")}) {
            QVERIFY2(suggestions.contains(candidate), qPrintable(candidate));
        }
        for (const QString &candidate : suggestions) {
            QVERIFY2(speller.isCorrect(candidate), qPrintable(candidate));
        }
        // Both engines rank it high and it is one edit away.
        QCOMPARE(suggestions.constFirst(), QStringLiteral("hello"));
        QStringList checked;
        QVERIFY(!speller.checkAndSuggest(misspelled, checked));
        QCOMPARE(checked, suggestions);
    }

    void merged_orderIsDeterministic()
    {
        const QStringList first = Orthel::Speller(english).suggest(misspelled);
        for (int round = 0; round < 20; ++round) {
            Orthel::Loader::openLoader()->clearSpellerCache();
            QCOMPARE(Orthel::Speller(english).suggest(misspelled), first);
        }
    }

    void singleEngine_givesExactlyItsList_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Checker") << QStringLiteral("Checker") << QStringList{QStringLiteral("hello"), QStringLiteral("held")};
        QTest::newRow("Helper") << QStringLiteral("Helper") << QStringList{QStringLiteral("help"), QStringLiteral("hallo"), QStringLiteral("hello")};
    }

    void singleEngine_givesExactlyItsList()
    {
        QFETCH(QString, client);
        QFETCH(QStringList, expected);
        Orthel::Speller speller(english);
        speller.setDefaultClient(client);
        QCOMPARE(Orthel::Speller(english).suggest(misspelled), expected);
        const std::unique_ptr<Orthel::SpellerPlugin> engine(Orthel::Loader::openLoader()->createSpeller(english, client));
        QCOMPARE(Orthel::Speller(english).suggest(misspelled), engine->suggest(misspelled));
    }

    void oneEngine_givesItsList()
    {
        QCOMPARE(Orthel::Speller(QStringLiteral("de_DE")).suggest(misspelled), (QStringList{QStringLiteral("hello"), QStringLiteral("held")}));
    }

    void chosenReplacement_comesFirst()
    {
        Orthel::Speller speller(english);
        QVERIFY(speller.storeReplacement(misspelled, QStringLiteral("held")));
        QCOMPARE(speller.suggest(misspelled).constFirst(), QStringLiteral("held"));
    }

    // With three engines the checking one only checks; the others' lists that come within
    // the time limit are taken, and an engine still busy with a word is not asked again.
    void slowEngine_doesNotHoldTheList()
    {
        const Orthel::Speller speller(QStringLiteral("fr_FR"));
        for (int round = 0; round < 2; ++round) {
            QElapsedTimer timer;
            timer.start();
            const QStringList suggestions = speller.suggest(misspelled);
            QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
            QCOMPARE(suggestions.size(), 2);
            QVERIFY(suggestions.contains(QStringLiteral("help")));
            QVERIFY(suggestions.contains(QStringLiteral("hello")));
        }
    }

    void checkingAndUserWords_goToTheChecker()
    {
        Orthel::Speller speller(english);
        QVERIFY(!speller.isCorrect(QStringLiteral("hallo")));
        QVERIFY(speller.addToSession(QStringLiteral("hallo")));
        QVERIFY(speller.isCorrect(QStringLiteral("hallo")));
    }
};

QTEST_GUILESS_MAIN(MergedSuggestionsTest)

#include "tst_mergedsuggestions.moc"

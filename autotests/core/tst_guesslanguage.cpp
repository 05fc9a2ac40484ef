// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "guesslanguage.h"
#include "loader.h"

#include "mock/testbackendchecks.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTest>

// Runs GuessLanguage::identify over six dictionaries from a test plugin folder and compares the
// code it returns. Each data table feeds the test function of the same name, and every row builds
// its own guesser, so limits set for one row do not reach the next. TestBackendChecks::count() is
// read before and after a call to tell whether a dictionary was asked for a word. Everything rests
// on initTestCase, which loads the dictionaries before any other function runs.
class GuessLanguageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // This replaces the search path before the loader first opens, so that dictionaries
        // installed on the system cannot change the answers.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/guesslanguage")});
        QVERIFY(Orthel::Loader::openLoader());
        // The tests lean on exactly this set: ce_RU shares its script with ru_RU, "it" has no
        // country part, and a name outside the list counts as not installed.
        QCOMPARE(Orthel::Loader::openLoader()->languages(),
            (QStringList{QStringLiteral("ce_RU"), QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("it"),
                QStringLiteral("ru_RU")}));
        // identify_withoutLetters expects debug messages of this category; an announced message
        // that never comes fails the test.
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.debug=true"));
    }

    void identify_emptyText()
    {
        Orthel::GuessLanguage guesser;
        // The suggestion is installed and still not returned: an empty text is answered with a
        // null string, unlike one of digits and signs.
        QVERIFY(guesser.identify(QString(), {QStringLiteral("de_DE")}).isNull());
    }

    void identify_withoutLetters_data()
    {
        QTest::addColumn<QStringList>("suggestions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no suggestion") << QStringList() << QString();
        // "de" does not stand for the installed de_DE, and a null entry is passed over like an
        // unknown name.
        QTest::newRow("only suggestions not installed") << QStringList{QStringLiteral("xx_XX"), QString(), QStringLiteral("de")} << QString();
        // fr_FR wins by its place in the list, although de_DE sorts before it.
        QTest::newRow("first installed suggestion") << QStringList{QStringLiteral("xx_XX"), QStringLiteral("fr_FR"), QStringLiteral("de_DE")}
                                                    << QStringLiteral("fr_FR");
    }

    void identify_withoutLetters()
    {
        QFETCH(QStringList, suggestions);
        QFETCH(QString, expected);
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        const QString text = QStringLiteral("12 + 34 = 46!");
        // Messages have to be announced before the call that prints them, with their full text.
        QTest::ignoreMessage(QtDebugMsg, "Unable to identify string with dictionaries: \"12 + 34 = 46!\"");
        // The second message comes just when no suggestion is usable either, as in the first two
        // rows.
        if (expected.isEmpty()) {
            QTest::ignoreMessage(QtDebugMsg, "Unable to find any suggestion for \"12 + 34 = 46!\"");
        }
        const QString result = guesser.identify(text, suggestions);
        QCOMPARE(result, expected);
        // QString compares null and empty as equal, so the check above would let an empty,
        // non-null answer pass.
        QCOMPARE(result.isNull(), expected.isNull());
    }

    // With one candidate left by scripts and trigrams no speller is asked and the
    // suggestions play no part.
    void identify_singleCandidate_data()
    {
        QTest::addColumn<int>("maxResults");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German by trigrams") << 5 << QStringLiteral("Gestern Abend haben wir mit den Nachbarn über die neue Schule gesprochen.")
                                            << QStringLiteral("de_DE");
        QTest::newRow("bare code answered under its own name")
            << 5
            << QStringLiteral("Ieri sera abbiamo parlato a lungo con i nostri vicini della nuova scuola che apriranno nel centro del paese, e tutti erano "
                              "molto contenti della notizia.")
            << QStringLiteral("it");
        // Both ru_RU and ce_RU fit the script, but the ranking can hold only ru_RU, which leaves
        // one candidate.
        QTest::newRow("Cyrillic ranks the one modelled language")
            << 5 << QStringLiteral("Вчера вечером мы говорили с соседями о новой школе.") << QStringLiteral("ru_RU");
        // Without a ranking ru_RU drops out and ce_RU remains, the reverse of the row above for
        // nearly the same text.
        QTest::newRow("initial limits leave the language without a model")
            << 1 << QStringLiteral("Вчера вечером мы говорили с соседями.") << QStringLiteral("ce_RU");
    }

    void identify_singleCandidate()
    {
        QFETCH(int, maxResults);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Orthel::GuessLanguage guesser;
        // A maxResults of 1 stands for a guesser left as constructed; setLimits is not called at
        // all.
        if (maxResults > 1) {
            guesser.setLimits(maxResults, 0.1);
        }
        // An unchanged count shows that no dictionary was asked. Neither suggestion is an expected
        // answer, so falling back on them would show as well.
        const int before = TestBackendChecks::count();
        QCOMPARE(guesser.identify(text, {QStringLiteral("fr_FR"), QStringLiteral("en_US")}), expected);
        QCOMPARE(TestBackendChecks::count(), before);
    }

    // The initial limits give no trigram ranking; every Latin dictionary has a model, so
    // only the suggestions are left for the vote.
    void identify_dictionaryVote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("suggestions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("most accepted words") << QStringLiteral("hello maison chat") << QStringList{QStringLiteral("de_DE"), QStringLiteral("fr_FR")}
                                             << QStringLiteral("fr_FR");
        // Dictionaries of one language for several countries tie on most sentences: the
        // caller's preferred language (the previous sentence's, the default) must win then.
        QTest::newRow("tie goes to the first suggestion")
            << QStringLiteral("hello monde") << QStringList{QStringLiteral("fr_FR"), QStringLiteral("de_DE")} << QStringLiteral("fr_FR");
        QTest::newRow("tie goes to the first suggestion, not the name that sorts first")
            << QStringLiteral("hello monde") << QStringList{QStringLiteral("de_DE"), QStringLiteral("fr_FR")} << QStringLiteral("de_DE");
        // "Welt" puts de_DE ahead 1 to 0, then "maison" and "chat" turn it to 2 to 1 for fr_FR.
        QTest::newRow("early lead overtaken") << QStringLiteral("Welt maison chat") << QStringList{QStringLiteral("de_DE"), QStringLiteral("fr_FR")}
                                              << QStringLiteral("fr_FR");
        // After two words fr_FR leads 2 to 0, and the one word left can no longer change the
        // winner.
        QTest::newRow("lead settled before the last word")
            << QStringLiteral("maison chat Welt") << QStringList{QStringLiteral("de_DE"), QStringLiteral("fr_FR")} << QStringLiteral("fr_FR");
        // A French lead of one with one word to go is not final: "Welt" can still bring a draw,
        // which de_DE wins as the first suggestion.
        QTest::newRow("a draw won by the first suggestion is still open")
            << QStringLiteral("maison hello Welt") << QStringList{QStringLiteral("de_DE"), QStringLiteral("fr_FR")} << QStringLiteral("de_DE");
        // Only fr_FR lists "DNS"; an abbreviation says nothing of the language, so "Welt" decides.
        QTest::newRow("an abbreviation does not vote")
            << QStringLiteral("Welt DNS") << QStringList{QStringLiteral("fr_FR"), QStringLiteral("de_DE")} << QStringLiteral("de_DE");
        QTest::newRow("no word accepted: first suggestion")
            << QStringLiteral("zzz yyy") << QStringList{QStringLiteral("fr_FR"), QStringLiteral("de_DE")} << QStringLiteral("fr_FR");
        // de_AT is not swapped for the installed de_DE, and no other dictionary steps in, so the
        // answer is empty.
        QTest::newRow("not installed suggestion never returned") << QStringLiteral("zzz yyy") << QStringList{QStringLiteral("de_AT")} << QString();
    }

    void identify_dictionaryVote()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, suggestions);
        QFETCH(QString, expected);
        Orthel::GuessLanguage guesser;
        const int before = TestBackendChecks::count();
        QCOMPARE(guesser.identify(text, suggestions), expected);
        // A rise in the count proves that the answer came from a vote. The row with the single
        // suggestion de_AT is exempt, as there is no such dictionary to ask.
        QVERIFY(TestBackendChecks::count() > before || suggestions.size() == 1);
    }

    void identify_shortTextNotRankedByTrigrams()
    {
        Orthel::GuessLanguage guesser;
        // The limits are raised because the initial ones give no ranking at any length, which
        // would hide the step from four to five code units.
        guesser.setLimits(5, 0.1);
        // Four code units: no ranking, and every Cyrillic dictionary has a model but ce_RU.
        QCOMPARE(guesser.identify(QStringLiteral("прав"), {QStringLiteral("fr_FR")}), QStringLiteral("ce_RU"));
        // Five code units are ranked.
        QCOMPARE(guesser.identify(QStringLiteral("право"), {QStringLiteral("fr_FR")}), QStringLiteral("ru_RU"));
    }
};

QTEST_GUILESS_MAIN(GuessLanguageTest)
#include "tst_guesslanguage.moc"

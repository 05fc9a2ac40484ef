// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The dictionary vote with many dictionaries installed: which variant answers for a
// language, which dictionaries may vote at all, and how many are loaded and kept.

#include "dictionaryvote_p.h"
#include "guesslanguage.h"
#include "guesslanguage_p.h"
#include "loader.h"

#include "mock/testbackendchecks.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

namespace
{
const QString english = QStringLiteral("The cat sat on the mat and the dog lay by the door of the house.");
const QString german = QStringLiteral("Das Haus und die Welt sind alt, und der Hund liegt vor der Tür.");
const QString spanish = QStringLiteral("La casa y el mundo son viejos, y el perro está en la puerta de la casa.");
const QString swedish = QStringLiteral("Huset och världen är gamla, och hunden ligger framför dörren till huset.");
const QString serbian = QStringLiteral("Кућа и свет су стари, а пас лежи испред врата куће.");
const QString serbianLatin = QStringLiteral("Podešavanja nisu sačuvana, jer je došlo do greške prilikom povezivanja sa serverom.");

QStringList names(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}
}

class LanguageVoteTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/languagevote")});
        QVERIFY(Orthel::Loader::openLoader());
        QVERIFY(Orthel::Loader::openLoader()->languages().size() > Orthel::voteWorkingSet);
    }

    // Runs first: the first identification groups the dictionaries by language and script,
    // and every installed one finds its group, Korean (whose locales write "Kore") and the
    // dictionaries named with codes the locale database knows otherwise included.
    void everyDictionaryHasALanguage()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Unable to handle language")));
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        QCOMPARE(guesser.identify(QStringLiteral("안녕하세요")), QStringLiteral("ko_KR"));
        QCOMPARE(guesser.identify(english, names("gug_PY kmr_Latn")), QStringLiteral("en_US"));
    }

    // Lines of a manual page between English sentences stay English without loading another
    // dictionary: unknown words beside options are commands and arguments, and the indentation
    // of a line does not make it longer for the trigram margin. Runs early, while the languages whose trigrams come
    // closest to these lines are not loaded yet.
    void sentenceAfter_loadsNoOtherDictionary_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a command name beside options, repeated") << QStringLiteral("          ctest -D <dashboard>         [-- <dashboard-options>...]\n"
                                                                                   "          ctest -M <model> -T <action> [-- <dashboard-options>...]\n"
                                                                                   "          ctest -S <script>            [-- <dashboard-options>...]\n");
        QTest::newRow("unknown words beside options") << QStringLiteral("         debconf-copydb configdb newdb --pattern='^slrn/' \\\n"
                                                                        "               --config=Name:newdb --config=Driver:File \\\n"
                                                                        "               --config=Filename:newdb.dat\n");
        QTest::newRow("an indented command") << QStringLiteral("           $ dropuser joe\n");
    }

    void sentenceAfter_loadsNoOtherDictionary()
    {
        QFETCH(QString, text);
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        QCOMPARE(guesser.identify(english), QStringLiteral("en_US"));
        // The previous sentence's dictionary is loaded, as when that sentence was checked with it
        // (the guesser needs none for a sentence whose trigrams and words leave one language).
        QVERIFY(Orthel::continuesLanguage(english, QStringLiteral("en_US")));
        const int before = TestBackendChecks::creations();
        QCOMPARE(Orthel::identifyAfter(guesser, text, QStringLiteral("en_US"), {QStringLiteral("en_US")}), QStringLiteral("en_US"));
        QCOMPARE(TestBackendChecks::creations(), before);
    }

    // The variant of the language found: the caller's own one, else the usual locale's,
    // never the one whose name sorts first.
    void variant_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("suggestions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English: en_US, not en_AU") << english << QStringList() << QStringLiteral("en_US");
        QTest::newRow("English: the user's en_AU") << english << names("en_AU") << QStringLiteral("en_AU");
        QTest::newRow("German: de_DE, not de_AT-neu or de_BE") << german << QStringList() << QStringLiteral("de_DE");
        QTest::newRow("German: the user's de_BE") << german << names("fr_FR de_BE") << QStringLiteral("de_BE");
        QTest::newRow("German: an English variant is no German one") << german << names("en_AU") << QStringLiteral("de_DE");
        QTest::newRow("Spanish: es_ES, not es_AR") << spanish << QStringList() << QStringLiteral("es_ES");
        QTest::newRow("Swedish: sv_SE, not sv_FI") << swedish << QStringList() << QStringLiteral("sv_SE");
        QTest::newRow("Swedish: the user's sv_FI") << swedish << names("sv_FI") << QStringLiteral("sv_FI");
        QTest::newRow("Serbian in Cyrillic: sr_RS") << serbian << QStringList() << QStringLiteral("sr_RS");
        // Qt writes sr_ME in Latin letters, but Debian's sr_ME is the Cyrillic dictionary: beside
        // sr_Latn_RS, a Serbian name without a script means Cyrillic.
        QTest::newRow("Serbian in Latin: sr_Latn_RS, not sr_ME") << serbianLatin << QStringList() << QStringLiteral("sr_Latn_RS");
        QTest::newRow("Serbian in Latin: sr_Latn_RS, also for the user of sr_ME") << serbianLatin << names("sr_ME") << QStringLiteral("sr_Latn_RS");
        QTest::newRow("Serbian in Cyrillic: the user's sr_ME") << serbian << names("sr_ME") << QStringLiteral("sr_ME");
    }

    void variant()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, suggestions);
        QFETCH(QString, expected);
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        QCOMPARE(guesser.identify(text, suggestions), expected);
    }

    // Without trigram ranking only the suggestions vote; those that cannot read the text's
    // script, and those that accept anything in it, do not.
    void votersReadTheText_data()
    {
        QTest::addColumn<QStringList>("suggestions");
        QTest::addColumn<QString>("expected");
        // ru_RU knows the same words, and would win the draw as the first suggestion.
        QTest::newRow("a Cyrillic suggestion does not vote on Latin text") << names("ru_RU en_US") << QStringLiteral("en_US");
        // eu_ES accepts every word and would win the draw as the first suggestion.
        QTest::newRow("a dictionary that accepts anything does not vote") << names("eu_ES en_US") << QStringLiteral("en_US");
        QTest::newRow("the first of equals wins") << names("fr_FR en_US") << QStringLiteral("fr_FR");
    }

    void votersReadTheText()
    {
        QFETCH(QStringList, suggestions);
        QFETCH(QString, expected);
        Orthel::GuessLanguage guesser;
        QCOMPARE(guesser.identify(QStringLiteral("the cat sat"), suggestions), expected);
    }

    // The trigrams leave a handful of languages; only those are loaded, however many
    // dictionaries of the script are installed.
    void vote_loadsOnlyTheCandidates()
    {
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        const int before = TestBackendChecks::creations();
        // No dictionary knows these words, so every candidate is asked.
        guesser.identify(QStringLiteral("Thy quick brown foxes jumped over lazy hounds near riverbanks."));
        QVERIFY2(TestBackendChecks::creations() - before <= 5, qPrintable(QString::number(TestBackendChecks::creations() - before)));
    }

    // A checker that follows a text through many languages switches its handle from one
    // to the next: the loader keeps the spellers of the languages asked for last and those
    // a handle shares, and releases the others instead of keeping every dictionary.
    void loaderCache_keepsTheRecentAndTheShared()
    {
        Orthel::Loader *loader = Orthel::Loader::openLoader();
        loader->clearSpellerCache();
        const QSharedPointer<Orthel::SpellerPlugin> shared = loader->cachedSpeller(QStringLiteral("en_US"));
        const QWeakPointer<Orthel::SpellerPlugin> oldest = loader->cachedSpeller(QStringLiteral("de_DE")).toWeakRef();
        QVERIFY(shared && !oldest.isNull());
        const QStringList others{QStringLiteral("es_ES"), QStringLiteral("sv_SE"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("pt_PT"),
            QStringLiteral("nl_NL"), QStringLiteral("da_DK")};
        for (const QString &language : others) {
            QVERIFY(loader->cachedSpeller(language));
        }
        // Eight languages asked for since en_US, seven since de_DE.
        QVERIFY(!oldest.isNull());
        const int before = TestBackendChecks::creations();
        QCOMPARE(loader->cachedSpeller(QStringLiteral("es_ES")), loader->cachedSpeller(QStringLiteral("es_ES")));
        QCOMPARE(TestBackendChecks::creations(), before);
        QVERIFY(loader->cachedSpeller(QStringLiteral("nb_NO")));
        QVERIFY(loader->cachedSpeller(QStringLiteral("fi_FI")));
        QVERIFY(oldest.isNull());
        QCOMPARE(loader->cachedSpeller(QStringLiteral("en_US")), shared);
        // The vote's own working set is counted alone below.
        loader->clearSpellerCache();
    }

    // Within a text, a sentence goes on in the language of the sentence before without a
    // vote when that dictionary knows most of its words (names aside), or when it is mostly
    // names, or when it knows some of them and the trigrams are close, or when it rejects
    // only one word; options, file names and code are not words of any language.
    void continuation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("continues");
        QTest::newRow("known words and names") << QStringLiteral("Abram sat on the mat, the cat sat on Sarai.") << true;
        QTest::newRow("one unknown word in six") << QStringLiteral("the cat sat on the mat, zzz.") << true;
        QTest::newRow("names only") << QStringLiteral("Timo Savola") << true;
        QTest::newRow("more unknown words than known") << QStringLiteral("abram sat with sarai") << false;
        QTest::newRow("some unknown words, English trigrams") << QStringLiteral("the cat sat on the mat with abram and sarai") << true;
        QTest::newRow("some unknown words, German trigrams") << QStringLiteral("Das Haus und die Welt sind zwei alte") << false;
        QTest::newRow("a command name alone") << QStringLiteral("         dataplex\n") << true;
        QTest::newRow("options, file names and code of a manual page")
            << QStringLiteral("          [-march=arch] [-mcpu=cpu] [-mno-ljump] bzip2recover file1.txt pinsrd_1: layoutFileName\n") << true;
    }

    void continuation()
    {
        QFETCH(QString, text);
        QFETCH(bool, continues);
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        QCOMPARE(guesser.identify(english), QStringLiteral("en_US"));
        const int before = TestBackendChecks::creations();
        QCOMPARE(Orthel::continuesLanguage(text, QStringLiteral("en_US")), continues);
        // Only the previous language's dictionary is asked, and the vote has it already.
        QCOMPARE(TestBackendChecks::creations(), before);
    }

    // The answer for a text is the same whatever earlier texts left loaded.
    void answerDoesNotDependOnWhatIsLoaded()
    {
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        const QStringList texts{english, german, spanish, swedish, serbian, QStringLiteral("the cat sat"), QStringLiteral("Welt")};
        QStringList first;
        for (const QString &text : texts) {
            first.append(guesser.identify(text));
        }
        // Every dictionary passes through the working set, in both orders.
        QStringList all = Orthel::Loader::openLoader()->languages();
        for (int round = 0; round < 2; ++round) {
            for (const QString &dictionary : std::as_const(all)) {
                guesser.identify(QStringLiteral("zzz qqq"), {dictionary});
            }
            std::reverse(all.begin(), all.end());
            for (qsizetype i = texts.size() - 1; i >= 0; --i) {
                QCOMPARE(guesser.identify(texts.at(i)), first.at(i));
            }
        }
    }

    // Asked by one dictionary after another, the vote keeps only its working set loaded.
    void vote_releasesBeyondTheWorkingSet()
    {
        Orthel::GuessLanguage guesser;
        const QStringList all = Orthel::Loader::openLoader()->languages();
        QStringList latin;
        for (const QString &dictionary : all) {
            if (dictionary != QLatin1String("eu_ES") && QLocale(dictionary).script() == QLocale::LatinScript) {
                latin.append(dictionary);
            }
        }
        QVERIFY(latin.size() > Orthel::voteWorkingSet);
        for (const QString &dictionary : std::as_const(latin)) {
            guesser.identify(QStringLiteral("zzz qqq"), {dictionary});
        }
        QVERIFY2(TestBackendChecks::live() <= Orthel::voteWorkingSet, qPrintable(QString::number(TestBackendChecks::live())));
        // A dictionary still in the working set is not loaded again.
        const int before = TestBackendChecks::creations();
        guesser.identify(QStringLiteral("zzz qqq"), {latin.constLast()});
        QCOMPARE(TestBackendChecks::creations(), before);
    }
};

QTEST_GUILESS_MAIN(LanguageVoteTest)
#include "tst_languagevote.moc"

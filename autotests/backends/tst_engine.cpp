// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// One backend plugin, named by ORTHEL_TEST_ENGINE at build time ("Hunspell", "Nuspell",
// "Aspell"), against Debian's dictionaries; the engines over .aff/.dic files also against a
// small ISO8859-1 fixture (main() points DICPATH at autotests/data/dictionaries). The same
// executable doubles as the second process of the personal-dictionary tests:
//   tst_engine_<name> --check WORD         exits 0 when WORD is correct in en_US, 1 otherwise
//   tst_engine_<name> --add PREFIX COUNT   adds PREFIX0 .. PREFIX<COUNT-1> to the en_US personal dictionary
//   tst_engine_<name> --remove PREFIX COUNT   removes them again
//   tst_engine_<name> --add-and-wait WORD, --remove-and-wait WORD
//                                          adds or removes WORD, says "done" and waits to be killed

#include "client.h"
#include "loader.h"
#include "personalwords.h"
#include "settingsimpl.h"
#include "spellerplugin.h"
#include "test-config.h"
#include "testdictionaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <cstdio>

#include <memory>
#include <thread>
#include <vector>

namespace
{
// Kept as an escape so that it cannot be mistaken for the ASCII apostrophe in the words built with
// it.
const QString typographic = QStringLiteral("\u2019");
// Must stay above readsAffixFiles: globals of one source file are initialised in the order they
// are written.
const QString engineName = QStringLiteral(ORTHEL_TEST_ENGINE);
// Aspell has dictionaries of its own; the others read the .aff/.dic files.
const bool readsAffixFiles = engineName != QLatin1String("Aspell");

// The file name is the engine's name in lower case: "Hunspell" gives liborthel_hunspell.so in the
// build's plugin directory, so the freshly built plugin is tested and not an installed one.
QString pluginPath()
{
    return QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR "/vf6/orthel/liborthel_") + engineName.toLower() + QStringLiteral(".so");
}

// The loader is static, so all callers share one plugin instance. The result is null when the
// plugin does not load or does not implement Client; initTestCase() stops the run in that case.
Orthel::Client *engineClient()
{
    static QPluginLoader loader(pluginPath());
    return qobject_cast<Orthel::Client *>(loader.instance());
}

// Takes ownership of what createSpeller() returns. Null means no client or no dictionary for the
// language, so callers check before use.
std::unique_ptr<Orthel::SpellerPlugin> newSpeller(const QString &language)
{
    Orthel::Client *client = engineClient();
    return std::unique_ptr<Orthel::SpellerPlugin>(client ? client->createSpeller(language) : nullptr);
}

// The location follows XDG_DATA_HOME, which child processes inherit, so parent and helpers work on
// the same file.
QString personalDictionaryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orthel/personal/en_US.dic");
}

// Reads the file itself, past any speller's memory, to show what is really stored. A missing file
// gives an empty list, and the empty piece after the last newline is dropped.
QStringList personalDictionaryLines()
{
    QFile file(personalDictionaryPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Exit codes: 0 for success, 1 for a word that is not correct or a change that failed, 2 for a
// missing speller or unknown arguments, 3 when nobody killed the waiting process. The first
// argument is the program's path, so "--check WORD" makes three.
int runHelper(const QStringList &args)
{
    const auto speller = newSpeller(QStringLiteral("en_US"));
    if (!speller) {
        return 2;
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("--check")) {
        return speller->isCorrect(args.at(2)) ? 0 : 1;
    }
    if (args.size() == 3 && (args.at(1) == QLatin1String("--add-and-wait") || args.at(1) == QLatin1String("--remove-and-wait"))) {
        const bool adding = args.at(1) == QLatin1String("--add-and-wait");
        Orthel::PersonalWords personalWords;
        // Adding goes through the speller, removing through PersonalWords, and both end in the
        // same stored list.
        if (!(adding ? speller->addToPersonal(args.at(2)) : personalWords.removeWord(QStringLiteral("en_US"), args.at(2)))) {
            return 1;
        }
        std::fputs("done\n", stdout);
        // Output to a pipe is buffered, so without the flush the parent would wait for a line that
        // is still in this process.
        std::fflush(stdout);
        // Long enough for the parent to kill the process, yet a forgotten helper still ends by
        // itself.
        QThread::sleep(60);
        return 3;
    }
    if (args.size() == 4 && args.at(1) == QLatin1String("--remove")) {
        Orthel::PersonalWords personalWords;
        const int count = args.at(3).toInt();
        for (int i = 0; i < count; ++i) {
            // Stops at the first failure, so exit code 0 means that each removal in the series
            // reported success.
            if (!personalWords.removeWord(QStringLiteral("en_US"), args.at(2) + QString::number(i))) {
                return 1;
            }
        }
        return 0;
    }
    if (args.size() == 4 && args.at(1) == QLatin1String("--add")) {
        const int count = args.at(3).toInt();
        for (int i = 0; i < count; ++i) {
            // Each word is a call of its own, which gives a second process many chances to write
            // in between.
            if (!speller->addToPersonal(args.at(2) + QString::number(i))) {
                return 1;
            }
        }
        return 0;
    }
    return 2;
}

// Runs this executable as a helper and waits for it. -1 lies outside the helper's own codes, so a
// crash, a timeout or a failed start cannot pass for "not correct".
int runChild(const QStringList &args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return child.exitCode();
}
}

// Qt Test runs the slots in the order declared, and they share one speller, one settings object
// and one personal dictionary file. Words added in one test stay for the next, so each test uses
// invented words of its own, and one that excludes a real word takes the exclusion back at its
// end.
class TestEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void metadata();
    void languagesListEveryInstalledDictionaryOnce();
    void localeNamesOfOneFileShareTheDictionary();
    void unknownLanguageHasNoSpeller();
    void isCorrect_data();
    void isCorrect();
    void suggestContainsTheExpectedWord();
    void answersForWordsViewingFreedTextStayRight();
    void unusableWordsHaveNoSuggestions_data();
    void unusableWordsHaveNoSuggestions();
    void suggestionsKeepTheTypographicApostrophe();
    void checkAndSuggest();
    void storeReplacementRanksTheGoodWordFirst();
    void ignoredWordsAreCorrect();
    void sessionWordsAreAcceptedButNotStored();
    void personalWordsReachEverySpellerAndANewProcess();
    void concurrentProcessesKeepEachOthersWords();
    void concurrentAddingAndRemovingKeepsBoth();
    void killedRightAfterAnAddOrARemoveLosesNothing();
    void excludedWordsBeatTheDictionaryAndPersonalWords();
    void personalWordsAreSuggested();
    void nonAsciiWords_data();
    void nonAsciiWords();
    void latin1Dictionary_data();
    void latin1Dictionary();
    void latin1SuggestionsAreDecoded();
    void utf8DictionaryOutlivesEightBitOnes();
    void dictionariesLoadedOnSeveralThreadsAtOnce();
    void otherApostropheWhereTheDictionaryKeepsThemApart();

private:
    // Lives for the whole run, so the en_US dictionary stays loaded while other tests load and
    // release theirs.
    std::unique_ptr<Orthel::SpellerPlugin> m_speller;
};

// A failure here makes Qt Test skip all the other tests, so they may use m_speller without
// checking it.
void TestEngine::initTestCase()
{
    QVERIFY(engineClient());
    m_speller = newSpeller(QStringLiteral("en_US"));
    QVERIFY(m_speller);
    QCOMPARE(m_speller->language(), QStringLiteral("en_US"));
}

void TestEngine::metadata()
{
    // Metadata can be read without loading the plugin, so a loader of its own is enough.
    QPluginLoader loader(pluginPath());
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("org.nuvo.orthel.") + engineName + QStringLiteral("/1.0"));
    QCOMPARE(engineClient()->name(), engineName);
    // Zero or less would fail here, whichever engine is built in.
    QVERIFY(engineClient()->priority() > 0);
}

void TestEngine::languagesListEveryInstalledDictionaryOnce()
{
    const QStringList languages = engineClient()->languages();
    // A set drops duplicates, so equal sizes mean that no language is listed twice.
    QCOMPARE(languages.size(), QSet<QString>(languages.cbegin(), languages.cend()).size());
    if (!readsAffixFiles) {
        // The Aspell dictionaries are the machine's own, so the test asks only that these are
        // among them, where the other engines get an exact list.
        for (const char *code : {"en_US", "en_GB", "en_GB-ize", "en_GB-ise", "de_DE", "fr_FR"}) {
            QVERIFY2(languages.contains(QLatin1String(code)), code);
        }
        // Only names that pick a spelling, none that pick a word-list size or an accent treatment.
        const QRegularExpression spelling(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?(-[a-z]+)?$"));
        // Needed beside the first pattern, which takes any lower-case ending: "en_US-med" passes
        // there and is caught here, while "en_US-w_accents" already fails there because of its
        // second underscore.
        const QRegularExpression size(QStringLiteral("-(sml|med|lrg)$"));
        for (const QString &language : languages) {
            QVERIFY2(spelling.match(language).hasMatch() && !size.match(language).hasMatch(), qPrintable(language));
        }
        return;
    }
    // A word list without its .aff file is no dictionary.
    QStringList expected = TestDictionaries::linked + QStringList{TestDictionaries::alias} + TestDictionaries::fixtures;
    // The groups are joined in no particular order; sorting them also demands that languages()
    // returns a sorted list.
    expected.sort();
    QCOMPARE(languages, expected);
}

// Locale names of one file (Debian's de_BE.dic -> de_DE.dic) are one dictionary: it is loaded
// once while a speller of any of them lives, and each speller keeps the language asked for.
void TestEngine::localeNamesOfOneFileShareTheDictionary()
{
    if (!readsAffixFiles) {
        QSKIP("Aspell resolves its own aliases");
    }
    // A message handler is a plain function pointer, so the lambda cannot capture anything and
    // counts through statics.
    static int loads = 0;
    static QtMessageHandler previous = nullptr;
    loads = 0;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        // Load messages are counted and swallowed; all others go on to the handler that was there
        // before.
        if (message.startsWith(QLatin1String("Loading the dictionary"))) {
            ++loads;
        } else {
            previous(type, context, message);
        }
    });
    // A debug message of a category that is switched off never reaches the handler, and the count
    // would stay at 0.
    QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.backend.debug=true"));
    const auto german = newSpeller(QStringLiteral("de_DE"));
    // The first speller is still alive here, which is the condition for sharing its dictionary.
    const auto belgian = newSpeller(TestDictionaries::alias);
    QLoggingCategory::setFilterRules(QString());
    // Rules and handler are put back before the first check, because a failed QVERIFY leaves the
    // function at once and would leave them in place for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(german && belgian);
    // Two would mean that each locale name loaded the files for itself, zero that the message was
    // not seen.
    QCOMPARE(loads, 1);
    QCOMPARE(belgian->language(), TestDictionaries::alias);
    QVERIFY(belgian->isCorrect(QStringLiteral("Straße")));
    QVERIFY(!belgian->isCorrect(QStringLiteral("Strasze")));
}

// A null pointer, not a speller that refuses each word.
void TestEngine::unknownLanguageHasNoSpeller()
{
    QVERIFY(!newSpeller(QStringLiteral("xx_NONE")));
}

void TestEngine::isCorrect_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("plain") << QStringLiteral("hello") << true;
    QTest::newRow("capitalized") << QStringLiteral("Hello") << true;
    QTest::newRow("all capitals") << QStringLiteral("HELLO") << true;
    QTest::newRow("misspelled") << QStringLiteral("recieve") << false;
    QTest::newRow("ascii apostrophe") << QStringLiteral("don't") << true;
    QTest::newRow("typographic apostrophe") << QString(QStringLiteral("don") + typographic + QStringLiteral("t")) << true;
    QTest::newRow("misspelled with apostrophe") << QString(QStringLiteral("doesnt") + typographic) << false;
    // Empty and malformed words count as not correct; no row expects an error of another kind.
    QTest::newRow("empty") << QString() << false;
    // Code that handed this on as a C string would stop at the NUL and accept "he", which is a
    // word.
    QTest::newRow("NUL inside") << QString(QStringLiteral("he") + QChar(0) + QStringLiteral("llo")) << false;
    QTest::newRow("control character") << QString(QStringLiteral("hel\x01lo")) << false;
    // Half of a surrogate pair has no valid UTF-8 form, so such text cannot be passed on
    // faithfully.
    QTest::newRow("lone high surrogate") << QString(QStringLiteral("hello") + QChar(0xd800)) << false;
    QTest::newRow("lone low surrogate") << QString(QChar(0xdc00) + QStringLiteral("hello")) << false;
    QTest::newRow("longer than the engine takes") << QString(400, QLatin1Char('a')) << false;
    // Hunspell gives this string a meaning of its own and would call it correct, so it must not
    // reach the engine as a word.
    QTest::newRow("engine XML request") << QStringLiteral("<?xml?>") << false;
    // Well-formed UTF-16, unlike the lone surrogates above, but still not a word.
    QTest::newRow("surrogate pair") << QStringLiteral("hello\U0001F600") << false;
}

void TestEngine::isCorrect()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    QCOMPARE(m_speller->isCorrect(word), correct);
    // The two must be exact opposites for unusable words too.
    QCOMPARE(m_speller->isMisspelled(word), !correct);
}

// The checkers pass words that only view their text; the speller's memory of answers must
// not keep such a view once the text is gone (the sanitized run sees the reads otherwise).
void TestEngine::answersForWordsViewingFreedTextStayRight()
{
    for (int i = 0; i < 3000; ++i) {
        // A new heap text in each round, freed at its end, so a view that was kept would soon
        // point at reused memory.
        const auto text = std::make_unique<QString>(QStringLiteral("hello recieve x") + QString::number(i));
        // In "hello recieve x7" the first word is characters 0 to 4, the second starts at 6 and
        // has seven letters, and the rest, "x7", starts at 14. fromRawData() copies nothing.
        QVERIFY(m_speller->isCorrect(QString::fromRawData(text->constData(), 5)));
        QVERIFY(!m_speller->isCorrect(QString::fromRawData(text->constData() + 6, 7)));
        // The answer does not matter; a different word in each round keeps new entries flowing
        // through the memory.
        m_speller->isCorrect(QString::fromRawData(text->constData() + 14, text->size() - 14));
    }
    // Asked with strings of their own, after all the viewed texts are gone.
    QVERIFY(m_speller->isCorrect(QStringLiteral("hello")));
    QVERIFY(!m_speller->isCorrect(QStringLiteral("recieve")));
}

void TestEngine::suggestContainsTheExpectedWord()
{
    // Asks only that the word is in the list, since engines rank their suggestions differently.
    QVERIFY(m_speller->suggest(QStringLiteral("recieve")).contains(QStringLiteral("receive")));
}

void TestEngine::unusableWordsHaveNoSuggestions_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << QString();
    QTest::newRow("NUL inside") << QString(QStringLiteral("recieve") + QChar(0));
    QTest::newRow("tab inside") << QStringLiteral("rec\tieve");
    QTest::newRow("lone surrogate") << QString(QStringLiteral("recieve") + QChar(0xdbff));
    QTest::newRow("too long") << QString(300, QLatin1Char('e'));
    // Hunspell can read such text as a request to its XML interface and answer the query inside,
    // so it has to be refused as a word.
    QTest::newRow("engine XML request") << QStringLiteral("<?xml version=\"1.0\"?><query type=\"suggest\"><word>recieve</word></query>");
}

void TestEngine::unusableWordsHaveNoSuggestions()
{
    QFETCH(QString, word);
    QVERIFY(m_speller->suggest(word).isEmpty());
    // The old entry shows that a refused word empties the caller's list even when there is nothing
    // to put in it.
    QStringList suggestions{QStringLiteral("stale")};
    QVERIFY(!m_speller->checkAndSuggest(word, suggestions));
    QVERIFY(suggestions.isEmpty());
}

void TestEngine::suggestionsKeepTheTypographicApostrophe()
{
    // The apostrophe stands at the wrong place, so the suggestion must move it and still keep the
    // kind that was typed.
    const QStringList suggestions = m_speller->suggest(QStringLiteral("doesnt") + typographic);
    QVERIFY2(suggestions.contains(QStringLiteral("doesn") + typographic + QStringLiteral("t")), qPrintable(suggestions.join(QLatin1Char(','))));
    // No entry may use the other kind, not even one that has nothing to do with "doesn’t".
    for (const QString &suggestion : suggestions) {
        QVERIFY2(!suggestion.contains(QLatin1Char('\'')), qPrintable(suggestion));
    }
    QVERIFY(m_speller->suggest(QStringLiteral("doesnt'")).contains(QStringLiteral("doesn't")));
}

void TestEngine::checkAndSuggest()
{
    QStringList suggestions{QStringLiteral("kept")};
    QVERIFY(m_speller->checkAndSuggest(QStringLiteral("hello"), suggestions));
    // A correct word leaves the caller's list alone.
    QCOMPARE(suggestions, QStringList{QStringLiteral("kept")});
    QVERIFY(!m_speller->checkAndSuggest(QStringLiteral("recieve"), suggestions));
    // The list is replaced, not extended: "kept" is gone and the result equals that of suggest().
    QCOMPARE(suggestions, m_speller->suggest(QStringLiteral("recieve")));
}

void TestEngine::storeReplacementRanksTheGoodWordFirst()
{
    const QString bad = QStringLiteral("acheive");
    // Asked once before the replacement is stored, so suggestions remembered from this call would
    // show up as a failure below.
    QVERIFY(!m_speller->suggest(bad).isEmpty());
    QVERIFY(m_speller->storeReplacement(bad, QStringLiteral("archive")));
    const QStringList suggestions = m_speller->suggest(bad);
    QCOMPARE(suggestions.first(), QStringLiteral("archive"));
    // An engine may offer "archive" by itself; then it has to move to the front and not appear
    // twice.
    QCOMPARE(suggestions.count(QStringLiteral("archive")), 1);
    // Refused: there is no misspelling to replace, and in the next line the word would replace
    // itself.
    QVERIFY(!m_speller->storeReplacement(QString(), QStringLiteral("archive")));
    QVERIFY(!m_speller->storeReplacement(bad, bad));
}

void TestEngine::ignoredWordsAreCorrect()
{
    // The default ignore list's proper names, and a word put on the list after the engine
    // has already rejected it once (its answer is remembered, the list is not).
    QVERIFY(m_speller->isCorrect(QStringLiteral("Orthel")));
    const QString word = QStringLiteral("Orthelignored");
    QVERIFY(!m_speller->isCorrect(word));
    // The settings belong to the shared loader, so the speller made long before sees the new word
    // without being told.
    QVERIFY(Orthel::Loader::openLoader()->settings()->addWordToIgnore(word));
    QVERIFY(m_speller->isCorrect(word));
    // A near miss of the ignored word is still wrong; the list matches whole words.
    QVERIFY(!m_speller->isCorrect(QStringLiteral("Orthelignorde")));
}

void TestEngine::sessionWordsAreAcceptedButNotStored()
{
    const QString word = QStringLiteral("orthelsessionword");
    // Leaves a remembered "not correct" behind, which addToSession() must overrule.
    QVERIFY(!m_speller->isCorrect(word));
    QVERIFY(m_speller->addToSession(word));
    QVERIFY(m_speller->isCorrect(word));
    // A word stored in lower case is also accepted with a capital first letter and in all
    // capitals, as at the start of a sentence or in a heading, but not with a capital inside.
    QVERIFY(m_speller->isCorrect(QStringLiteral("Orthelsessionword")));
    QVERIFY(m_speller->isCorrect(QStringLiteral("ORTHELSESSIONWORD")));
    QVERIFY(!m_speller->isCorrect(QStringLiteral("orthelSessionword")));
    QVERIFY(m_speller->addToSession(QStringLiteral("Orthelname")));
    QVERIFY(m_speller->isCorrect(QStringLiteral("ORTHELNAME")));
    // A word stored with a capital keeps it: all capitals are accepted, lower case is not.
    QVERIFY(!m_speller->isCorrect(QStringLiteral("orthelname")));
    // Session words belong to the process, so a speller created later knows them too.
    QVERIFY(newSpeller(QStringLiteral("en_US"))->isCorrect(word));
    QVERIFY(!personalDictionaryLines().contains(word));
    // Exit code 1 is the answer "not correct" from a new process, where this session's words do
    // not exist.
    QCOMPARE(runChild({QStringLiteral("--check"), word}), 1);
    QVERIFY(!m_speller->addToSession(QString()));
    // The personal dictionary has one word on each line; words with a line break are refused for
    // the session as well.
    QVERIFY(!m_speller->addToSession(QStringLiteral("two\nlines")));
}

void TestEngine::personalWordsReachEverySpellerAndANewProcess()
{
    const QString word = QStringLiteral("orthelpersonalword");
    const auto other = newSpeller(QStringLiteral("en_US"));
    // Asked before the word is added, so this second speller has a refusal to forget.
    QVERIFY(!other->isCorrect(word));
    QVERIFY(m_speller->addToPersonal(word));
    QVERIFY(m_speller->isCorrect(word));
    QVERIFY(other->isCorrect(word));
    // The word is in the file as soon as addToPersonal() has returned, without waiting for the
    // speller to go away.
    QVERIFY(personalDictionaryLines().contains(word));
    QCOMPARE(runChild({QStringLiteral("--check"), word}), 0);
    // The counterpart to the check above: a helper that accepted any word would fail here.
    QCOMPARE(runChild({QStringLiteral("--check"), QStringLiteral("orthelneveradded")}), 1);
    QVERIFY(!m_speller->addToPersonal(QStringLiteral("two\nlines")));
    QVERIFY(!m_speller->addToPersonal(QString()));
}

void TestEngine::concurrentProcessesKeepEachOthersWords()
{
    const int count = 25;
    QProcess first;
    QProcess second;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    // start() does not wait for the child to end, so both helpers write to the same file at the
    // same time. If one wrote back a list it had read before the other's change, words would be
    // missing below.
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--add"), QStringLiteral("orthelfirst"), QString::number(count)});
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--add"), QStringLiteral("orthelsecond"), QString::number(count)});
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    // Each helper must report success; a word given up because the file was busy would be a
    // failure as well.
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    const QStringList lines = personalDictionaryLines();
    for (int i = 0; i < count; ++i) {
        QVERIFY(lines.contains(QStringLiteral("orthelfirst") + QString::number(i)));
        QVERIFY(lines.contains(QStringLiteral("orthelsecond") + QString::number(i)));
    }
    // A speller created now reads what the other processes stored.
    QVERIFY(newSpeller(QStringLiteral("en_US"))->isCorrect(QStringLiteral("orthelsecond7")));
}

void TestEngine::concurrentAddingAndRemovingKeepsBoth()
{
    const int count = 25;
    Orthel::PersonalWords personalWords;
    // Stored before either helper starts, so each removal finds its word.
    for (int i = 0; i < count; ++i) {
        QVERIFY(personalWords.addWord(QStringLiteral("en_US"), QStringLiteral("orthelleaving") + QString::number(i)));
    }
    QProcess adding;
    QProcess removing;
    adding.setProcessChannelMode(QProcess::ForwardedChannels);
    removing.setProcessChannelMode(QProcess::ForwardedChannels);
    adding.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--add"), QStringLiteral("orthelarriving"), QString::number(count)});
    removing.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--remove"), QStringLiteral("orthelleaving"), QString::number(count)});
    QVERIFY(adding.waitForFinished(60000));
    QVERIFY(removing.waitForFinished(60000));
    QCOMPARE(adding.exitCode(), 0);
    QCOMPARE(removing.exitCode(), 0);
    const QStringList lines = personalDictionaryLines();
    // A process that writes back an older list would either lose an arriving word or bring back a
    // leaving one; both are looked for.
    for (int i = 0; i < count; ++i) {
        QVERIFY(lines.contains(QStringLiteral("orthelarriving") + QString::number(i)));
        QVERIFY(!lines.contains(QStringLiteral("orthelleaving") + QString::number(i)));
    }
    // This process sees the other processes' removals within a second.
    QTRY_VERIFY(!m_speller->isCorrect(QStringLiteral("orthelleaving3")));
    // Needs no waiting of its own: both helpers have finished, and the line above has waited for
    // their changes to be seen.
    QVERIFY(m_speller->isCorrect(QStringLiteral("orthelarriving3")));
}

void TestEngine::killedRightAfterAnAddOrARemoveLosesNothing()
{
    const QString word = QStringLiteral("orthelkilled");
    // Even rounds add the word and odd rounds remove it, so each round starts from what the killed
    // process before it left, and the last one, 49, leaves the word removed.
    for (int round = 0; round < 50; ++round) {
        const bool adding = round % 2 == 0;
        QProcess child;
        // Only the error output is passed on; standard output stays with this process, which has
        // to read "done" from it.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {adding ? QStringLiteral("--add-and-wait") : QStringLiteral("--remove-and-wait"), word});
        QVERIFY(child.waitForStarted());
        // Data may arrive in pieces, so one waitForReadyRead() does not promise a full line. A
        // helper that ends early fails the check inside the loop and does not hang the test.
        while (!child.canReadLine()) {
            QVERIFY2(child.waitForReadyRead(30000), qPrintable(QStringLiteral("round %1").arg(round)));
        }
        QCOMPARE(child.readLine(), QByteArray("done\n"));
        // The helper says "done" only after the change has returned, so from here on the change
        // must survive without any clean-up at exit.
        child.kill();
        // The file is read only once the process is gone, so nothing can still be written by it.
        QVERIFY(child.waitForFinished());
        QCOMPARE(personalDictionaryLines().contains(word), adding);
    }
}

void TestEngine::excludedWordsBeatTheDictionaryAndPersonalWords()
{
    Orthel::PersonalWords personalWords;
    const QString language = QStringLiteral("en_US");
    // Puts a remembered "correct" in place, which the exclusion must overrule.
    QVERIFY(m_speller->isCorrect(QStringLiteral("hello")));
    QVERIFY(personalWords.excludeWord(language, QStringLiteral("hello")));
    QVERIFY(!m_speller->isCorrect(QStringLiteral("hello")));
    // Excluding the lower-case word covers its capitalized forms too.
    QVERIFY(!m_speller->isCorrect(QStringLiteral("Hello")));
    QVERIFY(!m_speller->isCorrect(QStringLiteral("HELLO")));
    // An excluded word must not come back as a suggestion, although the dictionary still has it.
    QVERIFY(!m_speller->suggest(QStringLiteral("helo")).contains(QStringLiteral("hello")));
    // Another process sees it too.
    QCOMPARE(runChild({QStringLiteral("--check"), QStringLiteral("hello")}), 1);

    // Excluding a personal word takes it off the personal words; so does the ignore list not help.
    const QString personal = QStringLiteral("orthelexcluded");
    // Without this the exclusion would only refuse a word that is unknown anyway.
    QVERIFY(m_speller->addToPersonal(personal));
    QVERIFY(m_speller->isCorrect(personal));
    QVERIFY(personalWords.excludeWord(language, personal));
    QVERIFY(!m_speller->isCorrect(personal));
    QVERIFY(!personalWords.words(language).contains(personal));

    // Takes the exclusion back, which also shows that the dictionary's own answer returns.
    QVERIFY(personalWords.removeExcludedWord(language, QStringLiteral("hello")));
    QVERIFY(m_speller->isCorrect(QStringLiteral("hello")));
    QCOMPARE(runChild({QStringLiteral("--check"), QStringLiteral("hello")}), 0);
    // Leaves no exclusion of this test behind for the tests that follow.
    QVERIFY(personalWords.removeExcludedWord(language, personal));
}

void TestEngine::personalWordsAreSuggested()
{
    QVERIFY(m_speller->addToPersonal(QStringLiteral("orthelgram")));
    // The last two letters are swapped. value(0) gives a null string for an empty list, so a
    // missing suggestion fails the comparison and does not crash.
    QCOMPARE(m_speller->suggest(QStringLiteral("orthelgrma")).value(0), QStringLiteral("orthelgram"));
    // One letter is missing; the capital of the typed word is carried over to the stored
    // lower-case one.
    QCOMPARE(m_speller->suggest(QStringLiteral("Ortelgram")).value(0), QStringLiteral("Orthelgram"));
    // One letter too many, in all capitals, which the suggestion keeps.
    QCOMPARE(m_speller->suggest(QStringLiteral("ORTHELGRAMS")).value(0), QStringLiteral("ORTHELGRAM"));
    // Three edits away, two letters changed and one added: too far to be suggested.
    QVERIFY(!m_speller->suggest(QStringLiteral("orthxlgrxmz")).contains(QStringLiteral("orthelgram")));
    QVERIFY(m_speller->addToSession(QStringLiteral("orthelsessionname")));
    // Session words take part in suggestions as personal words do.
    QVERIFY(m_speller->suggest(QStringLiteral("orthelsesionname")).contains(QStringLiteral("orthelsessionname")));
}

void TestEngine::nonAsciiWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("sharp s") << QStringLiteral("Straße") << true;
    QTest::newRow("umlaut") << QStringLiteral("Größe") << true;
    // A compound of two nouns, written as one word.
    QTest::newRow("compound") << QStringLiteral("Haustür") << true;
    QTest::newRow("misspelled") << QStringLiteral("Strasze") << false;
    QTest::newRow("not in the alphabet") << QStringLiteral("Łódź") << false;
}

void TestEngine::nonAsciiWords()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    // Made anew for each row, so the dictionary can be released and loaded again in between.
    const auto speller = newSpeller(QStringLiteral("de_DE"));
    QVERIFY(speller);
    QCOMPARE(speller->isCorrect(word), correct);
    if (!correct) {
        // A word just refused must not be offered as its own correction.
        QVERIFY(!speller->suggest(word).contains(word));
    }
}

void TestEngine::latin1Dictionary_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("accented") << QStringLiteral("café") << true;
    // Not a matter of the encoding alone: the plural needs an affix rule whose letters are decoded
    // as well.
    QTest::newRow("with affix") << QStringLiteral("cafés") << true;
    QTest::newRow("capitalized") << QStringLiteral("Café") << true;
    QTest::newRow("sharp s") << QStringLiteral("Größe") << true;
    QTest::newRow("diaeresis") << QStringLiteral("naïve") << true;
    QTest::newRow("accent missing") << QStringLiteral("cafe") << false;
    // Latin-1 has the ó but neither the Ł nor the ź, so the word cannot be put to this dictionary
    // at all.
    QTest::newRow("not in Latin-1") << QStringLiteral("Łódź") << false;
    // Here only the apostrophe is outside Latin-1; the ù is in it.
    QTest::newRow("not in Latin-1, apostrophe") << QString(QStringLiteral("d") + typographic + QStringLiteral("où")) << false;
}

void TestEngine::latin1Dictionary()
{
    if (!readsAffixFiles) {
        QSKIP("The engine does not read .aff/.dic files");
    }
    QFETCH(QString, word);
    QFETCH(bool, correct);
    const auto speller = newSpeller(QStringLiteral("qaa-latin1"));
    QVERIFY(speller);
    QCOMPARE(speller->isCorrect(word), correct);
}

void TestEngine::latin1SuggestionsAreDecoded()
{
    if (!readsAffixFiles) {
        QSKIP("The engine does not read .aff/.dic files");
    }
    const auto speller = newSpeller(QStringLiteral("qaa-latin1"));
    QVERIFY(speller);
    // In ISO8859-1 the é is the single byte E9, which is not valid UTF-8 by itself, so reading the
    // engine's answer as UTF-8 would spoil the word.
    QVERIFY(speller->suggest(QStringLiteral("cafe")).contains(QStringLiteral("café")));
    QVERIFY(speller->suggest(QStringLiteral("facade")).contains(QStringLiteral("façade")));
    QVERIFY(speller->suggest(QStringLiteral("Grösse")).contains(QStringLiteral("Größe")));
    // What cannot be encoded is not asked, so the list is empty and not filled with guesses for a
    // mangled word.
    QVERIFY(speller->suggest(QStringLiteral("Łódź")).isEmpty());
}

// Dictionaries come and go beside one another (the language guesser keeps a few loaded):
// an 8-bit dictionary released must not change what a UTF-8 dictionary still loaded
// answers. Hunspell 1.7 frees its case mappings under en_US after two such releases.
void TestEngine::utf8DictionaryOutlivesEightBitOnes()
{
    if (!readsAffixFiles) {
        QSKIP("The engine does not read .aff/.dic files");
    }
    const auto english = newSpeller(QStringLiteral("en_US"));
    QVERIFY(english);
    for (int round = 0; round < 3; ++round) {
        // The speller is a temporary and dies at the end of the statement, so each round loads the
        // dictionary and releases it again.
        QVERIFY(newSpeller(QStringLiteral("qaa-latin1")));
    }
    // Capitalized words on purpose: finding "clear" from "Clear" needs the case mapping.
    for (const QString &word : {QStringLiteral("Clear"), QStringLiteral("Failed"), QStringLiteral("SYSTEM")}) {
        QVERIFY2(english->isCorrect(word), qPrintable(word));
    }
}

// The client loads dictionaries on several threads at once (the language guesser loads off
// the GUI thread while the GUI thread makes its own spellers): each thread's dictionary
// answers as if it were loaded alone, while others are loaded and released around it,
// UTF-8 and 8-bit ones (Hunspell's shared case table), and one that stays loaded (en_US).
void TestEngine::dictionariesLoadedOnSeveralThreadsAtOnce()
{
    struct Probe
    {
        QString language;
        QString known;
        QString unknown;
    };
    // Each entry pairs a word the dictionary has with one it lacks, so neither a speller that
    // accepts everything nor one that refuses everything passes.
    QList<Probe> probes{
        {QStringLiteral("de_DE"), QStringLiteral("Haus"), QStringLiteral("Hauszq")},
        {QStringLiteral("fr_FR"), QStringLiteral("maison"), QStringLiteral("maisonzq")},
        {QStringLiteral("en_US"), QStringLiteral("Clear"), QStringLiteral("Clearzq")},
    };
    if (readsAffixFiles) {
        // The 8-bit dictionary joins only where the engine reads it; its unknown word differs from
        // the known one by the accent as well as the capital.
        probes.append({QStringLiteral("qaa-latin1"), QStringLiteral("Café"), QStringLiteral("cafe")});
    }
    for (int round = 0; round < 3; ++round) {
        std::vector<std::thread> threads;
        // One int for each thread. A vector of bool packs its values into shared bytes, so threads
        // writing neighbouring entries would race.
        std::vector<int> right(size_t(probes.size()), 0);
        for (qsizetype i = 0; i < probes.size(); ++i) {
            // Both references stay valid because neither list changes in size while the threads
            // run.
            threads.emplace_back([&probe = probes.at(i), &answer = right.at(size_t(i))] {
                // Created and destroyed on the thread, so that loading and releasing overlap with
                // the other threads' work.
                const auto speller = newSpeller(probe.language);
                // The thread only notes its result; the checks are made on the test's own thread
                // after the join.
                answer = speller && speller->isCorrect(probe.known) && !speller->isCorrect(probe.unknown);
            });
        }
        // All threads must have ended before the vectors go out of scope and before the answers
        // are read.
        for (std::thread &thread : threads) {
            thread.join();
        }
        for (qsizetype i = 0; i < probes.size(); ++i) {
            QVERIFY2(right.at(size_t(i)), qPrintable(probes.at(i).language));
        }
    }
}

// qaa-apostrophe writes "can’t" with U+2019 and has no conversion of the apostrophes, so a
// word typed with U+0027 is found, and suggested, only with the other apostrophe.
void TestEngine::otherApostropheWhereTheDictionaryKeepsThemApart()
{
    if (!readsAffixFiles) {
        QSKIP("The engine does not read .aff/.dic files");
    }
    const auto speller = newSpeller(QStringLiteral("qaa-apostrophe"));
    QVERIFY(speller);
    // The typed spelling is not in the dictionary, so the answer comes from asking again with
    // U+2019.
    QVERIFY(speller->isCorrect(QStringLiteral("can't")));
    // The engine suggests the word with U+2019 and the list returns it with the apostrophe that
    // was typed; nothing else may be in it.
    QCOMPARE(speller->suggest(QStringLiteral("cann't")), QStringList{QStringLiteral("can't")});
}

// The environment is set first, then the mode is chosen: a first argument with two dashes makes
// this process a helper, and anything else, such as Qt Test's options with a single dash, runs the
// tests.
int main(int argc, char **argv)
{
    // Before the plugin lists its dictionaries; the helper processes inherit it.
    qputenv("DICPATH", ORTHEL_TEST_DATA_DIR "/dictionaries");
    // Helpers run this as well and arrive at the same directory and links, so parent and child see
    // the same dictionaries.
    TestDictionaries::install();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1).startsWith(QLatin1String("--"))) {
        // Returns before a TestEngine exists, so a helper never starts the tests itself.
        return runHelper(args);
    }
    TestEngine test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "guesslanguage.h"
#include "guesslanguage_p.h"

#include "dictionaryvote_p.h"
#include "dictionaryvoteloads_p.h"
#include "languagegroups_p.h"
#include "loader.h"
#include "logging.h"
#include "textscripts_p.h"
#include "trigrammodels_p.h"
#include "wordmodels_p.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

namespace Orthel
{
namespace
{
// Shared by every guesser of the process; built by the first identification, so that a
// program that never detects languages never builds them, and once per process, also when
// no dictionary has a script: the warnings of the build come once.
const LanguageGroups &groups()
{
    static bool built = false;
    static LanguageGroups instance;
    if (!built) {
        if (Loader *loader = Loader::openLoader()) {
            built = true;
            instance.build(loader->languages());
        }
    }
    return instance;
}

// How much a candidate's relative trigram gap to the best of its script weighs against the
// share of its words the dictionary accepts: a language whose trigrams are 10 % further
// away than the best needs a fifth more of the words to win.
constexpr double trigramWeight = 2.0;
// A suggestion or runner-up whose trigrams are further from the text than this is not
// asked: it would need two fifths of the words more than the best to win. Models of 3,000
// trigrams set languages closer together than models of 300 did.
constexpr double runnerUpGapLimit = 0.2;
// How many languages of a script the vote may ask at least on a short text (in UTF-16 code
// units), when their trigrams are close. With a missing trigram costing 1,000 the gaps are
// narrower than they were, and more languages come close.
constexpr int minimumVoters = 5;
constexpr int shortTextLength = 120;
// A text of one or two words ("Cancelar", "fichiers cachés") has almost no trigrams: the right
// language is often ranked below the fifth, while its dictionary knows the words (the
// dictionaries of a language accept nineteen in twenty of its words). So more of the languages
// are asked, still closest first, and the vote stops at the first that knows every word.
constexpr int fewWords = 2;
constexpr int fewWordsVoters = 10;
constexpr double fewWordsGapLimit = 0.3;

// How far the trigrams of the previous sentence's language may be from the closest of its
// script for the next sentence to go on in it without a vote, when its dictionary knows only
// some of the words.
constexpr double continuationGapLimit = 0.1;
// A sentence whose words the previous sentence's dictionary knows but for one in this many
// (names aside) goes on in its language whatever the trigrams say: no other dictionary would
// know more (archaic forms, terms, misspellings are what it lacks).
constexpr int knownPerUnknown = 5;
// Shorter texts have too few trigrams to tell languages apart.
constexpr int minimumTextLength = 5;
// How much the words of a text weigh against its trigrams: a word a language ranks among its
// first ten, where a close language lacks it, weighs as much as the trigrams of a short word
// ("que" or "che", "ikke" or "ikkje"). Words no language of the script knows weigh nothing.
constexpr double wordWeight = 6.0;
// How many lowercase words the previous sentence's dictionary must reject for a sentence to
// leave its language.
constexpr int unknownWordsToLeave = 2;
// Within a text, a sentence that does not go on in the previous sentence's language is
// voted on by that language and only those whose trigrams are closer by this share of its
// distance on a text of 100 UTF-16 code units (white space collapsed); on shorter texts,
// whose trigrams say less, by more (with the square root of the length). Terms, code and
// names, which no dictionary knows, then stay in the text's language instead of loading
// every dictionary of the script.
constexpr double switchMargin = 0.06;
constexpr double switchMarginLength = 100.0;
// A sentence of which the previous sentence's dictionary knows no word and rejects several
// lowercase ones is voted on by the previous language and the closest other language by
// trigrams, whatever the margin: "Hello there my friend" after a German sentence. Not so a
// line with code (options, file names) beside its words: those are commands and arguments.
constexpr int voicesOnUnknownText = 1;
// Two words ("createuser joe", "dpkg elvis") are mostly command names and terms: a sentence
// in another language is taken for one when its dictionary rejects at least three.
constexpr int unknownWordsOfOtherText = 3;

struct Candidate
{
    int group;
    double gap;
};

// The language of the sentence before, which the text leaves only for languages whose
// trigrams are clearly closer, or, when its dictionary knows none of the words and rejects
// several, for the closest other language.
struct Prior
{
    QString dictionary;
    bool knowsNoWord = false;
};

// The trigram models of the languages of @p script, each once; @p groupOfModel receives the
// group each model stands for.
QStringList modelsOfScript(const LanguageGroups &g, QChar::Script script, QHash<QString, int> &groupOfModel)
{
    QStringList models;
    for (const int group : g.groupsOfScript(script)) {
        const QString model = g.modelOf(group);
        if (!model.isEmpty() && !groupOfModel.contains(model)) {
            models.append(model);
            groupOfModel.insert(model, group);
        }
    }
    return models;
}

// How many runs of characters other than white space @p text has.
int wordCount(const QString &text)
{
    int count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        count += !c.isSpace() && !inWord ? 1 : 0;
        inWord = !c.isSpace();
    }
    return count;
}

// The length of @p text in UTF-16 code units as its trigrams see it: a run of white space is
// one space, and the white space around the text does not count. The indentation of a line
// of a manual page ("           $ dropuser joe") makes it no longer.
qsizetype trigramLength(QStringView text)
{
    qsizetype length = 0;
    bool afterSpace = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            afterSpace = length > 0;
            continue;
        }
        length += afterSpace ? 2 : 1;
        afterSpace = false;
    }
    return length;
}

// The reading of the models, which the first identification of the process does (about
// 100 ms). It may come on several threads at once (a highlighter's and a background
// checker's): one reads them, the others wait, and none looks at the tables while they are
// filled; once there they never change. Inside a Deferral (a highlighter on the GUI thread)
// they are read on a thread of their own, as a dictionary of the vote is loaded, and the
// identification is pending until they are there.
class ModelLoad
{
public:
    ModelLoad()
    {
        // The tables exist before this object, so they outlive a read still running at exit,
        // which the application's end waits for.
        hasTrigramModels();
        hasWordModels();
        m_thread.setMaxThreadCount(1);
        qAddPostRoutine(waitForRead);
    }

    // Whether the models can be read now; false only inside a Deferral, which is then pending.
    bool ensure(const LanguageGroups &g)
    {
        DictionaryVoteLoads::Deferral *deferral = DictionaryVoteLoads::Deferral::current();
        DictionaryVoteLoads *loads = DictionaryVoteLoads::instance();
        if (deferral && loads && m_readingOffThread.load()) {
            deferral->setPending();
            return false;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (hasTrigramModels()) {
            return true;
        }
        // A read off the thread is tried once: a file that could not be read then is read
        // here, each time, as outside a Deferral.
        if (deferral && loads && !m_triedOffThread) {
            m_triedOffThread = true;
            m_readingOffThread = true;
            loads->loadStarted();
            m_thread.start([this, names = g.modelNames(), loads] {
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    if (!hasTrigramModels()) {
                        loadTrigramModels(names);
                    }
                }
                m_readingOffThread = false;
                loads->loadEnded();
            });
            deferral->setPending();
            return false;
        }
        loadTrigramModels(g.modelNames());
        return true;
    }

private:
    static void waitForRead();

    std::mutex m_mutex;
    std::atomic<bool> m_readingOffThread{false};
    bool m_triedOffThread = false;
    QThreadPool m_thread;
};

ModelLoad &modelLoad()
{
    static ModelLoad instance;
    return instance;
}

void ModelLoad::waitForRead()
{
    modelLoad().m_thread.waitForDone();
}

bool ensureTrigramModels(const LanguageGroups &g)
{
    return modelLoad().ensure(g);
}

// The trigram scores of one text, per script, made when first asked for: the language
// filter asks whether a sentence goes on in the previous language and, if not, what it is.
class TextScores
{
public:
    // With @p withWords the words of the text are weighed beside its trigrams. Not so for a
    // sentence after one in a known language: whether it goes on in that language or leaves it
    // is weighed by its trigrams alone, for which the margins are made (with the words, names
    // and terms that other languages' messages use took lines of a manual page to French).
    TextScores(const LanguageGroups &g, const QString &text, bool withWords)
        : m_groups(g)
        , m_text(text)
        , m_withWords(withWords)
    {
    }

    // Closest first.
    const QList<TrigramScore> &ofScript(QChar::Script script)
    {
        auto known = m_scores.find(script);
        if (known == m_scores.end()) {
            QList<TrigramScore> scored = scoreByTrigrams(m_text, modelsOfScript(m_groups, script, m_groupOfModel));
            addWordCosts(scored);
            known = m_scores.insert(script, scored);
        }
        return *known;
    }

    int groupOfModel(const QString &model) const
    {
        return m_groupOfModel.value(model, -1);
    }

private:
    // Adds to each distance what the text's words cost in the language beyond the cheapest of
    // its script, and sorts again (equal distances keep their order).
    void addWordCosts(QList<TrigramScore> &scored)
    {
        if (!m_withWords || scored.size() < 2 || !hasWordModels()) {
            return;
        }
        if (!m_wordsMade) {
            m_words = distinctModelWords(m_text);
            m_wordsMade = true;
        }
        QStringList languages;
        languages.reserve(scored.size());
        for (const TrigramScore &score : std::as_const(scored)) {
            languages.append(score.language);
        }
        const QList<int> excess = excessWordCosts(m_words, languages);
        for (qsizetype i = 0; i < scored.size(); ++i) {
            const double distance = double(scored.at(i).distance) + wordWeight * double(excess.at(i));
            scored[i].distance = int(std::min<double>(distance, std::numeric_limits<int>::max()));
        }
        std::stable_sort(scored.begin(), scored.end(), [](const TrigramScore &a, const TrigramScore &b) {
            return a.distance < b.distance;
        });
    }

    const LanguageGroups &m_groups;
    const QString &m_text;
    const bool m_withWords;
    // The text's words, made when first needed.
    QStringList m_words;
    bool m_wordsMade = false;
    QHash<QChar::Script, QList<TrigramScore>> m_scores;
    QHash<QString, int> m_groupOfModel;
};

// Whether @p text goes on in @p dictionary; @p counts receives how its dictionary reads the
// words, when it was asked.
bool continues(const QString &text, const QString &dictionary, TextScores &scores, std::optional<WordCounts> &counts)
{
    const LanguageGroups &g = groups();
    const int group = g.groupOf(dictionary);
    if (group < 0 || text.size() < minimumTextLength) {
        return false;
    }
    const QChar::Script script = g.scriptOf(group);
    if (!dominantScripts(text).contains(script)) {
        return false;
    }
    counts = readWords(text, {dictionary, script, 0.0});
    if (!counts) {
        return false;
    }
    // One word the dictionary does not know (a command name, a term, a misspelling) is too
    // little to leave the text's language for: another dictionary that happens to know it
    // says nothing of the sentence.
    if (counts->unknown < unknownWordsToLeave) {
        return true;
    }
    if (counts->unknown > counts->known) {
        return false;
    }
    // Names alone, or mostly names, say nothing of a language: "Timo Savola", "And Jokshan
    // begat Sheba, and Dedan." The words of a sentence in another language are not names.
    const int read = counts->known + counts->unknown;
    if (counts->names >= read || counts->unknown * knownPerUnknown <= counts->known) {
        return true;
    }
    if (!ensureTrigramModels(g)) {
        return false;
    }
    const QString model = g.modelOf(group);
    if (model.isEmpty()) {
        return false;
    }
    const QList<TrigramScore> &scored = scores.ofScript(script);
    const auto own = std::find_if(scored.cbegin(), scored.cend(), [&model](const TrigramScore &score) {
        return score.language == model;
    });
    if (own == scored.cend() || own->distance <= 0) {
        return false;
    }
    const double gap = double(own->distance - scored.constFirst().distance) / own->distance;
    return gap <= continuationGapLimit;
}
}

bool continuesLanguage(const QString &text, const QString &dictionary)
{
    TextScores scores(groups(), text, false);
    std::optional<WordCounts> counts;
    return continues(text, dictionary, scores, counts);
}

class GuessLanguagePrivate
{
public:
    QString identify(const QString &text, const QStringList &suggestions, TextScores &scores, const Prior &prior) const;
    QList<Candidate> trigramCandidates(const QString &text, const QList<QChar::Script> &scripts, TextScores &scores, QHash<int, double> &gaps) const;

    // Shorter texts have too few trigrams to tell languages apart.
    const int minimumLength = minimumTextLength;
    int maxResults = 1;
    double gapLimit = 0.0;
};

// The languages of @p scripts that the trigrams leave, closest first, each with its relative
// gap to the closest of its script. @p gaps receives that gap for every language scored,
// also those the ranking leaves out, so that a suggestion of theirs is weighed by it.
QList<Candidate> GuessLanguagePrivate::trigramCandidates(
    const QString &text, const QList<QChar::Script> &scripts, TextScores &scores, QHash<int, double> &gaps) const
{
    QList<Candidate> candidates;
    if (text.size() < minimumLength || maxResults < 1 || gapLimit <= 0) {
        return candidates;
    }
    const bool shortText = text.size() < shortTextLength;
    const bool fewWordText = wordCount(text) <= fewWords;
    for (const QChar::Script script : scripts) {
        const QList<TrigramScore> &scored = scores.ofScript(script);
        const qsizetype close = closeTrigramScores(scored, maxResults, gapLimit);
        for (qsizetype i = 0; i < scored.size(); ++i) {
            const int group = scores.groupOfModel(scored.at(i).language);
            const double gap = scored.at(i).distance > 0 ? double(scored.at(i).distance - scored.constFirst().distance) / scored.at(i).distance : 0.0;
            gaps.insert(group, gap);
            // Close runners-up are asked even where the ranking cut them off: on a short text
            // a few trigrams decide the ranking, and the dictionaries know better.
            if (i < close || (shortText && i < minimumVoters && gap < runnerUpGapLimit) || (fewWordText && i < fewWordsVoters && gap < fewWordsGapLimit)) {
                candidates.append({group, gap});
            }
        }
    }
    return candidates;
}

GuessLanguage::GuessLanguage()
    : d(new GuessLanguagePrivate)
{
}

GuessLanguage::~GuessLanguage()
{
    delete d;
}

void GuessLanguage::setLimits(int maxResults, double gapLimit)
{
    d->maxResults = maxResults;
    d->gapLimit = gapLimit;
}

QString GuessLanguage::identify(const QString &text, const QStringList &suggestions) const
{
    TextScores scores(groups(), text, true);
    return d->identify(text, suggestions, scores, Prior());
}

QString identifyAfter(const GuessLanguage &guesser, const QString &text, const QString &previous, const QStringList &suggestions)
{
    TextScores scores(groups(), text, previous.isEmpty());
    std::optional<WordCounts> counts;
    if (!previous.isEmpty() && continues(text, previous, scores, counts)) {
        return previous;
    }
    // Unknown words beside options and file names are names of commands and arguments
    // ("debconf-copydb configdb newdb --pattern=..."), not a sentence in another language.
    const bool knowsNoWord = counts && counts->known == 0 && counts->unknown >= unknownWordsOfOtherText && counts->code == 0;
    const Prior prior{counts ? previous : QString(), knowsNoWord};
    return guesser.d->identify(text, suggestions, scores, prior);
}

QString GuessLanguagePrivate::identify(const QString &text, const QStringList &suggestions, TextScores &scores, const Prior &prior) const
{
    if (text.isEmpty()) {
        return {};
    }
    const LanguageGroups &g = groups();
    QStringList supported;
    for (const QString &suggestion : suggestions) {
        if (g.isInstalled(suggestion) && !supported.contains(suggestion)) {
            supported.append(suggestion);
        }
    }

    if (!ensureTrigramModels(g)) {
        return {};
    }

    const QList<QChar::Script> scripts = dominantScripts(text);
    // A suggestion written in none of the text's scripts cannot read it: the previous
    // sentence's Greek says nothing about an English one. A text without letters has no
    // script, and every suggestion stays.
    const auto readsText = [&g, &scripts](const QString &dictionary) {
        return scripts.isEmpty() || scripts.contains(g.scriptOf(g.groupOf(dictionary)));
    };

    QHash<int, double> gaps;
    QList<Candidate> candidates = trigramCandidates(text, scripts, scores, gaps);
    if (candidates.isEmpty()) {
        // Without a ranking, only the languages that trigrams cannot judge stay in the race.
        for (const QChar::Script script : scripts) {
            for (const int group : g.groupsOfScript(script)) {
                if (g.modelOf(group).isEmpty()) {
                    candidates.append({group, 0.0});
                }
            }
        }
    }
    if (candidates.size() == 1) {
        return g.dictionaryFor(candidates.constFirst().group, supported);
    }

    for (const QString &suggestion : std::as_const(supported)) {
        const int group = g.groupOf(suggestion);
        const bool listed = std::any_of(candidates.cbegin(), candidates.cend(), [group](const Candidate &candidate) {
            return candidate.group == group;
        });
        if (group >= 0 && !listed && readsText(suggestion) && gaps.value(group, 0.0) < runnerUpGapLimit) {
            candidates.append({group, gaps.value(group, 0.0)});
        }
    }

    const int previousGroup = g.groupOf(prior.dictionary);
    const bool continuing = previousGroup >= 0 && gaps.contains(previousGroup);
    if (continuing) {
        // Distances relative to the closest: (1 - gap) is closest / distance.
        const double previousCloseness = 1.0 - gaps.value(previousGroup);
        const double margin = switchMargin * std::sqrt(switchMarginLength / double(std::max<qsizetype>(1, trigramLength(text))));
        QList<Candidate> voices;
        int rivals = 0;
        for (const Candidate &candidate : std::as_const(candidates)) {
            const bool clearlyCloser = 1.0 - previousCloseness / (1.0 - candidate.gap) >= margin;
            if (candidate.group == previousGroup) {
                voices.append(candidate);
            } else if (prior.knowsNoWord ? rivals < voicesOnUnknownText : clearlyCloser) {
                voices.append(candidate);
                ++rivals;
            }
        }
        candidates = voices;
    }

    QList<VoteCandidate> voters;
    for (const Candidate &candidate : std::as_const(candidates)) {
        voters.append({g.dictionaryFor(candidate.group, supported), g.scriptOf(candidate.group), trigramWeight * candidate.gap});
    }
    const QString best = bestDictionaryMatch(text, voters);
    if (!best.isEmpty()) {
        return best;
    }
    if (continuing) {
        // No dictionary the text may go to knows a word: it stays in its language.
        return prior.dictionary;
    }
    if (!voters.isEmpty() && !gaps.isEmpty()) {
        // No dictionary knows a word (names, misspellings): the trigrams decide alone.
        return voters.constFirst().dictionary;
    }
    qCDebug(ORTHEL_CORE_LOG) << "Unable to identify string with dictionaries:" << text;
    for (const QString &suggestion : std::as_const(supported)) {
        if (readsText(suggestion)) {
            return suggestion;
        }
    }
    qCDebug(ORTHEL_CORE_LOG) << "Unable to find any suggestion for" << text;
    return {};
}
}

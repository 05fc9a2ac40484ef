// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "guesslanguage.h"

#include "loader.h"
#include "logging.h"
#include "spellerplugin.h"
#include "textscripts_p.h"
#include "trigrammodels_p.h"
#include "wordtokenizer.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QMultiHash>
#include <QSet>
#include <QSharedPointer>

#include <algorithm>

namespace Orthel
{
namespace
{
// Shared by every guesser of the process; built by the first one (see buildTables()).
struct GuessTables
{
    // The installed dictionaries when the tables were built.
    QSet<QString> dictionaryNames;
    // Locale names, per script, of the locales written in it that have a dictionary.
    QMultiHash<QChar::Script, QString> languagesByScript;
    // Locale name to dictionary, for dictionaries not named by a locale ("de" under "de_DE").
    QHash<QString, QString> dictionaryForLocale;
};

GuessTables &tables()
{
    static GuessTables instance;
    return instance;
}

QStringList localeNamesOf(QChar::Script script)
{
    QStringList names;
    const QList<QLocale::Script> localeScripts = localeScriptsOf(script);
    for (const QLocale::Script localeScript : localeScripts) {
        const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, localeScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            names.append(locale.name());
        }
    }
    return names;
}

void buildTables()
{
    GuessTables &t = tables();
    if (!t.languagesByScript.isEmpty()) {
        return;
    }
    Loader *loader = Loader::openLoader();
    if (!loader) {
        return;
    }
    const QStringList installed = loader->languages();
    t.dictionaryNames = QSet<QString>(installed.cbegin(), installed.cend());

    QSet<QString> dictionaryLocales;
    for (const QString &dictionary : std::as_const(t.dictionaryNames)) {
        const QString name = QLocale(dictionary).name();
        if (name.isEmpty()) {
            qCWarning(ORTHEL_CORE_LOG) << "Unable to parse name for dictionary" << dictionary;
        } else {
            dictionaryLocales.insert(name);
        }
    }

    QSet<QString> allLocales;
    for (int number = 0; number < QChar::ScriptCount; ++number) {
        const auto script = QChar::Script(number);
        if (script > QChar::Script_SignWriting) {
            qCDebug(ORTHEL_CORE_LOG) << "Unhandled script" << number;
        }
        const QStringList names = localeNamesOf(script);
        for (const QString &name : names) {
            allLocales.insert(name);
            if (dictionaryLocales.contains(name)) {
                t.languagesByScript.insert(script, name);
            }
        }
    }

    const QList<QString> listed = t.languagesByScript.values();
    const QSet<QString> localesWithScript(listed.cbegin(), listed.cend());
    for (const QString &dictionary : std::as_const(t.dictionaryNames)) {
        if (allLocales.contains(dictionary)) {
            continue;
        }
        const QString localeName = QLocale(dictionary).name();
        if (localeName.isEmpty()) {
            qCWarning(ORTHEL_CORE_LOG) << "Unable to parse language name" << dictionary;
            continue;
        }
        t.dictionaryForLocale.insert(localeName, dictionary);
        if (!localesWithScript.contains(localeName)) {
            qCWarning(ORTHEL_CORE_LOG) << "Unable to handle language from dictionary" << dictionary << localeName;
        }
    }
}
}

class GuessLanguagePrivate
{
public:
    QStringList trigramCandidates(const QString &text, const QList<QChar::Script> &scripts) const;
    static QString bestDictionaryMatch(const QString &text, const QStringList &candidates, const QStringList &preferred);

    // Shorter texts have too few trigrams to tell languages apart.
    const int minimumLength = 5;
    int maxResults = 1;
    double gapLimit = 0.0;
};

QStringList GuessLanguagePrivate::trigramCandidates(const QString &text, const QList<QChar::Script> &scripts) const
{
    if (text.size() < minimumLength) {
        return {};
    }
    QStringList candidates;
    for (const QChar::Script script : scripts) {
        candidates += rankByTrigrams(text, tables().languagesByScript.values(script), maxResults, gapLimit);
    }
    return candidates;
}

QString GuessLanguagePrivate::bestDictionaryMatch(const QString &text, const QStringList &candidates, const QStringList &preferred)
{
    Loader *loader = Loader::openLoader();
    if (!loader) {
        return {};
    }
    const QStringList installed = loader->languages();
    // Candidates whose speller falls back to the same backend speller share it: each word
    // is checked once and counts once for every candidate that brought the speller.
    struct Voter
    {
        QSharedPointer<SpellerPlugin> speller;
        int votes;
    };
    QList<Voter> voters;
    for (const QString &candidate : candidates) {
        if (!installed.contains(candidate)) {
            qCWarning(ORTHEL_CORE_LOG) << "Dictionary asked for invalid speller" << candidate;
            continue;
        }
        if (QSharedPointer<SpellerPlugin> speller = loader->cachedSpeller(candidate)) {
            const auto same = std::find_if(voters.begin(), voters.end(), [&speller](const Voter &voter) {
                return voter.speller == speller;
            });
            if (same != voters.end()) {
                ++same->votes;
            } else {
                voters.append({speller, 1});
            }
        }
    }
    if (voters.isEmpty()) {
        return {};
    }

    // The words are listed first: knowing how many are left tells when the vote is decided.
    QStringList words;
    WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        if (tokenizer.isSpellcheckable()) {
            words.append(token.toString());
        }
    }

    // Each language's hits and the votes a word can still give it (several spellers may
    // answer for one language). Kept in name order.
    struct Tally
    {
        int hits = 0;
        int votesPerWord = 0;
        // Equal counts go to the caller's preferred languages (the previous sentence's, the
        // default one) in their order, then to the name that sorts first. Dictionaries of one
        // language for several countries tie on most sentences, and by name alone en_AU or
        // de_AT would take every English or German sentence from a user's en_US or de_DE.
        qsizetype preference = 0;
    };
    QMap<QString, Tally> tallies;
    QList<Tally *> tallyOfVoter;
    for (const Voter &voter : std::as_const(voters)) {
        const QString language = voter.speller->language();
        Tally &tally = tallies[language];
        tally.votesPerWord += voter.votes;
        const qsizetype rank = preferred.indexOf(language);
        tally.preference = rank < 0 ? preferred.size() : rank;
        tallyOfVoter.append(&tally);
    }
    // Whether @p a wins a draw against @p b.
    const auto winsDraw = [](QMap<QString, Tally>::const_iterator a, QMap<QString, Tally>::const_iterator b) {
        return a->preference < b->preference || (a->preference == b->preference && a.key() < b.key());
    };
    const auto leader = [&tallies, &winsDraw] {
        auto best = tallies.cend();
        for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
            if (it->hits > 0 && (best == tallies.cend() || it->hits > best->hits || (it->hits == best->hits && winsDraw(it, best)))) {
                best = it;
            }
        }
        return best;
    };
    // The leader has won when no other language could reach it with every remaining word,
    // or could only draw with it and lose the draw. Stopping then saves the engine calls
    // and leaves the answer as the full count would give it.
    const auto decided = [&tallies, &winsDraw](QMap<QString, Tally>::const_iterator best, qint64 remaining) {
        for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
            const qint64 reachable = it->hits + remaining * it->votesPerWord;
            if (it != best && (reachable > best->hits || (reachable == best->hits && winsDraw(it, best)))) {
                return false;
            }
        }
        return true;
    };

    for (qsizetype i = 0; i < words.size(); ++i) {
        for (qsizetype v = 0; v < voters.size(); ++v) {
            if (voters.at(v).speller->isCorrect(words.at(i))) {
                tallyOfVoter.at(v)->hits += voters.at(v).votes;
            }
        }
        const auto best = leader();
        if (best != tallies.cend() && decided(best, words.size() - i - 1)) {
            return best.key();
        }
    }
    return {};
}

GuessLanguage::GuessLanguage()
    : d(new GuessLanguagePrivate)
{
    buildTables();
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
    if (text.isEmpty()) {
        return {};
    }
    const GuessTables &t = tables();
    QStringList supported;
    for (const QString &suggestion : suggestions) {
        if (t.dictionaryNames.contains(suggestion) && !supported.contains(suggestion)) {
            supported.append(suggestion);
        }
    }

    if (trigramModels().isEmpty()) {
        const QList<QString> listed = t.languagesByScript.values();
        loadTrigramModels(QSet<QString>(listed.cbegin(), listed.cend()));
    }
    const TrigramModels &models = trigramModels();

    const QList<QChar::Script> scripts = dominantScripts(text);
    QStringList candidates = d->trigramCandidates(text, scripts);
    if (candidates.isEmpty()) {
        // Without a ranking, only the languages that trigrams cannot judge stay in the race.
        for (const QChar::Script script : scripts) {
            const QStringList languages = t.languagesByScript.values(script);
            for (const QString &language : languages) {
                if (!models.contains(language)) {
                    candidates.append(language);
                }
            }
        }
    }
    for (QString &candidate : candidates) {
        candidate = t.dictionaryForLocale.value(candidate, candidate);
    }
    if (candidates.size() == 1) {
        return candidates.constFirst();
    }

    candidates += supported;
    candidates.removeDuplicates();
    const QString best = GuessLanguagePrivate::bestDictionaryMatch(text, candidates, supported);
    if (!best.isEmpty()) {
        return best;
    }
    qCDebug(ORTHEL_CORE_LOG) << "Unable to identify string with dictionaries:" << text;
    if (!supported.isEmpty()) {
        return supported.constFirst();
    }
    qCDebug(ORTHEL_CORE_LOG) << "Unable to find any suggestion for" << text;
    return {};
}
}

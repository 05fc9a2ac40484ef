// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "guesslanguage.h"
#include "guesslanguage_p.h"

#include "dictionaryvote_p.h"
#include "languagegroups_p.h"
#include "loader.h"
#include "logging.h"
#include "textscripts_p.h"
#include "trigrammodels_p.h"

#include <QHash>
#include <QSet>

#include <algorithm>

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
// units), when their trigrams are close.
constexpr int minimumVoters = 8;
constexpr int shortTextLength = 120;

// How far the trigrams of the previous sentence's language may be from the closest of its
// script for the next sentence to go on in it without a vote.
constexpr double continuationGapLimit = 0.1;
// Shorter texts have too few trigrams to tell languages apart.
constexpr int minimumTextLength = 5;

struct Candidate
{
    int group;
    double gap;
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

void ensureTrigramModels(const LanguageGroups &g)
{
    if (!hasTrigramModels()) {
        loadTrigramModels(g.modelNames());
    }
}
}

bool continuesLanguage(const QString &text, const QString &dictionary)
{
    const LanguageGroups &g = groups();
    const int group = g.groupOf(dictionary);
    if (group < 0 || text.size() < minimumTextLength) {
        return false;
    }
    ensureTrigramModels(g);
    const QChar::Script script = g.scriptOf(group);
    const QString model = g.modelOf(group);
    if (model.isEmpty() || !dominantScripts(text).contains(script)) {
        return false;
    }
    QHash<QString, int> groupOfModel;
    const QList<TrigramScore> scores = scoreByTrigrams(text, modelsOfScript(g, script, groupOfModel));
    const auto own = std::find_if(scores.cbegin(), scores.cend(), [&model](const TrigramScore &score) {
        return score.language == model;
    });
    if (own == scores.cend() || own->distance <= 0) {
        return false;
    }
    const double gap = double(own->distance - scores.constFirst().distance) / own->distance;
    return gap <= continuationGapLimit && knowsAllButNames(text, {dictionary, script, 0.0});
}

class GuessLanguagePrivate
{
public:
    QList<Candidate> trigramCandidates(const QString &text, const QList<QChar::Script> &scripts, QHash<int, double> &gaps) const;

    // Shorter texts have too few trigrams to tell languages apart.
    const int minimumLength = minimumTextLength;
    int maxResults = 1;
    double gapLimit = 0.0;
};

// The languages of @p scripts that the trigrams leave, closest first, each with its relative
// gap to the closest of its script. @p gaps receives that gap for every language scored,
// also those the ranking leaves out, so that a suggestion of theirs is weighed by it.
QList<Candidate> GuessLanguagePrivate::trigramCandidates(const QString &text, const QList<QChar::Script> &scripts, QHash<int, double> &gaps) const
{
    QList<Candidate> candidates;
    if (text.size() < minimumLength || maxResults < 1 || gapLimit <= 0) {
        return candidates;
    }
    const LanguageGroups &g = groups();
    const bool shortText = text.size() < shortTextLength;
    for (const QChar::Script script : scripts) {
        QHash<QString, int> groupOfModel;
        const QList<TrigramScore> scores = scoreByTrigrams(text, modelsOfScript(g, script, groupOfModel));
        const qsizetype close = closeTrigramScores(scores, maxResults, gapLimit);
        for (qsizetype i = 0; i < scores.size(); ++i) {
            const int group = groupOfModel.value(scores.at(i).language);
            const double gap = scores.at(i).distance > 0 ? double(scores.at(i).distance - scores.constFirst().distance) / scores.at(i).distance : 0.0;
            gaps.insert(group, gap);
            // Close runners-up are asked even where the ranking cut them off: on a short text
            // a few trigrams decide the ranking, and the dictionaries know better.
            if (i < close || (shortText && i < minimumVoters && gap < runnerUpGapLimit)) {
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

    ensureTrigramModels(g);

    const QList<QChar::Script> scripts = dominantScripts(text);
    // A suggestion written in none of the text's scripts cannot read it: the previous
    // sentence's Greek says nothing about an English one. A text without letters has no
    // script, and every suggestion stays.
    const auto readsText = [&g, &scripts](const QString &dictionary) {
        return scripts.isEmpty() || scripts.contains(g.scriptOf(g.groupOf(dictionary)));
    };

    QHash<int, double> gaps;
    QList<Candidate> candidates = d->trigramCandidates(text, scripts, gaps);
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

    QList<VoteCandidate> voters;
    for (const Candidate &candidate : std::as_const(candidates)) {
        voters.append({g.dictionaryFor(candidate.group, supported), g.scriptOf(candidate.group), trigramWeight * candidate.gap});
    }
    const QString best = bestDictionaryMatch(text, voters);
    if (!best.isEmpty()) {
        return best;
    }
    if (!gaps.isEmpty()) {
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

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SUGGESTIONRANKER_P_H
#define ORTHEL_SUGGESTIONRANKER_P_H

#include "spellingdistance_p.h"

#include <QHash>
#include <QStringList>

#include <vector>

// Internal to OrthelCore.

namespace Orthel
{
/**
 * Puts the replacement candidates that several engines gave for one misspelling into one
 * order.
 *
 * Each engine is good at other errors (Hunspell and Nuspell at affixes, compounds and
 * the replacement table of the dictionary, Aspell at spellings that sound alike), and each
 * ranks with its own scale, so neither their lists nor their scores can simply be joined.
 * A candidate's score adds what each engine's rank says of it (a reciprocal rank, so
 * the top of every list counts most and a candidate several engines agree on rises) and
 * subtracts how far the misspelling is from it in weighted edits (SpellingDistance). The
 * order is deterministic: equal scores keep the order in which the candidates first came.
 */
class SuggestionRanker
{
public:
    /// A ranker for candidates for @p word, a misspelling in @p language.
    SuggestionRanker(const QString &word, const QString &language);

    /// Adds one engine's candidates, best first; @p weight is how much that engine's ranks count.
    void addList(const QStringList &candidates, double weight);

    /**
     * How much the ranks of the backend @p name count, as measured by bench_suggestions:
     * Aspell's lists, made from how words sound, find the intended word more often than the
     * others in every language measured.
     */
    static double engineWeight(const QString &name);

    /// Every candidate added, best first, each once.
    QStringList ranked() const;

private:
    struct Candidate
    {
        QString word;
        double fusion = 0;
    };

    const QString m_word;
    const SpellingDistance m_distance;
    std::vector<Candidate> m_candidates;
    QHash<QString, size_t> m_index;
};
}

#endif

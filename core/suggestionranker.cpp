// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "suggestionranker_p.h"

#include <algorithm>
#include <numeric>

namespace Orthel
{
namespace
{
// Smooths the reciprocal rank, so that the first of a list is not worth many times the second.
constexpr double rankOffset = 4.0;
// How much one weighted edit costs against the engines' ranks.
constexpr double editWeight = 0.25;
// A first place in such a list adds 1.25 / 4 = 0.3125, against 0.25 in a list of weight 1.
constexpr double soundBasedWeight = 1.25;
}

double SuggestionRanker::engineWeight(const QString &name)
{
    return name == QLatin1String("Aspell") ? soundBasedWeight : 1.0;
}

SuggestionRanker::SuggestionRanker(const QString &word, const QString &language)
    : m_word(word)
    , m_distance(language)
{
}

// Contributions add up per exact spelling: first in one list and second in another, both of weight
// 1, gives 1/4 + 1/5 = 0.45. The index holds positions, which stay valid while the candidates
// grow.
void SuggestionRanker::addList(const QStringList &candidates, double weight)
{
    for (qsizetype rank = 0; rank < candidates.size(); ++rank) {
        const QString &candidate = candidates.at(rank);
        auto known = m_index.constFind(candidate);
        if (known == m_index.cend()) {
            known = m_index.insert(candidate, m_candidates.size());
            m_candidates.push_back({candidate, 0});
        }
        m_candidates[*known].fusion += weight / (double(rank) + rankOffset);
    }
}

// Closeness can outweigh rank: with weight 1, a first place at distance 1 scores 0.25 - 0.25 = 0,
// a second place at distance 0.4 scores 0.2 - 0.1 = 0.1 and goes ahead.
QStringList SuggestionRanker::ranked() const
{
    std::vector<double> scores;
    scores.reserve(m_candidates.size());
    for (const Candidate &candidate : m_candidates) {
        scores.push_back(candidate.fusion - editWeight * m_distance.between(m_word, candidate.word));
    }
    std::vector<size_t> order(m_candidates.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Sorts positions, so scores and candidates stay aligned; equal scores keep the order in which
    // the words were first added.
    std::stable_sort(order.begin(), order.end(), [&scores](size_t a, size_t b) {
        return scores[a] > scores[b];
    });
    QStringList result;
    result.reserve(qsizetype(order.size()));
    for (const size_t at : order) {
        result.append(m_candidates[at].word);
    }
    return result;
}
}

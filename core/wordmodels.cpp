// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wordmodels_p.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Orthel
{
namespace
{
bool isWordCharacter(QChar c)
{
    return c.isLetter() || c.isMark();
}

// Calls @p use with each word of @p text, lower-cased, in order.
template<typename Use>
void forEachModelWord(QStringView text, Use use)
{
    for (qsizetype i = 0; i < text.size();) {
        if (!isWordCharacter(text.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && isWordCharacter(text.at(end))) {
            ++end;
        }
        use(text.sliced(i, end - i).toString().toLower());
        i = end;
    }
}

// Every word of every model in one list sorted by key, each with the model and rank it has
// there: 16 bytes a word, where a hash of strings per model took some 80.
class WordIndex
{
public:
    WordIndex() = default;

    explicit WordIndex(const WordKeys &models)
    {
        for (auto it = models.cbegin(); it != models.cend() && m_modelOfLanguage.size() < std::numeric_limits<quint16>::max(); ++it) {
            const quint16 model = quint16(m_modelOfLanguage.size());
            m_modelOfLanguage.insert(it.key(), model);
            const qsizetype size = std::min<qsizetype>(it->size(), wordModelSize);
            m_sizes.append(int(size));
            for (qsizetype rank = 0; rank < size; ++rank) {
                m_entries.push_back({it->at(rank), model, quint16(rank)});
            }
        }
        // A word a damaged file repeats keeps its first, smallest rank.
        std::sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
            return a.key != b.key ? a.key < b.key : (a.model != b.model ? a.model < b.model : a.rank < b.rank);
        });
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                            [](const Entry &a, const Entry &b) {
                                return a.key == b.key && a.model == b.model;
                            }),
            m_entries.end());
        m_entries.shrink_to_fit();
    }

    bool isEmpty() const
    {
        return m_modelOfLanguage.isEmpty();
    }

    int modelCount() const
    {
        return int(m_sizes.size());
    }

    int modelOf(const QString &language) const
    {
        return m_modelOfLanguage.value(language, -1);
    }

    // What a word that @p model lacks costs (a language without words lacks every word).
    int missingCost(int model) const
    {
        return missingWordCost(model < 0 ? 0 : m_sizes.at(model));
    }

    // Calls @p use with the model and rank of each model that holds @p word.
    template<typename Use>
    void forEachPosting(QStringView word, Use use) const
    {
        const quint64 key = wordKey(word);
        auto found = std::lower_bound(m_entries.cbegin(), m_entries.cend(), key, [](const Entry &entry, quint64 wanted) {
            return entry.key < wanted;
        });
        for (; found != m_entries.cend() && found->key == key; ++found) {
            use(int(found->model), int(found->rank));
        }
    }

private:
    struct Entry
    {
        quint64 key;
        quint16 model;
        quint16 rank;
    };

    QHash<QString, quint16> m_modelOfLanguage;
    QList<int> m_sizes;
    std::vector<Entry> m_entries;
};

WordIndex &wordIndex()
{
    static WordIndex index;
    return index;
}
}

const std::vector<int> &rankCosts()
{
    static const std::vector<int> costs = [] {
        std::vector<int> table(wordModelSize);
        for (int rank = 0; rank < wordModelSize; ++rank) {
            table[size_t(rank)] = int(std::round(1000 * std::log1p(double(rank))));
        }
        return table;
    }();
    return costs;
}

int wordCost(int rank)
{
    if (rank >= 0 && rank < wordModelSize) {
        return rankCosts()[size_t(rank)];
    }
    return int(std::round(1000 * std::log1p(double(std::max(rank, 0)))));
}

int missingWordCost(int size)
{
    return int(std::round(1000 * (std::log1p(double(std::max(size, 0))) + missingWordRanks)));
}

QStringList modelWords(QStringView text)
{
    QStringList words;
    forEachModelWord(text, [&words](QString &&word) {
        words.append(std::move(word));
    });
    return words;
}

QStringList distinctModelWords(QStringView text)
{
    // Gathered without the repeats: a line of megabytes may repeat a few words endlessly.
    QStringList words;
    QSet<QString> seen;
    forEachModelWord(text, [&words, &seen](QString &&word) {
        if (!seen.contains(word)) {
            seen.insert(word);
            words.append(std::move(word));
        }
    });
    return words;
}

bool hasWordModels()
{
    return !wordIndex().isEmpty();
}

quint64 wordKey(QStringView word)
{
    quint64 hash = 14695981039346656037ull;
    for (const QChar c : word) {
        hash = (hash ^ c.unicode()) * 1099511628211ull;
    }
    return hash;
}

void setWordModels(const WordModels &models)
{
    WordKeys keys;
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        QList<quint64> &list = keys[it.key()];
        list.reserve(it->size());
        for (const QString &word : *it) {
            list.append(wordKey(word));
        }
    }
    setWordModelKeys(keys);
}

void setWordModelKeys(const WordKeys &models)
{
    wordIndex() = WordIndex(models);
}

int wordRank(const QString &language, QStringView word)
{
    const WordIndex &index = wordIndex();
    const int model = index.modelOf(language);
    int rank = -1;
    index.forEachPosting(word, [model, &rank](int posting, int postingRank) {
        if (posting == model) {
            rank = postingRank;
        }
    });
    return rank;
}

QList<int> excessWordCosts(const QStringList &words, const QStringList &languages)
{
    QList<int> excess(languages.size(), 0);
    const WordIndex &index = wordIndex();
    if (index.isEmpty() || languages.isEmpty()) {
        return excess;
    }
    const qsizetype count = languages.size();
    // Per language its model (-1 for none) and what a word the model lacks costs.
    QVarLengthArray<int, 256> models(count);
    QVarLengthArray<int, 256> missing(count);
    for (qsizetype i = 0; i < count; ++i) {
        models[i] = index.modelOf(languages.at(i));
        missing[i] = index.missingCost(models[i]);
    }
    // The cost of the current word in each model that holds it, for the models of languages.
    std::vector<int> costOfModel(size_t(index.modelCount()), -1);
    std::vector<int> touched;
    QVarLengthArray<int, 256> costs(count);
    for (const QString &word : words) {
        touched.clear();
        index.forEachPosting(word, [&costOfModel, &touched](int model, int rank) {
            costOfModel[size_t(model)] = wordCost(rank);
            touched.push_back(model);
        });
        if (touched.empty()) {
            continue;
        }
        int cheapest = std::numeric_limits<int>::max();
        for (qsizetype i = 0; i < count; ++i) {
            const int known = models[i] < 0 ? -1 : costOfModel[size_t(models[i])];
            costs[i] = known < 0 ? missing[i] : std::min(known, missing[i]);
            cheapest = std::min(cheapest, costs[i]);
        }
        for (qsizetype i = 0; i < count; ++i) {
            excess[i] += costs[i] - cheapest;
        }
        for (const int model : touched) {
            costOfModel[size_t(model)] = -1;
        }
    }
    return excess;
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "trigrammodels_p.h"

#include "logging.h"

#include <QDataStream>
#include <QFile>
#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Orthel
{
namespace
{
// Container sizes in a data stream: 0xFFFFFFFF marks a null container; from stream
// version Qt 6.7 (22) on, 0xFFFFFFFE announces a 64-bit size that follows.
constexpr quint32 nullContainerSize = 0xFFFFFFFF;
constexpr quint32 extendedContainerSize = 0xFFFFFFFE;
constexpr int firstVersionWithExtendedSize = 22;

QString &modelFileOverride()
{
    static QString path;
    return path;
}

QString modelFile()
{
    const QString &path = modelFileOverride();
    return path.isEmpty() ? QStringLiteral(":/org.nuvo.orthel/trigrams.map") : path;
}

bool readContainerSize(QDataStream &stream, qint64 &size)
{
    quint32 small = 0;
    stream >> small;
    if (stream.status() != QDataStream::Ok) {
        return false;
    }
    if (small == nullContainerSize) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    if (small == extendedContainerSize && stream.version() >= firstVersionWithExtendedSize) {
        qint64 extended = 0;
        stream >> extended;
        if (stream.status() != QDataStream::Ok) {
            return false;
        }
        if (extended < 0) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        size = extended;
        return true;
    }
    size = small;
    return true;
}

void readValue(QDataStream &stream, int &rank)
{
    qint32 value = 0;
    stream >> value;
    rank = value;
}

template<typename Value>
void readHash(QDataStream &stream, QHash<QString, Value> &hash);

void readValue(QDataStream &stream, TrigramModel &model)
{
    readHash(stream, model);
}

// The size is not trusted for reserving: a damaged file may announce billions of entries.
template<typename Value>
void readHash(QDataStream &stream, QHash<QString, Value> &hash)
{
    hash.clear();
    qint64 size = 0;
    if (!readContainerSize(stream, size)) {
        return;
    }
    for (qint64 i = 0; i < size; ++i) {
        QString key;
        Value value{};
        stream >> key;
        readValue(stream, value);
        if (stream.status() != QDataStream::Ok) {
            hash.clear();
            return;
        }
        hash.insert(key, value);
    }
}

// Every locale of a language carries the same model; letting them share one copy keeps
// the table at the size of the distinct languages.
void shareEqualModels(TrigramModels &models)
{
    QList<TrigramModel> distinct;
    for (TrigramModel &model : models) {
        const auto same = std::find(distinct.cbegin(), distinct.cend(), model);
        if (same == distinct.cend()) {
            distinct.append(model);
        } else {
            model = *same;
        }
    }
}

// Trigram keys without a string per trigram: the three UTF-16 code units packed into 48
// bits, the first in the highest, so that packed keys compare in code-unit order. A
// lowered trigram of another length (U+0130 lowers to two code units) cannot be packed;
// its key is the marker bit and its index in a list of such strings.
constexpr quint64 unpackedMark = quint64(1) << 63;

constexpr quint64 pack(char16_t first, char16_t middle, char16_t last)
{
    return quint64(first) << 32 | quint64(middle) << 16 | quint64(last);
}

constexpr char16_t unitOf(quint64 key, int index)
{
    return char16_t(key >> (16 * (2 - index)));
}

// U+0130 is the one BMP character whose lower case is not a single code unit; surrogates
// are lowered as pairs. Every other code unit lowers on its own exactly as in a string.
bool lowersAlone(char16_t unit)
{
    return !QChar::isSurrogate(unit) && unit != 0x0130;
}

char16_t lowered(char16_t unit)
{
    return char16_t(QChar::toLower(char32_t(unit)));
}

struct RankedTrigrams
{
    QList<quint64> keys;
    QStringList unpacked;

    quint64 keyOf(const QString &trigram)
    {
        if (trigram.size() == 3) {
            return pack(trigram.at(0).unicode(), trigram.at(1).unicode(), trigram.at(2).unicode());
        }
        qsizetype index = unpacked.indexOf(trigram);
        if (index < 0) {
            index = unpacked.size();
            unpacked.append(trigram);
        }
        return unpackedMark | quint64(index);
    }

    QString text(quint64 key) const
    {
        if (key & unpackedMark) {
            return unpacked.at(qsizetype(key & ~unpackedMark));
        }
        const QChar units[3] = {QChar(unitOf(key, 0)), QChar(unitOf(key, 1)), QChar(unitOf(key, 2))};
        return QString(units, 3);
    }

    bool lessInCodeUnits(quint64 a, quint64 b) const
    {
        if (!((a | b) & unpackedMark)) {
            return a < b;
        }
        return text(a) < text(b);
    }

    // A space inside a run of spaces says nothing about the language.
    bool isSpaceRun(quint64 key) const
    {
        if (key & unpackedMark) {
            const QString trigram = text(key);
            return trigram.at(1).isSpace() && (trigram.front().isSpace() || trigram.back().isSpace());
        }
        return QChar::isSpace(unitOf(key, 1)) && (QChar::isSpace(unitOf(key, 0)) || QChar::isSpace(unitOf(key, 2)));
    }
};

// The trigrams of a text, lower-cased, most frequent first; equal counts in code-unit
// order, so that a text always ranks the same way.
RankedTrigrams rankTrigrams(const QString &text)
{
    RankedTrigrams ranked;
    if (text.size() < 3) {
        return ranked;
    }
    const QChar *units = text.constData();
    QList<quint64> all;
    all.reserve(text.size() - 2);
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        const char16_t first = units[i].unicode();
        const char16_t middle = units[i + 1].unicode();
        const char16_t last = units[i + 2].unicode();
        if (lowersAlone(first) && lowersAlone(middle) && lowersAlone(last)) {
            all.append(pack(lowered(first), lowered(middle), lowered(last)));
        } else {
            all.append(ranked.keyOf(text.mid(i, 3).toLower()));
        }
    }
    std::sort(all.begin(), all.end());

    QList<std::pair<quint64, int>> counted;
    for (qsizetype i = 0; i < all.size();) {
        qsizetype next = i + 1;
        while (next < all.size() && all.at(next) == all.at(i)) {
            ++next;
        }
        if (!ranked.isSpaceRun(all.at(i))) {
            counted.append({all.at(i), int(next - i)});
        }
        i = next;
    }
    std::sort(counted.begin(), counted.end(), [&ranked](const std::pair<quint64, int> &a, const std::pair<quint64, int> &b) {
        return a.second != b.second ? a.second > b.second : ranked.lessInCodeUnits(a.first, b.first);
    });
    ranked.keys.reserve(counted.size());
    for (const auto &entry : std::as_const(counted)) {
        ranked.keys.append(entry.first);
    }
    return ranked;
}

// Every model of a table in one inverted index: a trigram leads to the models that hold it
// and its rank in each, so that a text's trigrams are looked up once for all models and
// scoring allocates nothing per model. Languages that share a model share its number.
class TrigramIndex
{
public:
    struct Posting
    {
        int model;
        int rank;
    };

    explicit TrigramIndex(const TrigramModels &models)
        : m_source(models)
    {
        QList<TrigramModel> distinct;
        std::vector<std::pair<quint64, Posting>> packedEntries;
        std::vector<std::pair<QString, Posting>> unpackedEntries;
        for (auto language = models.cbegin(); language != models.cend(); ++language) {
            const auto same = std::find_if(distinct.cbegin(), distinct.cend(), [&language](const TrigramModel &model) {
                return model.isSharedWith(*language);
            });
            const int model = int(same - distinct.cbegin());
            m_modelOfLanguage.insert(language.key(), model);
            if (same != distinct.cend()) {
                continue;
            }
            distinct.append(*language);
            for (auto it = language->cbegin(); it != language->cend(); ++it) {
                // A stored rank of -1 counts as absent.
                if (it.value() == -1) {
                    continue;
                }
                const QString &trigram = it.key();
                if (trigram.size() == 3) {
                    packedEntries.push_back({pack(trigram.at(0).unicode(), trigram.at(1).unicode(), trigram.at(2).unicode()), {model, it.value()}});
                } else {
                    unpackedEntries.push_back({trigram, {model, it.value()}});
                }
            }
        }
        m_modelCount = int(distinct.size());
        m_postings.reserve(packedEntries.size() + unpackedEntries.size());
        addPostings(packedEntries, m_packed);
        addPostings(unpackedEntries, m_unpacked);
    }

    bool isMadeFrom(const TrigramModels &models) const
    {
        return m_source.isSharedWith(models);
    }

    int modelCount() const
    {
        return m_modelCount;
    }

    /// The number of @p language's model, -1 when it has none.
    int modelOf(const QString &language) const
    {
        return m_modelOfLanguage.value(language, -1);
    }

    struct Postings
    {
        const Posting *first;
        const Posting *last;
        const Posting *begin() const
        {
            return first;
        }
        const Posting *end() const
        {
            return last;
        }
    };

    /// The postings of the trigram @p key of @p ranked.
    Postings postingsOf(const RankedTrigrams &ranked, quint64 key) const
    {
        const Range range = key & unpackedMark ? m_unpacked.value(ranked.text(key)) : m_packed.value(key);
        return {m_postings.data() + range.first, m_postings.data() + range.second};
    }

private:
    // Where a trigram's postings begin and end in m_postings.
    using Range = std::pair<int, int>;

    template<typename Key>
    void addPostings(std::vector<std::pair<Key, Posting>> &entries, QHash<Key, Range> &ranges)
    {
        std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
            return a.first < b.first;
        });
        ranges.reserve(qsizetype(entries.size()));
        for (size_t i = 0; i < entries.size();) {
            const int begin = int(m_postings.size());
            const Key &key = entries[i].first;
            for (; i < entries.size() && entries[i].first == key; ++i) {
                m_postings.push_back(entries[i].second);
            }
            ranges.insert(key, {begin, int(m_postings.size())});
        }
    }

    // The table the index was made from: while the table is still shared with it, it holds
    // the same models (tests replace models; files are reloaded).
    TrigramModels m_source;
    QHash<QString, int> m_modelOfLanguage;
    QHash<quint64, Range> m_packed;
    QHash<QString, Range> m_unpacked;
    std::vector<Posting> m_postings;
    int m_modelCount = 0;
};

// The distance of @p ordered to each model of @p index that @p wanted marks, or -1 for the
// others. A model takes part until it has found trigramModelSize of the text's trigrams.
std::vector<int> distances(const RankedTrigrams &ordered, const TrigramIndex &index, const std::vector<bool> &wanted)
{
    struct Tally
    {
        qint64 distance = 0;
        int found = 0;
        // The number of the text's trigrams the model has looked at once it stopped.
        qsizetype stoppedAt = -1;
    };
    std::vector<Tally> tallies(size_t(index.modelCount()));
    for (qsizetype position = 0; position < ordered.keys.size(); ++position) {
        for (const TrigramIndex::Posting &posting : index.postingsOf(ordered, ordered.keys.at(position))) {
            Tally &tally = tallies[size_t(posting.model)];
            if (!wanted[size_t(posting.model)] || tally.stoppedAt >= 0) {
                continue;
            }
            // A damaged model may hold any rank; in int, index - INT_MIN would overflow.
            tally.distance += std::abs(qint64(tally.found) - posting.rank);
            if (++tally.found == trigramModelSize) {
                tally.stoppedAt = position + 1;
            }
        }
    }
    std::vector<int> result(tallies.size(), -1);
    for (size_t model = 0; model < tallies.size(); ++model) {
        if (!wanted[model]) {
            continue;
        }
        const Tally &tally = tallies[model];
        const qsizetype looked = tally.stoppedAt >= 0 ? tally.stoppedAt : ordered.keys.size();
        // Long texts with many unknown trigrams would overflow an int; the sum saturates instead.
        const qint64 distance = tally.distance + qint64(looked - tally.found) * missingTrigramCost;
        result[model] = int(std::min<qint64>(distance, std::numeric_limits<int>::max()));
    }
    return result;
}

// The index of the process-wide table, made again when the table holds other models.
const TrigramIndex &trigramIndex()
{
    static std::unique_ptr<TrigramIndex> index;
    if (!index || !index->isMadeFrom(trigramModels())) {
        index = std::make_unique<TrigramIndex>(trigramModels());
    }
    return *index;
}
}

TrigramModels &trigramModels()
{
    static TrigramModels models;
    return models;
}

void readTrigramModels(QDataStream &stream, TrigramModels &models)
{
    readHash(stream, models);
}

void setTrigramModelFile(const QString &path)
{
    modelFileOverride() = path;
    trigramModels().clear();
}

void loadTrigramModels(const QSet<QString> &scriptLanguages)
{
    const QString path = modelFile();
    qCDebug(ORTHEL_CORE_LOG) << "Loading trigrams from" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(ORTHEL_CORE_LOG) << "Orthel: Unable to load trigram models from file" << path;
        return;
    }
    TrigramModels &models = trigramModels();
    QDataStream stream(&file);
    readTrigramModels(stream, models);
    shareEqualModels(models);

    QSet<QString> missing = scriptLanguages;
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        if (it->size() < trigramModelSize) {
            qCWarning(ORTHEL_CORE_LOG) << it.key() << "is has only" << it->size() << "trigrams, expected" << trigramModelSize;
        }
        missing.remove(it.key());
    }
    if (!missing.isEmpty()) {
        qCDebug(ORTHEL_CORE_LOG) << "Missing trigrams for languages:" << missing;
    }
}

QStringList orderedTrigrams(const QString &text)
{
    const RankedTrigrams ranked = rankTrigrams(text);
    QStringList result;
    result.reserve(ranked.keys.size());
    for (const quint64 key : ranked.keys) {
        result.append(ranked.text(key));
    }
    return result;
}

int trigramDistance(const QStringList &ordered, const TrigramModel &model)
{
    RankedTrigrams ranked;
    ranked.keys.reserve(ordered.size());
    for (const QString &trigram : ordered) {
        ranked.keys.append(ranked.keyOf(trigram));
    }
    const TrigramIndex index(TrigramModels{{QString(), model}});
    return distances(ranked, index, std::vector<bool>(1, true)).front();
}

QList<TrigramScore> scoreByTrigrams(const QString &text, const QStringList &languages)
{
    const RankedTrigrams ordered = rankTrigrams(text);
    const TrigramIndex &index = trigramIndex();

    struct Scored
    {
        int model;
        qsizetype order;
    };
    QVarLengthArray<Scored, 256> scored;
    std::vector<bool> wanted(size_t(index.modelCount()), false);
    for (qsizetype order = 0; order < languages.size(); ++order) {
        const int model = index.modelOf(languages.at(order));
        if (model >= 0) {
            wanted[size_t(model)] = true;
            scored.append({model, order});
        }
    }
    const std::vector<int> distance = distances(ordered, index, wanted);
    // Among equal distances the language that comes later in languages comes first.
    std::sort(scored.begin(), scored.end(), [&distance](const Scored &a, const Scored &b) {
        const int da = distance[size_t(a.model)];
        const int db = distance[size_t(b.model)];
        return da != db ? da < db : a.order > b.order;
    });

    if (scored.isEmpty() || qint64(distance[size_t(scored.front().model)]) >= qint64(ordered.keys.size()) * missingTrigramCost) {
        qCDebug(ORTHEL_CORE_LOG) << "No scores for" << text;
        return {};
    }
    QList<TrigramScore> result;
    result.reserve(scored.size());
    for (const Scored &entry : scored) {
        result.append({languages.at(entry.order), distance[size_t(entry.model)]});
    }
    return result;
}

qsizetype closeTrigramScores(const QList<TrigramScore> &scores, int maxResults, double gapLimit)
{
    if (scores.isEmpty()) {
        return 0;
    }
    qsizetype taken = 0;
    bool countOk = maxResults > 0;
    bool gapOk = gapLimit > 0;
    if (scores.size() > 1 && countOk && gapOk) {
        double sum = 0.0;
        for (qsizetype pair = 1;; ++pair) {
            ++taken;
            // A gap counts relative to the larger distance; 0 / 0 gives NaN and ends the walk.
            sum += double(scores.at(pair).distance - scores.at(pair - 1).distance) / double(scores.at(pair).distance);
            countOk = taken < maxResults;
            gapOk = sum < gapLimit;
            if (pair + 1 == scores.size() || !countOk || !gapOk) {
                break;
            }
        }
    }
    return countOk && gapOk ? taken + 1 : taken;
}

QStringList rankByTrigrams(const QString &text, const QStringList &languages, int maxResults, double gapLimit)
{
    const QList<TrigramScore> scores = scoreByTrigrams(text, languages);
    const qsizetype count = closeTrigramScores(scores, maxResults, gapLimit);
    QStringList result;
    result.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        result.append(scores.at(i).language);
    }
    return result;
}
}

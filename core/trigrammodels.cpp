// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "trigrammodels_p.h"

#include "logging.h"

#include <QDataStream>
#include <QFile>
#include <QList>
#include <QMultiMap>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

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

// A model with its trigrams packed as text trigrams are; the few that cannot be packed are
// looked up in the model itself, which the copy also keeps alive, so that a cached packing
// can tell by sharing whether the table still holds the model it was made from.
struct PackedModel
{
    explicit PackedModel(const TrigramModel &model)
        : source(model)
    {
        ranks.reserve(model.size());
        for (auto it = model.cbegin(); it != model.cend(); ++it) {
            if (it.key().size() == 3) {
                ranks.insert(pack(it.key().at(0).unicode(), it.key().at(1).unicode(), it.key().at(2).unicode()), it.value());
            }
        }
    }

    // -1 when absent; a stored rank of -1 counts as absent too.
    int rank(const RankedTrigrams &ranked, quint64 key) const
    {
        if (key & unpackedMark) {
            return source.value(ranked.text(key), -1);
        }
        return ranks.value(key, -1);
    }

    TrigramModel source;
    QHash<quint64, int> ranks;
};

int distance(const RankedTrigrams &ordered, const PackedModel &model)
{
    // Long texts with many unknown trigrams would overflow an int; the sum saturates instead.
    qint64 distance = 0;
    int index = -1;
    for (const quint64 key : ordered.keys) {
        const int rank = model.rank(ordered, key);
        if (rank == -1) {
            distance += trigramModelSize;
            continue;
        }
        ++index;
        // A damaged model may hold any rank; in int, index - INT_MIN would overflow.
        distance += std::abs(qint64(index) - rank);
        if (index == trigramModelSize - 1) {
            break;
        }
    }
    return int(std::min<qint64>(distance, std::numeric_limits<int>::max()));
}

// The packed form of each language's model, made when a ranking first meets the model and
// made again when the table holds another one (tests replace models; files are reloaded).
// Languages that share a model share its packing.
const PackedModel *packedModel(const QString &language, const TrigramModel &model)
{
    static QHash<QString, std::shared_ptr<const PackedModel>> packings;
    const auto cached = packings.constFind(language);
    if (cached != packings.cend() && (*cached)->source.isSharedWith(model)) {
        return cached->get();
    }
    std::shared_ptr<const PackedModel> packing;
    for (const std::shared_ptr<const PackedModel> &other : std::as_const(packings)) {
        if (other->source.isSharedWith(model)) {
            packing = other;
            break;
        }
    }
    if (!packing) {
        packing = std::make_shared<const PackedModel>(model);
    }
    packings.insert(language, packing);
    return packing.get();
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
    return distance(ranked, PackedModel(model));
}

QList<TrigramScore> scoreByTrigrams(const QString &text, const QStringList &languages)
{
    const RankedTrigrams ordered = rankTrigrams(text);
    const TrigramModels &models = trigramModels();

    // Among equal distances the language inserted last comes first. Locales of one language
    // share one model, whose distance is computed once.
    QMultiMap<int, QString> scores;
    QHash<const PackedModel *, int> distances;
    for (const QString &language : languages) {
        const auto model = models.constFind(language);
        if (model == models.cend()) {
            continue;
        }
        const PackedModel *packed = packedModel(language, *model);
        auto known = distances.constFind(packed);
        if (known == distances.cend()) {
            known = distances.insert(packed, distance(ordered, *packed));
        }
        scores.insert(*known, language);
    }

    if (scores.isEmpty() || qint64(scores.firstKey()) >= qint64(ordered.keys.size()) * trigramModelSize) {
        qCDebug(ORTHEL_CORE_LOG) << "No scores for" << text;
        return {};
    }
    QList<TrigramScore> result;
    result.reserve(scores.size());
    for (auto it = scores.cbegin(); it != scores.cend(); ++it) {
        result.append({it.value(), it.key()});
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

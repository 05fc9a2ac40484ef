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

template <typename Value> void readHash(QDataStream &stream, QHash<QString, Value> &hash);

void readValue(QDataStream &stream, TrigramModel &model)
{
    readHash(stream, model);
}

// The size is not trusted for reserving: a damaged file may announce billions of entries.
template <typename Value> void readHash(QDataStream &stream, QHash<QString, Value> &hash)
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
    if (text.size() < 3) {
        return {};
    }
    QHash<QString, int> counts;
    counts.reserve(text.size() - 2);
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        ++counts[text.mid(i, 3).toLower()];
    }

    QList<std::pair<QString, int>> kept;
    kept.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QString &trigram = it.key();
        // A space inside a run of spaces says nothing about the language.
        if (trigram.at(1).isSpace() && (trigram.front().isSpace() || trigram.back().isSpace())) {
            continue;
        }
        kept.append({trigram, it.value()});
    }
    // Equal counts are put in code-unit order, so that a text always ranks the same way.
    std::sort(kept.begin(), kept.end(),
        [](const std::pair<QString, int> &a, const std::pair<QString, int> &b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });

    QStringList result;
    result.reserve(kept.size());
    for (const auto &entry : std::as_const(kept)) {
        result.append(entry.first);
    }
    return result;
}

int trigramDistance(const QStringList &ordered, const TrigramModel &model)
{
    // Long texts with many unknown trigrams would overflow an int; the sum saturates instead.
    qint64 distance = 0;
    int index = -1;
    for (const QString &trigram : ordered) {
        const auto found = model.constFind(trigram);
        if (found == model.cend() || *found == -1) {
            distance += trigramModelSize;
            continue;
        }
        ++index;
        // A damaged model may hold any rank; in int, index - INT_MIN would overflow.
        distance += std::abs(qint64(index) - *found);
        if (index == trigramModelSize - 1) {
            break;
        }
    }
    return int(std::min<qint64>(distance, std::numeric_limits<int>::max()));
}

QStringList rankByTrigrams(const QString &text, const QStringList &languages, int maxResults, double gapLimit)
{
    const QStringList ordered = orderedTrigrams(text);
    const TrigramModels &models = trigramModels();

    // Among equal distances the language inserted last comes first.
    QMultiMap<int, QString> scores;
    for (const QString &language : languages) {
        const auto model = models.constFind(language);
        if (model != models.cend()) {
            scores.insert(trigramDistance(ordered, *model), language);
        }
    }

    if (scores.isEmpty() || qint64(scores.firstKey()) >= qint64(ordered.size()) * trigramModelSize) {
        qCDebug(ORTHEL_CORE_LOG) << "No scores for" << text;
        return {};
    }

    QStringList result;
    auto previous = scores.cbegin();
    QString last = previous.value();
    bool countOk = maxResults > 0;
    bool gapOk = gapLimit > 0;
    auto pair = std::next(previous);
    if (pair != scores.cend() && countOk && gapOk) {
        double sum = 0.0;
        int taken = 0;
        for (;;) {
            result.append(last);
            ++taken;
            // A gap counts relative to the larger distance; 0 / 0 gives NaN and ends the walk.
            sum += double(pair.key() - previous.key()) / double(pair.key());
            last = pair.value();
            countOk = taken < maxResults;
            gapOk = sum < gapLimit;
            const auto after = std::next(pair);
            if (after == scores.cend() || !countOk || !gapOk) {
                break;
            }
            previous = pair;
            pair = after;
        }
    }
    if (countOk && gapOk) {
        result.append(last);
    }
    return result;
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "trigrammodels_p.h"

#include "logging.h"
#include "wordmodels_p.h"

#include <QDataStream>
#include <QFile>
#include <QList>
#include <QtEndian>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Orthel
{
namespace
{
// The model file: a mark and a format version, the number of entries, then per entry a
// language name, its trigrams most frequent first and its words most frequent first, each
// trigram and word ended by a NUL (no trigram or word of text holds one), their code units
// encoded as UTF-8 encodes characters (see encodeUnits()), and each of the two lists
// compressed (qCompress()). About 2 bytes per Latin trigram, where a hash of strings in a
// data stream took 14. Version 1 had no words and nothing compressed.
constexpr quint32 fileMark = 0x4F54524D; // "OTRM"
constexpr quint32 fileVersion = 2;
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;
constexpr char trigramEnd = '\0';
constexpr int compressionLevel = 9;
// zlib expands no block by more than this; a damaged size must not allocate gigabytes.
constexpr qint64 largestExpansion = 1032;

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

// Each UTF-16 code unit encoded as UTF-8 encodes the character of that value, lone surrogates
// too: a trigram of a script outside the BMP holds half a pair, which UTF-8 would lose.
QByteArray encodeUnits(QStringView text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            bytes += char(unit);
        } else if (unit < 0x800) {
            bytes += char(0xC0 | unit >> 6);
            bytes += char(0x80 | (unit & 0x3F));
        } else {
            bytes += char(0xE0 | unit >> 12);
            bytes += char(0x80 | (unit >> 6 & 0x3F));
            bytes += char(0x80 | (unit & 0x3F));
        }
    }
    return bytes;
}

// Appends to @p units the code units encodeUnits() wrote; a byte that begins no whole
// sequence (only in a damaged file) becomes U+FFFD. Into a plain buffer: a load decodes some
// 900,000 trigrams and words, and appending to a QString one character at a time took half
// of its time.
void decodeUnits(QByteArrayView bytes, std::vector<char16_t> &units)
{
    const auto continuation = [&bytes](qsizetype i) {
        return i < bytes.size() && (uchar(bytes.at(i)) & 0xC0) == 0x80 ? char16_t(uchar(bytes.at(i)) & 0x3F) : char16_t(0xFFFF);
    };
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes.at(i));
        if (lead < 0x80) {
            units.push_back(char16_t(lead));
            i += 1;
        } else if ((lead & 0xE0) == 0xC0 && continuation(i + 1) != 0xFFFF) {
            units.push_back(char16_t((lead & 0x1F) << 6 | continuation(i + 1)));
            i += 2;
        } else if ((lead & 0xF0) == 0xE0 && continuation(i + 1) != 0xFFFF && continuation(i + 2) != 0xFFFF) {
            units.push_back(char16_t((lead & 0x0F) << 12 | continuation(i + 1) << 6 | continuation(i + 2)));
            i += 3;
        } else {
            units.push_back(QChar::ReplacementCharacter);
            i += 1;
        }
    }
}

// A model as read from the file: the language and its encoded trigrams and words in rank
// order, each ended by a NUL, so that nothing is allocated per trigram.
struct FileEntry
{
    QString language;
    QByteArray trigrams;
    QByteArray words;
};

// The list @p block holds, written by qCompress(); false when the block is damaged.
bool uncompress(const QByteArray &block, QByteArray &list)
{
    list.clear();
    if (block.isEmpty()) {
        return true;
    }
    if (block.size() < 4) {
        return false;
    }
    const qint64 size = qFromBigEndian<quint32>(block.constData());
    if (size == 0) {
        return block.size() == 4;
    }
    if (size > largestExpansion * block.size()) {
        return false;
    }
    list = qUncompress(block);
    return list.size() == size;
}

// The entries of the model file in @p stream; empty, with the stream not Ok, when the file
// is damaged. The count is not trusted for reserving: a damaged file may announce billions.
QList<FileEntry> readEntries(QDataStream &stream)
{
    stream.setVersion(streamVersion);
    quint32 mark = 0;
    quint32 version = 0;
    quint32 count = 0;
    stream >> mark >> version >> count;
    if (stream.status() == QDataStream::Ok && (mark != fileMark || version != fileVersion)) {
        stream.setStatus(QDataStream::ReadCorruptData);
    }
    QList<FileEntry> entries;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString language;
        QByteArray trigrams;
        QByteArray words;
        stream >> language >> trigrams >> words;
        FileEntry entry{language, {}, {}};
        if (stream.status() == QDataStream::Ok && !(uncompress(trigrams, entry.trigrams) && uncompress(words, entry.words))) {
            stream.setStatus(QDataStream::ReadCorruptData);
        }
        entries.append(entry);
    }
    if (stream.status() != QDataStream::Ok) {
        entries.clear();
    }
    return entries;
}

// Calls @p use with the encoded bytes of each trigram or word of @p bytes, in rank order;
// empty pieces (only in a damaged file) are skipped.
template<typename Use>
void forEachEncodedPiece(QByteArrayView bytes, Use use)
{
    for (qsizetype begin = 0; begin < bytes.size();) {
        qsizetype end = bytes.indexOf(trigramEnd, begin);
        if (end < 0) {
            end = bytes.size();
        }
        if (end > begin) {
            use(bytes.sliced(begin, end - begin));
        }
        begin = end + 1;
    }
}

// Calls @p use with each trigram or word of @p bytes and its rank.
template<typename Use>
void forEachPiece(QByteArrayView bytes, Use use)
{
    std::vector<char16_t> piece;
    int rank = 0;
    forEachEncodedPiece(bytes, [&piece, &rank, &use](QByteArrayView encoded) {
        piece.clear();
        decodeUnits(encoded, piece);
        use(QStringView(piece.data(), qsizetype(piece.size())), rank++);
    });
}

// The words of @p entries, by language, in the file's order (a word a damaged file repeats
// keeps its first rank in the index).
WordModels wordsOf(const QList<FileEntry> &entries)
{
    WordModels models;
    for (const FileEntry &entry : entries) {
        QStringList words;
        forEachPiece(entry.words, [&words](QStringView word, int) {
            words.append(word.toString());
        });
        models.insert(entry.language, words);
    }
    return models;
}

// The keys of the words of @p entries, by language, in the file's order.
WordKeys wordKeysOf(const QList<FileEntry> &entries)
{
    WordKeys keys;
    for (const FileEntry &entry : entries) {
        QList<quint64> &list = keys[entry.language];
        list.clear();
        forEachPiece(entry.words, [&list](QStringView word, int) {
            list.append(wordKey(word));
        });
    }
    return keys;
}

// Encodes @p pieces each ended by a NUL, compressed.
QByteArray encodePieces(const QStringList &pieces)
{
    QByteArray bytes;
    for (const QString &piece : pieces) {
        bytes += encodeUnits(piece) + trigramEnd;
    }
    return qCompress(bytes, compressionLevel);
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
    // Where each string stands in unpacked: a text may hold thousands of different ones (each
    // U+0130 with the characters around it), which a search of the list would make quadratic.
    QHash<QString, qsizetype> indexOfUnpacked;

    quint64 keyOf(const QString &trigram)
    {
        if (trigram.size() == 3) {
            return pack(trigram.at(0).unicode(), trigram.at(1).unicode(), trigram.at(2).unicode());
        }
        auto found = indexOfUnpacked.constFind(trigram);
        if (found == indexOfUnpacked.cend()) {
            found = indexOfUnpacked.insert(trigram, unpacked.size());
            unpacked.append(trigram);
        }
        return unpackedMark | quint64(*found);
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

    TrigramIndex() = default;

    explicit TrigramIndex(const TrigramModels &models)
    {
        QList<TrigramModel> distinct;
        size_t size = 0;
        for (const TrigramModel &model : models) {
            size += size_t(model.size());
        }
        m_packedEntries.reserve(size);
        for (auto language = models.cbegin(); language != models.cend(); ++language) {
            const auto same = std::find_if(distinct.cbegin(), distinct.cend(), [&language](const TrigramModel &model) {
                return model.isSharedWith(*language);
            });
            m_modelOfLanguage.insert(language.key(), int(same - distinct.cbegin()));
            if (same != distinct.cend()) {
                continue;
            }
            for (auto it = language->cbegin(); it != language->cend(); ++it) {
                // A stored rank of -1 counts as absent.
                if (it.value() != -1) {
                    add(it.key(), int(distinct.size()), it.value());
                }
            }
            distinct.append(*language);
        }
        finish(int(distinct.size()));
    }

    // Every locale of a language carries the same model; equal models share one number.
    explicit TrigramIndex(const QList<FileEntry> &entries)
    {
        qsizetype size = 0;
        for (const FileEntry &entry : entries) {
            size += entry.trigrams.count(trigramEnd);
        }
        m_packedEntries.reserve(size_t(size));
        QHash<QByteArray, int> modelOfTrigrams;
        for (const FileEntry &entry : entries) {
            const auto known = modelOfTrigrams.constFind(entry.trigrams);
            if (known != modelOfTrigrams.cend()) {
                m_modelOfLanguage.insert(entry.language, *known);
                continue;
            }
            const int model = int(modelOfTrigrams.size());
            modelOfTrigrams.insert(entry.trigrams, model);
            m_modelOfLanguage.insert(entry.language, model);
            forEachPiece(entry.trigrams, [this, model](QStringView trigram, int rank) {
                add(trigram, model, rank);
            });
        }
        finish(int(modelOfTrigrams.size()));
    }

    int modelCount() const
    {
        return m_modelCount;
    }

    const QHash<QString, int> &modelOfLanguage() const
    {
        return m_modelOfLanguage;
    }

    /// The postings of the trigram @p key of @p ranked.
    Postings postingsOf(const RankedTrigrams &ranked, quint64 key) const
    {
        Range range;
        if (key & unpackedMark) {
            range = m_unpacked.value(ranked.text(key));
        } else {
            const auto found = std::lower_bound(m_keys.cbegin(), m_keys.cend(), key);
            if (found != m_keys.cend() && *found == key) {
                const size_t at = size_t(found - m_keys.cbegin());
                range = {at == 0 ? 0 : m_ends[at - 1], m_ends[at]};
            }
        }
        return {m_postings.data() + range.first, m_postings.data() + range.second};
    }

    /// The models as hashes of trigram to rank, under their languages.
    TrigramModels table() const
    {
        QList<TrigramModel> models(m_modelCount);
        const auto addTo = [this, &models](const QString &trigram, Range range) {
            for (int i = range.first; i < range.second; ++i) {
                models[m_postings[size_t(i)].model].insert(trigram, m_postings[size_t(i)].rank);
            }
        };
        RankedTrigrams packing;
        for (size_t at = 0; at < m_keys.size(); ++at) {
            addTo(packing.text(m_keys[at]), {at == 0 ? 0 : m_ends[at - 1], m_ends[at]});
        }
        for (auto it = m_unpacked.cbegin(); it != m_unpacked.cend(); ++it) {
            addTo(it.key(), it.value());
        }
        TrigramModels table;
        for (auto it = m_modelOfLanguage.cbegin(); it != m_modelOfLanguage.cend(); ++it) {
            table.insert(it.key(), models.at(it.value()));
        }
        return table;
    }

private:
    // Where a trigram's postings begin and end in m_postings.
    using Range = std::pair<int, int>;

    void add(QStringView trigram, int model, int rank)
    {
        if (trigram.size() == 3) {
            m_packedEntries.push_back({pack(trigram.at(0).unicode(), trigram.at(1).unicode(), trigram.at(2).unicode()), {model, rank}});
        } else {
            m_unpackedEntries.push_back({trigram.toString(), {model, rank}});
        }
    }

    void finish(int modelCount)
    {
        m_modelCount = modelCount;
        m_postings.reserve(m_packedEntries.size() + m_unpackedEntries.size());
        // The packed trigrams' postings come first, one range after the other.
        addPostings(m_packedEntries, [this](quint64 key, Range range) {
            m_keys.push_back(key);
            m_ends.push_back(range.second);
        });
        addPostings(m_unpackedEntries, [this](const QString &key, Range range) {
            m_unpacked.insert(key, range);
        });
        m_postings.shrink_to_fit();
        m_keys.shrink_to_fit();
        m_ends.shrink_to_fit();
    }

    // Groups @p entries by trigram into m_postings and tells @p store each trigram's range; a
    // trigram a damaged file repeats in one model keeps its first, smallest rank, as a hash would.
    template<typename Key, typename Store>
    void addPostings(std::vector<std::pair<Key, Posting>> &entries, Store store)
    {
        std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
            if (a.first != b.first) {
                return a.first < b.first;
            }
            return a.second.model != b.second.model ? a.second.model < b.second.model : a.second.rank < b.second.rank;
        });
        for (size_t i = 0; i < entries.size();) {
            const int begin = int(m_postings.size());
            const Key key = entries[i].first;
            for (; i < entries.size() && entries[i].first == key; ++i) {
                if (int(m_postings.size()) == begin || m_postings.back().model != entries[i].second.model) {
                    m_postings.push_back(entries[i].second);
                }
            }
            store(key, Range{begin, int(m_postings.size())});
        }
        entries.clear();
        entries.shrink_to_fit();
    }

    QHash<QString, int> m_modelOfLanguage;
    // The packed trigrams, sorted, and where each one's postings end.
    std::vector<quint64> m_keys;
    std::vector<int> m_ends;
    QHash<QString, Range> m_unpacked;
    std::vector<Posting> m_postings;
    int m_modelCount = 0;
    // Collected while the index is made; emptied when it is finished.
    std::vector<std::pair<quint64, Posting>> m_packedEntries;
    std::vector<std::pair<QString, Posting>> m_unpackedEntries;
};

// The cost table of the word models serves the trigrams too: a full model's ranks are within it.
static_assert(trigramModelSize <= wordModelSize);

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
    const std::vector<int> &costs = rankCosts();
    for (qsizetype position = 0; position < ordered.keys.size(); ++position) {
        for (const TrigramIndex::Posting &posting : index.postingsOf(ordered, ordered.keys.at(position))) {
            Tally &tally = tallies[size_t(posting.model)];
            if (!wanted[size_t(posting.model)] || tally.stoppedAt >= 0) {
                continue;
            }
            tally.distance += posting.rank >= 0 && posting.rank < trigramModelSize ? costs[size_t(posting.rank)] : trigramCost(posting.rank);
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

// The process-wide models.
TrigramIndex &trigramIndex()
{
    static TrigramIndex index;
    return index;
}
}

int trigramCost(int rank)
{
    if (rank < 0) {
        return missingTrigramCost;
    }
    if (rank < trigramModelSize) {
        return rankCosts()[size_t(rank)];
    }
    return int(std::min<double>(std::round(1000 * std::log1p(double(rank))), missingTrigramCost));
}

bool hasTrigramModels()
{
    return trigramIndex().modelCount() > 0;
}

bool hasTrigramModel(const QString &language)
{
    return trigramIndex().modelOfLanguage().contains(language);
}

QStringList trigramModelLanguages()
{
    return trigramIndex().modelOfLanguage().keys();
}

TrigramModels trigramModelTable()
{
    return trigramIndex().table();
}

void setTrigramModels(const TrigramModels &models, const WordModels &words)
{
    trigramIndex() = TrigramIndex(models);
    setWordModels(words);
}

void writeTrigramModels(QDataStream &stream, const QMap<QString, QStringList> &rankings, const QMap<QString, QStringList> &words)
{
    stream.setVersion(streamVersion);
    stream << fileMark << fileVersion << quint32(rankings.size());
    for (auto it = rankings.cbegin(); it != rankings.cend(); ++it) {
        stream << it.key() << encodePieces(*it) << encodePieces(words.value(it.key()));
    }
}

void readTrigramModels(QDataStream &stream, TrigramModels &models, WordModels *words)
{
    models.clear();
    const QList<FileEntry> entries = readEntries(stream);
    if (words) {
        *words = wordsOf(entries);
    }
    for (const FileEntry &entry : entries) {
        TrigramModel model;
        forEachPiece(entry.trigrams, [&model](QStringView trigram, int rank) {
            const QString key = trigram.toString();
            if (!model.contains(key)) {
                model.insert(key, rank);
            }
        });
        models.insert(entry.language, model);
    }
}

void setTrigramModelFile(const QString &path)
{
    modelFileOverride() = path;
    trigramIndex() = TrigramIndex();
    setWordModels({});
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
    QDataStream stream(&file);
    const QList<FileEntry> entries = readEntries(stream);
    trigramIndex() = TrigramIndex(entries);
    setWordModelKeys(wordKeysOf(entries));

    QSet<QString> missing = scriptLanguages;
    for (const FileEntry &entry : entries) {
        // Counted without decoding: the index decoded each model once already.
        int size = 0;
        forEachEncodedPiece(entry.trigrams, [&size](QByteArrayView) {
            ++size;
        });
        if (size < minimumTrigramModelSize) {
            qCWarning(ORTHEL_CORE_LOG) << entry.language << "is has only" << size << "trigrams, expected" << minimumTrigramModelSize;
        }
        missing.remove(entry.language);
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
    const RankedTrigrams ordered = rankTrigrams(QLatin1Char(' ') + text + QLatin1Char(' '));
    const TrigramIndex &index = trigramIndex();

    struct Scored
    {
        int model;
        qsizetype order;
    };
    QVarLengthArray<Scored, 256> scored;
    std::vector<bool> wanted(size_t(index.modelCount()), false);
    for (qsizetype order = 0; order < languages.size(); ++order) {
        const int model = index.modelOfLanguage().value(languages.at(order), -1);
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

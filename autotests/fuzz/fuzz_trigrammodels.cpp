// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The trigram model reader on arbitrary bytes as the model file, and the ranking of
// texts against whatever models it accepted (trigrams, words and names of any text).

#include "fuzzinput.h"
#include "quietlog.h"

#include "trigrammodels_p.h"

#include <QDataStream>
#include <QTemporaryDir>

using namespace Orthel;

namespace
{
QTemporaryDir *workDirectory()
{
    static QTemporaryDir dir;
    return &dir;
}

// The index holds each word the reader read at its first place in its language.
void checkWords(const WordModels &words)
{
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        for (qsizetype rank = 0; rank < it->size() && rank < wordModelSize; ++rank) {
            FUZZ_CHECK(wordRank(it.key(), it->at(rank)) == it->indexOf(it->at(rank)));
        }
    }
}

void rank(const TrigramModels &models, const QString &text)
{
    const QStringList languages = models.keys();
    const QList<int> excess = excessWordCosts(distinctModelWords(text), languages);
    FUZZ_CHECK(excess.size() == languages.size());
    for (const int cost : excess) {
        FUZZ_CHECK(cost >= 0);
    }
    const QStringList ordered = orderedTrigrams(text);
    for (const TrigramModel &model : models) {
        FUZZ_CHECK(trigramDistance(ordered, model) >= 0);
    }
    const QStringList ranked = rankByTrigrams(text, languages, 5, 0.1);
    FUZZ_CHECK(ranked.size() <= 5);
    for (const QString &language : ranked) {
        FUZZ_CHECK(models.contains(language));
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    discardMessages();
    FUZZ_CHECK(workDirectory()->isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    const QString text = input.utf16(64);
    const QByteArray file = input.rest();

    // Through the loader's own path (the test hook), now and then: a file per input is slow.
    if (flags & 0x80) {
        const QString path = workDirectory()->filePath(QStringLiteral("trigrams.map"));
        QFile out(path);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file) == file.size());
        out.close();
        setTrigramModelFile(path);
        loadTrigramModels({QStringLiteral("en_US"), QStringLiteral("de_DE")});
        // The guesser's index holds what the reader reads.
        const TrigramModels loaded = trigramModelTable();
        QDataStream stream(file);
        TrigramModels read;
        WordModels words;
        readTrigramModels(stream, read, &words);
        FUZZ_CHECK(loaded == read);
        FUZZ_CHECK(hasTrigramModels() == !loaded.isEmpty());
        FUZZ_CHECK(hasWordModels() == !words.isEmpty());
        checkWords(words);
        rank(loaded, text);
        setTrigramModelFile(QString());
        return 0;
    }

    QDataStream stream(file);
    TrigramModels models{{QStringLiteral("stale"), TrigramModel{{QStringLiteral("abc"), 0}}}};
    WordModels words{{QStringLiteral("stale"), {QStringLiteral("word")}}};
    readTrigramModels(stream, models, &words);
    // A damaged file leaves nothing behind, not a half-read table.
    if (stream.status() != QDataStream::Ok) {
        FUZZ_CHECK(models.isEmpty());
        FUZZ_CHECK(words.isEmpty());
    }
    setTrigramModels(models, words);
    checkWords(words);
    rank(models, text);
    // Texts made of the models' own trigrams share something with them and reach the gap walk.
    QString known = text;
    for (const TrigramModel &model : std::as_const(models)) {
        for (auto it = model.cbegin(); it != model.cend() && known.size() < 4096; ++it) {
            known += it.key();
        }
    }
    for (const QStringList &list : std::as_const(words)) {
        known += QLatin1Char(' ') + list.mid(0, 64).join(QLatin1Char(' '));
    }
    rank(models, known);
    setTrigramModels({});
    return 0;
}

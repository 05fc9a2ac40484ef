// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "heldoutsentences.h"

#include "gettextcorpus.h"
#include "sentencetokenizer.h"

#include <QElapsedTimer>

#include <algorithm>

namespace HeldOutSentences
{
namespace
{
// Collects sentences from gettext messages, cuts them with the tokenizer and sorts them by length
// in byLength(); rate() then times a callback over one such list and keeps the fastest round.
constexpr int Rounds = 3;
}

const char *const bucketNames[3] = {"<40", "40-120", ">120"};

std::array<QStringList, 3> byLength(int perLanguage)
{
    // The flag is passed on as the originals argument: the German catalogs are read twice, once
    // with it for the English sentences and once without it for the German ones.
    const std::array<std::pair<const char *, bool>, 6> catalogs{{{"de", true}, {"de", false}, {"fr", false}, {"es", false}, {"it", false}, {"pt", false}}};
    std::array<QStringList, 3> buckets;
    for (const auto &[catalog, originals] : catalogs) {
        // Collected per language, so that the limit applies to each language and a large catalog
        // cannot crowd out the others.
        std::array<QStringList, 3> own;
        for (const QString &message : GettextCorpus::messages(QString::fromLatin1(catalog), originals)) {
            Orthel::SentenceTokenizer sentences(message);
            while (sentences.hasNext()) {
                const Orthel::Token sentence = sentences.next();
                // Both limits belong to the middle bucket: 39 goes to 0, 40 and 120 to 1, 121 to
                // 2.
                const int bucket = sentence.length() < 40 ? 0 : sentence.length() <= 120 ? 1 : 2;
                own[bucket].append(sentence.toString());
            }
        }
        for (int i = 0; i < 3; ++i) {
            buckets[i] += GettextCorpus::spread(own[i], perLanguage);
        }
    }
    return buckets;
}

double rate(const QStringList &sentences, const std::function<qint64(const QString &)> &perSentence, qint64 &sink)
{
    qint64 best = -1;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &sentence : sentences) {
            sink += perSentence(sentence);
        }
        const qint64 elapsed = timer.nsecsElapsed();
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return double(sentences.size()) * 1e9 / double(std::max<qint64>(best, 1));
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// Scores sentences against every Latin-script trigram model, as the language guesser does for
// each sentence, and prints sentences per second for sentences of under 40, 40 to 120 and over
// 120 code units, next to a baseline measured in the same run on the same sentences: ranking
// their trigrams alone. The sentences are the prose messages of the installed gettext catalogs
// that the trigram generator does not train on. Ends with whether all sentences together reach
// the target of 20,000 scorings per second, a quarter of the guesser's time at its own target
// of 5,000 sentences per second. Usage: bench_trigrammodels
#include "trigrammodels_p.h"

#include "gettextcorpus.h"
#include "sentencetokenizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <functional>

using namespace Orthel;

namespace
{
constexpr int Rounds = 3;
constexpr int PerLanguageAndBucket = 100;
constexpr double targetRate = 20000;

// The best of a few rounds, in sentences per second; @p sink keeps the work observable.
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    const std::array<std::pair<const char *, bool>, 6> catalogs{{{"de", true}, {"de", false}, {"fr", false}, {"es", false}, {"it", false}, {"pt", false}}};
    std::array<QStringList, 3> buckets;
    for (const auto &[catalog, originals] : catalogs) {
        std::array<QStringList, 3> own;
        for (const QString &message : GettextCorpus::messages(QString::fromLatin1(catalog), originals)) {
            SentenceTokenizer sentences(message);
            while (sentences.hasNext()) {
                const Token sentence = sentences.next();
                own[sentence.length() < 40 ? 0 : sentence.length() <= 120 ? 1 : 2].append(sentence.toString());
            }
        }
        for (int i = 0; i < 3; ++i) {
            buckets[i] += GettextCorpus::spread(own[i], PerLanguageAndBucket);
        }
    }

    loadTrigramModels({});
    QStringList latin;
    for (auto it = trigramModels().cbegin(); it != trigramModels().cend(); ++it) {
        if (it.key().endsWith(QLatin1String("_Latn"))) {
            latin.append(it.key());
        }
    }
    latin.sort();
    out << "models: " << trigramModels().size() << ", of them Latin: " << latin.size() << ", trigrams per model: " << trigramModelSize << Qt::endl;
    // The first scoring prepares the models.
    scoreByTrigrams(QStringLiteral("Warm-up."), latin);

    qint64 sink = 0;
    const char *const names[] = {"<40", "40-120", ">120"};
    double seconds = 0;
    qsizetype sentences = 0;
    for (int i = 0; i < 3; ++i) {
        const double scorings = rate(
            buckets[i],
            [&latin](const QString &sentence) {
                return qint64(scoreByTrigrams(sentence, latin).size());
            },
            sink);
        const double rankings = rate(
            buckets[i],
            [](const QString &sentence) {
                return qint64(orderedTrigrams(sentence).size());
            },
            sink);
        seconds += double(buckets[i].size()) / scorings;
        sentences += buckets[i].size();
        out << names[i] << ": " << buckets[i].size() << " sentences, " << qRound64(scorings) << " scorings/s, baseline trigram ranking " << qRound64(rankings)
            << " sentences/s, ratio " << QString::number(scorings / rankings, 'f', 4) << Qt::endl;
    }
    const double overall = double(sentences) / seconds;
    out << "all: " << qRound64(overall) << " scorings/s" << Qt::endl;
    out << "target " << qRound64(targetRate) << " scorings/s: " << (overall >= targetRate ? "met" : "not met") << Qt::endl;
    out << "(checksum " << sink << ")" << Qt::endl;
    return 0;
}

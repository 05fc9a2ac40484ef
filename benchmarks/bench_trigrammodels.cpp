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

#include "heldoutsentences.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Orthel;

namespace
{
constexpr int PerLanguageAndBucket = 100;
constexpr double targetRate = 20000;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    const std::array<QStringList, 3> buckets = HeldOutSentences::byLength(PerLanguageAndBucket);

    loadTrigramModels({});
    QStringList latin;
    const QStringList languages = trigramModelLanguages();
    for (const QString &language : languages) {
        if (language.endsWith(QLatin1String("_Latn"))) {
            latin.append(language);
        }
    }
    latin.sort();
    out << "models: " << languages.size() << ", of them Latin: " << latin.size() << ", trigrams per model: " << trigramModelSize << Qt::endl;
    // The first scoring prepares the models.
    scoreByTrigrams(QStringLiteral("Warm-up."), latin);

    qint64 sink = 0;
    double seconds = 0;
    qsizetype sentences = 0;
    for (int i = 0; i < 3; ++i) {
        const double scorings = HeldOutSentences::rate(
            buckets[i],
            [&latin](const QString &sentence) {
                return qint64(scoreByTrigrams(sentence, latin).size());
            },
            sink);
        const double rankings = HeldOutSentences::rate(
            buckets[i],
            [](const QString &sentence) {
                return qint64(orderedTrigrams(sentence).size());
            },
            sink);
        seconds += double(buckets[i].size()) / scorings;
        sentences += buckets[i].size();
        out << HeldOutSentences::bucketNames[i] << ": " << buckets[i].size() << " sentences, " << qRound64(scorings) << " scorings/s, baseline trigram ranking "
            << qRound64(rankings) << " sentences/s, ratio " << QString::number(scorings / rankings, 'f', 4) << Qt::endl;
    }
    const double overall = double(sentences) / seconds;
    out << "all: " << qRound64(overall) << " scorings/s" << Qt::endl;
    out << "target " << qRound64(targetRate) << " scorings/s: " << (overall >= targetRate ? "met" : "not met") << Qt::endl;
    out << "(checksum " << sink << ")" << Qt::endl;
    return 0;
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// Identifies the language of sentences with a language filter over a sentence tokenizer and
// prints identifications per second for sentences of under 40, 40 to 120 and over 120 code
// units, next to a baseline measured in the same run on the same sentences: walking their
// words with a word tokenizer. The sentences are the prose messages of the installed gettext
// catalogs that the trigram generator does not train on (English, German, French, Spanish,
// Italian, Portuguese); with the Hunspell backend and its dictionaries installed the
// dictionary vote takes part. Ends with the peak memory and whether all sentences together
// reach the target of 5,000 identifications per second. Usage: bench_languagefilter
#include "languagefilter.h"
#include "loader.h"
#include "sentencetokenizer.h"
#include "wordtokenizer.h"

#include "heldoutsentences.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace Orthel;

namespace
{
constexpr double targetRate = 5000;

// The peak resident memory of the process in MiB, from /proc; 0 where there is none.
double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return 0;
}
constexpr int PerLanguageAndBucket = 100;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    const std::array<QStringList, 3> buckets = HeldOutSentences::byLength(PerLanguageAndBucket);
    out << "dictionaries: " << Loader::openLoader()->languages().size() << Qt::endl;

    LanguageFilter filter(new SentenceTokenizer);
    // The first identification builds the process-wide tables and reads the models.
    filter.setBuffer(QStringLiteral("Warm-up."));
    filter.next();
    filter.language();

    qint64 sink = 0;
    double seconds = 0;
    qsizetype sentences = 0;
    for (int i = 0; i < 3; ++i) {
        const double identifications = HeldOutSentences::rate(
            buckets[i],
            [&filter](const QString &sentence) {
                filter.setBuffer(sentence);
                filter.next();
                return qint64(filter.language().size());
            },
            sink);
        const double walks = HeldOutSentences::rate(
            buckets[i],
            [](const QString &sentence) {
                WordTokenizer words(sentence);
                qint64 count = 0;
                while (words.hasNext()) {
                    words.next();
                    count += words.isSpellcheckable() ? 1 : 0;
                }
                return count;
            },
            sink);
        seconds += double(buckets[i].size()) / identifications;
        sentences += buckets[i].size();
        out << HeldOutSentences::bucketNames[i] << ": " << buckets[i].size() << " sentences, " << qRound64(identifications)
            << " identifications/s, baseline word walk " << qRound64(walks) << " sentences/s, ratio " << QString::number(identifications / walks, 'f', 4)
            << Qt::endl;
    }
    const double overall = double(sentences) / seconds;
    out << "all: " << qRound64(overall) << " identifications/s, peak memory " << qRound64(peakMemoryMiB()) << " MiB" << Qt::endl;
    out << "target " << qRound64(targetRate) << " identifications/s: " << (overall >= targetRate ? "met" : "not met") << Qt::endl;
    out << "(checksum " << sink << ")" << Qt::endl;
    return 0;
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// Walks a large text word by word and sentence by sentence with the tokenizers and,
// in the same run, with a bare QTextBoundaryFinder, and prints both throughputs and
// their ratio. Usage: bench_tokenizers [UTF-8 text file]; without a file a text of
// about 4 M code units is generated.
#include "sentencetokenizer.h"
#include "wordtokenizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextStream>

#include <algorithm>
#include <cstdint>
#include <functional>

using namespace Orthel;

namespace
{
// Times pairs of passes over one text held in memory. main() reads or generates the text, wraps
// each pass in a callback for throughput(), and gives report() the tokenizer's rate together with
// the baseline's. The passes return a count or a length, which throughput() adds to one shared
// sink; printing it at the end keeps the compiler from dropping the work. Both sides of a
// comparison get the same text and are divided by its full size, so their rates compare directly.
constexpr int Rounds = 3;

// Deterministic mixed prose: Latin words with accents, some Greek and Cyrillic,
// numbers, e-mail addresses and URLs, sentences of varying length.
QString generatedText(int size)
{
    const QStringList words = QStringLiteral("the spelling checker walks über déjà naïve Straße λόγος слово can't 3rd 2026 NASA a sentence boundary "
                                             "segmentation e.g. mail@example.org https://example.org/path quick brown fox jumps")
                                  .split(QLatin1Char(' '));
    const QStringList endings = {QStringLiteral(". "), QStringLiteral("? "), QStringLiteral("! "), QStringLiteral(".\n")};
    QString text;
    text.reserve(size + 64);
    // The fixed seed yields the same text in every run, so results of different runs stay
    // comparable.
    std::uint32_t state = 12345;
    auto random = [&state](std::uint32_t bound) {
        // Unsigned overflow wraps, which makes this a linear congruential generator modulo 2^32.
        // Its low bits repeat after short periods, so the result is taken from the upper 24 bits.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    // Sentences of 4 to 19 words are added whole, so the text can end somewhat past size.
    while (text.size() < size) {
        const std::uint32_t length = 4 + random(16);
        for (std::uint32_t i = 0; i < length; ++i) {
            if (i > 0) {
                text += random(8) == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
            }
            text += words.at(int(random(std::uint32_t(words.size()))));
        }
        text += endings.at(int(random(std::uint32_t(endings.size()))));
    }
    return text;
}

// The best of a few rounds, in code units per second; @p sink keeps the work observable.
double throughput(const QString &text, const std::function<qint64()> &pass, qint64 &sink)
{
    // -1 means that no round has finished. The shortest time counts, since other load on the
    // machine lengthens a round.
    qint64 best = -1;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        sink += pass();
        const qint64 elapsed = timer.nsecsElapsed();
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    // The minimum of 1 ns prevents a division by zero when a pass is too short to measure. For
    // 4,000,000 code units in 0.1 s this gives 4e6 * 1e9 / 1e8, or 40 million per second.
    return double(text.size()) * 1e9 / double(std::max<qint64>(best, 1));
}

qint64 finderPass(QTextBoundaryFinder::BoundaryType type, const QString &text)
{
    QTextBoundaryFinder finder(type, text);
    qint64 items = 0;
    while (finder.toNextBoundary() >= 0) {
        // "Hello world" has word boundaries at 5, 6 and 11, but items end at 5 and 11, so the
        // space is not counted and the result is 2.
        items += finder.boundaryReasons().testFlag(QTextBoundaryFinder::EndOfItem) ? 1 : 0;
    }
    return items;
}

qint64 wordPass(const QString &text)
{
    WordTokenizer words(text);
    qint64 checkable = 0;
    while (words.hasNext()) {
        // next() has to run before isSpellcheckable(), which is about the word just returned; &&
        // guarantees that order.
        checkable += words.next().length() > 0 && words.isSpellcheckable() ? 1 : 0;
    }
    return checkable;
}

qint64 sentencePass(const QString &text)
{
    SentenceTokenizer sentences(text);
    qint64 length = 0;
    while (sentences.hasNext()) {
        length += sentences.next().length();
    }
    return length;
}

// What the background checker does: sentences, then the words of each sentence.
qint64 checkerPass(const QString &text)
{
    SentenceTokenizer sentences(text);
    WordTokenizer words;
    qint64 checkable = 0;
    while (sentences.hasNext()) {
        // One word tokenizer is reused and starts over on each sentence.
        words.setBuffer(sentences.next().toString());
        while (words.hasNext()) {
            words.next();
            checkable += words.isSpellcheckable() ? 1 : 0;
        }
    }
    return checkable;
}

// The counterpart of checkerPass(): it also copies each sentence into a string of its own before
// looking for words, so both sides pay for that step.
qint64 finderCheckerPass(const QString &text)
{
    QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, text);
    qint64 items = 0;
    qsizetype start = 0;
    for (qsizetype end = sentences.toNextBoundary(); end >= 0; end = sentences.toNextBoundary()) {
        items += finderPass(QTextBoundaryFinder::Word, text.mid(start, end - start));
        start = end;
    }
    return items;
}

void report(QTextStream &out, const char *name, double ours, double baseline)
{
    // A ratio above 1 means the tokenizer is faster: 60 against 40 M code units/s prints 1.50.
    out << "bench_tokenizers: " << name << ": tokenizer " << QString::number(ours / 1e6, 'f', 1) << " M code units/s, QTextBoundaryFinder "
        << QString::number(baseline / 1e6, 'f', 1) << " M code units/s, ratio " << QString::number(ours / baseline, 'f', 2) << '\n';
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QString text;
    const QStringList args = app.arguments();
    if (args.size() > 1) {
        QFile file(args.at(1));
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "bench_tokenizers: cannot read " << args.at(1) << '\n';
            return 1;
        }
        text = QString::fromUtf8(file.readAll());
    } else {
        text = generatedText(4 * 1024 * 1024);
    }
    out << "bench_tokenizers: " << text.size() << " code units, best of " << Rounds << " rounds\n";
    // Shows the heading before the long passes start.
    out.flush();

    qint64 sink = 0;
    const double finderWords = throughput(
        text,
        [&] {
            return finderPass(QTextBoundaryFinder::Word, text);
        },
        sink);
    const double words = throughput(
        text,
        [&] {
            return wordPass(text);
        },
        sink);
    report(out, "words", words, finderWords);
    const double finderSentences = throughput(
        text,
        [&] {
            return finderPass(QTextBoundaryFinder::Sentence, text);
        },
        sink);
    const double sentences = throughput(
        text,
        [&] {
            return sentencePass(text);
        },
        sink);
    report(out, "sentences", sentences, finderSentences);
    const double finderChecker = throughput(
        text,
        [&] {
            return finderCheckerPass(text);
        },
        sink);
    const double checker = throughput(
        text,
        [&] {
            return checkerPass(text);
        },
        sink);
    report(out, "sentences then words", checker, finderChecker);
    out << "bench_tokenizers: (checksum " << sink << ")\n";
    return 0;
}

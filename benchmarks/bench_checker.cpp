// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// Checks one large English text three ways in the same run and prints the words per
// second of each and their ratios to the floor:
//   checker        BackgroundChecker with the Hunspell backend, language detection off;
//   detecting      the same with detection on (all installed dictionaries take part);
//   floor          QTextBoundaryFinder words handed straight to Hunspell.
// Usage: bench_checker [TEXT_FILE [DICTIONARY_DIR]]; the text comes from make-corpus.sh
// (default: corpus-en.txt beside the program, where bench-checker.sh puts it; without it
// the benchmark says so and is skipped), the en_US dictionary from DICTIONARY_DIR (default
// /usr/share/hunspell). The Hunspell backend is found through QT_PLUGIN_PATH, as any
// application finds it.
#include "backgroundchecker.h"
#include "loader.h"
#include "settingsimpl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringEncoder>
#include <QTextBoundaryFinder>

#include <hunspell.hxx>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
constexpr int Rounds = 3;

struct Pass
{
    qint64 words = 0;
    qint64 misspelled = 0;
};

// The least a checker has to do: find the words and ask the engine about each.
Pass floorPass(const QString &text, Hunspell &engine)
{
    Pass pass;
    QStringEncoder encoder(QStringEncoder::Utf8);
    std::string word;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        if (finder.boundaryReasons().testFlag(QTextBoundaryFinder::EndOfItem) && text.at(start).isLetter()) {
            const QStringView view = QStringView(text).mid(start, end - start);
            word.resize(size_t(encoder.requiredSpace(view.size())));
            char *last = encoder.appendToBuffer(word.data(), view);
            word.resize(size_t(last - word.data()));
            ++pass.words;
            pass.misspelled += engine.spell(word) ? 0 : 1;
        }
        start = end;
    }
    return pass;
}

Pass checkerPass(const QString &text)
{
    Pass pass;
    Orthel::BackgroundChecker checker(Orthel::Speller(QStringLiteral("en_US")));
    QEventLoop loop;
    QObject::connect(&checker, &Orthel::BackgroundChecker::misspelling, &checker, [&] {
        ++pass.misspelled;
        checker.continueChecking();
    });
    QObject::connect(&checker, &Orthel::BackgroundChecker::done, &loop, &QEventLoop::quit);
    checker.setText(text);
    loop.exec();
    return pass;
}

template<typename Run>
double bestSeconds(Run run, Pass &result)
{
    double best = -1;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        result = run();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        best = best < 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

void report(const char *name, qint64 words, double seconds, qint64 misspelled, double floorSeconds)
{
    std::printf("bench_checker: %-10s %9.0f words/s  %6lld misspelled  ratio %.2f of the floor\n", name, double(words) / seconds, qlonglong(misspelled),
        floorSeconds / seconds);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString corpus = arguments.size() > 1 ? arguments.at(1) : QCoreApplication::applicationDirPath() + QStringLiteral("/corpus-en.txt");
    if (arguments.size() < 2 && !QFile::exists(corpus)) {
        std::printf("bench_checker: skipped, no %s (benchmarks/bench-checker.sh builds it)\n", qPrintable(corpus));
        return 0;
    }
    QFile file(corpus);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_checker: cannot read %s\n", qPrintable(corpus));
        return 2;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QString dictionaries = arguments.size() > 2 ? arguments.at(2) : QStringLiteral("/usr/share/hunspell");

    Orthel::Loader *loader = Orthel::Loader::openLoader();
    if (!loader->languages().contains(QStringLiteral("en_US"))) {
        std::fprintf(stderr, "bench_checker: no backend serves en_US (QT_PLUGIN_PATH=<build>/plugins?)\n");
        return 2;
    }
    Hunspell engine(
        QFile::encodeName(dictionaries + QStringLiteral("/en_US.aff")).constData(), QFile::encodeName(dictionaries + QStringLiteral("/en_US.dic")).constData());

    Pass floor;
    const double floorSeconds = bestSeconds(
        [&] {
            return floorPass(text, engine);
        },
        floor);
    std::printf("bench_checker: %lld code units, %lld words, best of %d rounds; dictionaries: %s\n", qlonglong(text.size()), qlonglong(floor.words), Rounds,
        qPrintable(loader->languages().join(QLatin1Char(' '))));
    report("floor", floor.words, floorSeconds, floor.misspelled, floorSeconds);

    // The configuration of this process only; nothing is saved.
    loader->settings()->setDefaultLanguage(QStringLiteral("en_US"));
    loader->settings()->setAutodetectLanguage(false);
    Pass plain;
    const double plainSeconds = bestSeconds(
        [&] {
            return checkerPass(text);
        },
        plain);
    report("checker", floor.words, plainSeconds, plain.misspelled, floorSeconds);

    loader->settings()->setAutodetectLanguage(true);
    Pass detecting;
    const double detectingSeconds = bestSeconds(
        [&] {
            return checkerPass(text);
        },
        detecting);
    report("detecting", floor.words, detectingSeconds, detecting.misspelled, floorSeconds);
    return 0;
}

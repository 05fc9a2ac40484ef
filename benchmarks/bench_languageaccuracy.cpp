// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// How often the language guesser names the right language, for every language whose gettext
// catalogs are installed and which an installed dictionary writes, on the evaluation part of
// the catalogs (nothing is trained or tuned on it): sentences by length through a language
// filter, single words and word pairs alone. Prints a row per language, the six languages of
// tst_languageaccuracy together, all languages together, and for all languages whether each
// bucket reaches its target. With --development it measures the development part instead,
// the one for studying errors and choosing constants; --languages de,fr,sr_Latn picks rows,
// --sentences and --short set how many texts each language gives each bucket, --misses FILE
// lists the wrong answers, --working-set N keeps N dictionaries of the vote loaded instead of
// the library's few (the same figures; with every dictionary installed 64 take seconds where
// the few take a quarter of an hour of reloading).
// Usage: bench_languageaccuracy [--development] [--languages LABELS] [--sentences N] [--short N] [--misses FILE] [--working-set N]

#include "dictionaryvote_p.h"
#include "loader.h"

#include "languageaccuracy.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <numeric>
#include <QTextStream>

namespace
{
// The targets of the buckets, in % right.
constexpr double targets[LanguageAccuracy::bucketCount] = {93, 98, 99.8, 80, 90};
// Fewest texts of a language, over all buckets, for its row.
constexpr int minimumTexts = 20;
}

int main(int argc, char **argv)
{
    // The user's own configuration (a default language, personal words) stays out of it.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR));
    QCommandLineParser parser;
    const QCommandLineOption development(QStringLiteral("development"), QStringLiteral("Measure on the development part of the catalogs."));
    const QCommandLineOption only(QStringLiteral("languages"), QStringLiteral("Only these languages (labels, comma-separated)."), QStringLiteral("labels"));
    const QCommandLineOption sentences(
        QStringLiteral("sentences"), QStringLiteral("Sentences per language and length (150)."), QStringLiteral("count"), QStringLiteral("150"));
    const QCommandLineOption shortTexts(
        QStringLiteral("short"), QStringLiteral("Single words and word pairs per language (80)."), QStringLiteral("count"), QStringLiteral("80"));
    const QCommandLineOption misses(QStringLiteral("misses"), QStringLiteral("Write every wrong answer to this file."), QStringLiteral("file"));
    const QCommandLineOption workingSet(
        QStringLiteral("working-set"), QStringLiteral("Dictionaries the vote keeps loaded (the library's own number by default)."), QStringLiteral("count"));
    parser.addOptions({development, only, sentences, shortTexts, misses, workingSet});
    parser.addHelpOption();
    parser.process(app);

    if (parser.isSet(workingSet)) {
        Orthel::setVoteWorkingSetSize(parser.value(workingSet).toInt());
    }
    QTextStream out(stdout);
    const QStringList dictionaries = Orthel::Loader::openLoader()->languages();
    const GettextCorpus::Part part = parser.isSet(development) ? GettextCorpus::Part::Development : GettextCorpus::Part::Evaluation;
    const QStringList wanted = parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList six;
    for (const LanguageAccuracy::Language &language : LanguageAccuracy::sixLanguages()) {
        six.append(language.label);
    }
    out << "dictionaries: " << dictionaries.size() << ", catalogs: " << (parser.isSet(development) ? "development" : "evaluation") << Qt::endl;
    out << LanguageAccuracy::header() << Qt::endl;

    const LanguageAccuracy::Sizes sizes{parser.value(sentences).toInt(), parser.value(shortTexts).toInt()};
    QStringList wrong;
    QElapsedTimer timer;
    timer.start();
    QList<LanguageAccuracy::Tallies> all;
    QList<LanguageAccuracy::Tallies> ofSix;
    for (const LanguageAccuracy::Language &language : LanguageAccuracy::installedLanguages(dictionaries)) {
        if (!wanted.isEmpty() && !wanted.contains(language.label)) {
            continue;
        }
        const LanguageAccuracy::Tallies tallies = LanguageAccuracy::measure(language, part, sizes, parser.isSet(misses) ? &wrong : nullptr);
        // A language with a handful of texts in its script says nothing.
        if (std::accumulate(tallies.cbegin(), tallies.cend(), 0,
                [](int texts, const LanguageAccuracy::Tally &tally) {
                    return texts + tally.total;
                })
            < minimumTexts) {
            continue;
        }
        out << LanguageAccuracy::row(language.label, tallies) << Qt::endl;
        all.append(tallies);
        if (six.contains(language.label)) {
            ofSix.append(tallies);
        }
    }
    out << LanguageAccuracy::row(QStringLiteral("six"), LanguageAccuracy::sum(ofSix)) << Qt::endl;
    const LanguageAccuracy::Tallies total = LanguageAccuracy::sum(all);
    out << LanguageAccuracy::row(QStringLiteral("all ") + QString::number(all.size()), total) << Qt::endl;
    if (parser.isSet(misses)) {
        QFile file(parser.value(misses));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            out << "cannot write " << file.fileName() << Qt::endl;
            return 1;
        }
        file.write(wrong.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    out << "measured in " << timer.elapsed() / 1000 << " s" << Qt::endl;
    for (int i = 0; i < LanguageAccuracy::bucketCount; ++i) {
        out << "accuracy of " << all.size() << " languages, " << LanguageAccuracy::bucketNames[i] << ": " << QString::number(total[i].percent(), 'f', 1)
            << " % (target " << targets[i] << " %): " << (total[i].percent() >= targets[i] ? "met" : "not met") << Qt::endl;
    }
    return 0;
}

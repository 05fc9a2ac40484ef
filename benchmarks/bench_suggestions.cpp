// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// How good and how fast the suggestions are: each engine that serves a language alone, and
// the merged list that a Speller gives when several engines serve it (no default client).
//
// The misspellings come with the words they were meant to be:
// - "catalog": correct words of the prose of the installed gettext catalogs of the language
//   (for English, the originals of the German catalogs), misspelled by MisspellingGenerator
//   from a fixed seed;
// - "codespell" (English only): the real misspellings of codespell's dictionary, installed
//   by scripts/benchmark-packages.txt; only entries with one intended word.
// As the publishers of such lists count, a pair counts only when every engine knows the
// intended word and rejects the misspelling. The ranking was tuned with --seed 1; the
// default seed gives other words, so the figures printed are not those it was tuned on.
//
// For each set and configuration: the share of misspellings whose intended word is the
// first suggestion, among the first five, anywhere in the list, and the time of one
// suggest() call (median, 95th percentile, worst), with the merged time as a ratio of the
// fastest engine's. Targets: the merged list at least as good as the best engine alone on
// every column, its 95th percentile at most 50 ms and no word above 150 ms.
// Usage: bench_suggestions [--count N] [--seed S] [--languages en_US,de_DE,fr_FR]
#include "loader.h"
#include "mergedspeller_p.h"
#include "speller.h"
#include "spellerguard_p.h"
#include "spellerplugin.h"
#include "wordtokenizer.h"

#include "gettextcorpus.h"
#include "misspellinggenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace Orthel;

namespace
{
constexpr int MinimumWordLength = 4;
constexpr double LatencyTargetMs = 50;
constexpr double WorstTargetMs = 150;
const QString codespellDictionary = QStringLiteral("/usr/lib/python3/dist-packages/codespell_lib/data/dictionary.txt");

using Pairs = QList<std::pair<QString, QString>>;
using Suggest = std::function<QStringList(const QString &)>;

struct Result
{
    QString name;
    double first = 0;
    double topFive = 0;
    double anywhere = 0;
    double medianMs = 0;
    double p95Ms = 0;
    double worstMs = 0;
};

QStringList catalogWords(const QString &language)
{
    const QString code = language.section(QLatin1Char('_'), 0, 0);
    const bool english = code == QLatin1String("en");
    const QString text = GettextCorpus::messages(english ? QStringLiteral("de") : code, english).join(QLatin1Char('\n'));
    QStringList words;
    QSet<QString> seen;
    WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        const QString word = tokenizer.next().toString();
        const bool letters = std::all_of(word.cbegin(), word.cend(), [](QChar c) {
            return c.isLetter();
        });
        // Words in capitals are mostly abbreviations, and only the first letter of a noun is a capital.
        const bool plainCase = std::none_of(word.cbegin() + 1, word.cend(), [](QChar c) {
            return c.isUpper();
        });
        if (word.size() >= MinimumWordLength && letters && plainCase && !seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    }
    return words;
}

bool countable(const QString &bad, const QString &good, const std::vector<std::unique_ptr<SpellerPlugin>> &engines)
{
    return bad != good && std::all_of(engines.cbegin(), engines.cend(), [&](const std::unique_ptr<SpellerPlugin> &engine) {
        return engine->isCorrect(good) && !engine->isCorrect(bad);
    });
}

Pairs catalogPairs(const QString &language, const std::vector<std::unique_ptr<SpellerPlugin>> &engines, int count, unsigned seed)
{
    const QStringList words = catalogWords(language);
    MisspellingGenerator generator(language, seed);
    std::mt19937 pick(seed);
    Pairs pairs;
    QSet<QString> used;
    for (int attempt = 0; pairs.size() < count && attempt < 20 * count && !words.isEmpty(); ++attempt) {
        const QString &good = words.at(int(pick() % unsigned(words.size())));
        const QString bad = generator.misspell(good);
        if (!used.contains(bad) && countable(bad, good, engines)) {
            used.insert(bad);
            pairs.append({bad, good});
        }
    }
    return pairs;
}

Pairs codespellPairs(const std::vector<std::unique_ptr<SpellerPlugin>> &engines, int count, unsigned seed)
{
    QFile file(codespellDictionary);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    Pairs all;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList sides = line.split(QStringLiteral("->"));
        const bool oneWord = sides.size() == 2 && !sides.at(1).contains(QLatin1Char(',')) && !sides.at(1).contains(QLatin1Char(' '));
        if (oneWord && sides.at(0).size() >= MinimumWordLength) {
            all.append({sides.at(0), sides.at(1)});
        }
    }
    std::mt19937 pick(seed);
    std::shuffle(all.begin(), all.end(), pick);
    Pairs pairs;
    for (const auto &[bad, good] : std::as_const(all)) {
        if (pairs.size() >= count) {
            break;
        }
        if (countable(bad, good, engines)) {
            pairs.append({bad, good});
        }
    }
    return pairs;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// An engine that ran out of time (SpellerGuard's limit alone, MergedSpeller's in the merged
// list) goes on with that word, and is not asked while it does: a user opens the next menu
// long after, but the next call of this loop comes at once. So after a call that hit its
// limit the loop waits, as the user would, until the engine is likely to be done.
constexpr qint64 EngineLimitMs = SpellerGuard::suggestLimitMs;
constexpr qint64 MergedLimitMs = MergedSpeller::timeLimitMs;

Result measure(const QString &name, const Suggest &suggest, const Pairs &pairs, qint64 limitMs)
{
    // The first call of a merged speller makes the other engines' spellers: paid once, not per word.
    suggest(QStringLiteral("xqzvj"));
    Result result{name};
    std::vector<double> times;
    for (const auto &[bad, good] : pairs) {
        QElapsedTimer timer;
        timer.start();
        const QStringList list = suggest(bad);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (timer.elapsed() >= limitMs - 1) {
            QThread::msleep(10 * limitMs);
        }
        const qsizetype rank = list.indexOf(good);
        result.first += rank == 0;
        result.topFive += rank >= 0 && rank < 5;
        result.anywhere += rank >= 0;
    }
    const double total = std::max<double>(1, double(pairs.size()));
    result.first *= 100 / total;
    result.topFive *= 100 / total;
    result.anywhere *= 100 / total;
    result.medianMs = percentile(times, 0.5);
    result.p95Ms = percentile(times, 0.95);
    result.worstMs = times.empty() ? 0 : *std::max_element(times.cbegin(), times.cend());
    return result;
}

void printRow(QTextStream &out, const Result &r)
{
    out << qSetFieldWidth(10) << Qt::left << r.name << qSetFieldWidth(8) << Qt::right << Qt::fixed << qSetRealNumberPrecision(1) << r.first << r.topFive
        << r.anywhere << qSetRealNumberPrecision(2) << r.medianMs << r.p95Ms << r.worstMs << qSetFieldWidth(0) << Qt::endl;
}
}

int main(int argc, char **argv)
{
    // A configuration of its own: no default client (so the merged list is what a Speller gives), no user words.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("count"), QStringLiteral("Misspellings per set."), QStringLiteral("n"), QStringLiteral("500")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the misspellings."), QStringLiteral("s"), QStringLiteral("2")});
    parser.addOption(
        {QStringLiteral("languages"), QStringLiteral("Languages, comma separated."), QStringLiteral("codes"), QStringLiteral("en_US,de_DE,fr_FR")});
    parser.addHelpOption();
    parser.process(app);
    const int count = parser.value(QStringLiteral("count")).toInt();
    const unsigned seed = parser.value(QStringLiteral("seed")).toUInt();
    QTextStream out(stdout);
    Loader *loader = Loader::openLoader();

    QStringList verdicts;
    for (const QString &language : parser.value(QStringLiteral("languages")).split(QLatin1Char(','))) {
        QStringList names = loader->clientsForLanguage(language);
        names.removeDuplicates();
        std::vector<std::unique_ptr<SpellerPlugin>> engines;
        QStringList engineNames;
        for (const QString &name : std::as_const(names)) {
            if (SpellerPlugin *speller = loader->createSpeller(language, name)) {
                engines.emplace_back(speller);
                engineNames.append(name);
            }
        }
        if (engines.empty()) {
            out << language << ": no engine serves it" << Qt::endl;
            verdicts.append(language + QStringLiteral(": not met (no engine)"));
            continue;
        }
        const Speller merged(language);
        QList<std::pair<QString, Pairs>> sets{{QStringLiteral("catalog"), catalogPairs(language, engines, count, seed)}};
        if (language.startsWith(QLatin1String("en"))) {
            sets.append({QStringLiteral("codespell"), codespellPairs(engines, count, seed)});
        }
        for (const auto &[setName, pairs] : std::as_const(sets)) {
            if (pairs.isEmpty()) {
                out << language << ' ' << setName << ": no misspellings" << Qt::endl;
                continue;
            }
            out << language << ' ' << setName << ": " << pairs.size() << " misspellings" << Qt::endl;
            out << qSetFieldWidth(10) << Qt::left << "engine" << qSetFieldWidth(8) << Qt::right << "first"
                << "top 5"
                << "any"
                << "p50 ms"
                << "p95 ms"
                << "max ms" << qSetFieldWidth(0) << Qt::endl;
            std::vector<Result> single;
            for (size_t i = 0; i < engines.size(); ++i) {
                SpellerPlugin *engine = engines[i].get();
                single.push_back(measure(
                    engineNames.at(int(i)),
                    [engine](const QString &w) {
                        return engine->suggest(w);
                    },
                    pairs, EngineLimitMs));
                printRow(out, single.back());
            }
            if (engines.size() < 2) {
                continue;
            }
            const Result mergedResult = measure(
                QStringLiteral("merged"),
                [&merged](const QString &w) {
                    return merged.suggest(w);
                },
                pairs, MergedLimitMs);
            printRow(out, mergedResult);

            auto best = [&single](double Result::*column) {
                double value = 0;
                for (const Result &r : single) {
                    value = std::max(value, r.*column);
                }
                return value;
            };
            const double fastest = std::min_element(single.cbegin(), single.cend(), [](const Result &a, const Result &b) {
                return a.p95Ms < b.p95Ms;
            })->p95Ms;
            out << language << ' ' << setName << ": merged p95 time ratio " << qSetRealNumberPrecision(2) << mergedResult.p95Ms / std::max(fastest, 1e-3)
                << " against the fastest engine" << Qt::endl;
            const QString label = language + QLatin1Char(' ') + setName;
            const auto verdict = [&](const QString &what, bool met) {
                verdicts.append(label + QLatin1Char(' ') + what + QStringLiteral(": ") + (met ? QStringLiteral("met") : QStringLiteral("not met")));
            };
            verdict(QStringLiteral("first >= best engine"), mergedResult.first >= best(&Result::first));
            verdict(QStringLiteral("top 5 >= best engine"), mergedResult.topFive >= best(&Result::topFive));
            verdict(QStringLiteral("anywhere >= best engine"), mergedResult.anywhere >= best(&Result::anywhere));
            verdict(QStringLiteral("p95 <= 50 ms"), mergedResult.p95Ms <= LatencyTargetMs);
            verdict(QStringLiteral("max <= 150 ms"), mergedResult.worstMs <= WorstTargetMs);
        }
    }
    for (const QString &line : std::as_const(verdicts)) {
        out << line << Qt::endl;
    }
    return 0;
}

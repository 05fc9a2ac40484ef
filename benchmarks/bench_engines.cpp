// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// Compares the spelling engines that serve one language on the same text, with the Hunspell
// backend as the baseline measured in the same run:
// - checking: the words of the text through isCorrect(), in words per second (best of a
//   few rounds), and the share of them accepted (the texts are edited prose, so what is
//   rejected is mostly a false alarm);
// - suggestions: typos made from correct words of the text by a fixed-seed generator (one
//   deletion, insertion, substitution or swap of neighbours each, kept only when every
//   engine rejects it); the share whose intended word is the first suggestion and among
//   the first five, and the mean time of one suggest() call;
// - loading: the time to create the speller, once per language and configuration.
// The text is FILE when given, otherwise the prose messages of the installed gettext
// catalogs of the language (for English, the originals of the German catalogs).
// Usage: bench_engines [--language CODE] [--typos N] [FILE]
#include "loader.h"
#include "spellerplugin.h"
#include "wordtokenizer.h"

#include "gettextcorpus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using namespace Orthel;

namespace
{
constexpr int Rounds = 3;
constexpr int MinimumTypoSource = 5;

struct Engine
{
    QString name;
    std::unique_ptr<SpellerPlugin> speller;
    double loadMs = 0;
    double wordsPerSecond = 0;
    qsizetype accepted = 0;
    int first = 0;
    int topFive = 0;
    double suggestMs = 0;
};

// A small generator with a fixed sequence on every platform and library, unlike the
// distributions of <random>.
class Generator
{
public:
    int below(int bound)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_state >> 33) % std::uint64_t(bound));
    }

private:
    std::uint64_t m_state = 20260101;
};

QStringList wordsOf(const QString &text)
{
    QStringList words;
    WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        if (tokenizer.isSpellcheckable()) {
            words.append(token.toString());
        }
    }
    return words;
}

QString typo(const QString &word, Generator &random)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QString result = word;
    const int at = random.below(int(word.size()));
    switch (random.below(4)) {
    case 0:
        result.remove(at, 1);
        break;
    case 1:
        result.insert(at, letters.at(random.below(int(letters.size()))));
        break;
    case 2:
        result[at] = letters.at(random.below(int(letters.size())));
        break;
    default:
        if (at + 1 < result.size()) {
            std::swap(result[at], result[at + 1]);
        }
        break;
    }
    return result;
}

bool allLowerLetters(const QString &word)
{
    return std::all_of(word.cbegin(), word.cend(), [](QChar c) {
        return c.isLetter() && c.isLower();
    });
}

QList<std::pair<QString, QString>> makeTypos(const QStringList &words, const std::vector<Engine> &engines, int count)
{
    QStringList sources;
    QSet<QString> seen;
    for (const QString &word : words) {
        if (word.size() >= MinimumTypoSource && allLowerLetters(word) && !seen.contains(word)) {
            seen.insert(word);
            sources.append(word);
        }
    }
    QList<std::pair<QString, QString>> typos;
    Generator random;
    for (int attempt = 0; typos.size() < count && attempt < 50 * count && !sources.isEmpty(); ++attempt) {
        const QString &source = sources.at(random.below(int(sources.size())));
        const QString bad = typo(source, random);
        const bool sourceKnown = std::all_of(engines.cbegin(), engines.cend(), [&source](const Engine &e) {
            return e.speller->isCorrect(source);
        });
        const bool badRejected = std::none_of(engines.cbegin(), engines.cend(), [&bad](const Engine &e) {
            return e.speller->isCorrect(bad);
        });
        if (sourceKnown && badRejected && bad != source) {
            typos.append({bad, source});
        }
    }
    return typos;
}

void measureChecking(Engine &engine, const QStringList &words)
{
    qint64 best = -1;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        qsizetype accepted = 0;
        for (const QString &word : words) {
            accepted += engine.speller->isCorrect(word);
        }
        const qint64 elapsed = timer.nsecsElapsed();
        engine.accepted = accepted;
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    engine.wordsPerSecond = double(words.size()) * 1e9 / double(std::max<qint64>(best, 1));
}

void measureSuggestions(Engine &engine, const QList<std::pair<QString, QString>> &typos)
{
    QElapsedTimer timer;
    timer.start();
    for (const auto &[bad, good] : typos) {
        const QStringList suggestions = engine.speller->suggest(bad);
        const qsizetype rank = suggestions.indexOf(good);
        engine.first += rank == 0;
        engine.topFive += rank >= 0 && rank < 5;
    }
    engine.suggestMs = double(timer.nsecsElapsed()) / 1e6 / double(std::max<qsizetype>(typos.size(), 1));
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("language"), QStringLiteral("The language to compare the engines on."), QStringLiteral("code"), QStringLiteral("en_US")});
    parser.addOption({QStringLiteral("typos"), QStringLiteral("How many typos to make."), QStringLiteral("count"), QStringLiteral("300")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The text to use (UTF-8)."));
    parser.addHelpOption();
    parser.process(app);
    QTextStream out(stdout);
    const QString language = parser.value(QStringLiteral("language"));

    QString text;
    if (!parser.positionalArguments().isEmpty()) {
        QFile file(parser.positionalArguments().constFirst());
        if (!file.open(QIODevice::ReadOnly)) {
            out << "cannot read " << file.fileName() << Qt::endl;
            return 1;
        }
        text = QString::fromUtf8(file.readAll());
    } else {
        // The English originals are those of the German catalogs.
        const QString code = language.section(QLatin1Char('_'), 0, 0);
        const bool english = code == QLatin1String("en");
        text = GettextCorpus::messages(english ? QStringLiteral("de") : code, english).join(QLatin1Char('\n'));
    }
    const QStringList words = wordsOf(text);

    std::vector<Engine> engines;
    for (const QString &name : Loader::openLoader()->clients()) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<SpellerPlugin> speller(Loader::openLoader()->createSpeller(language, name));
        if (speller) {
            engines.push_back({name, std::move(speller), double(timer.nsecsElapsed()) / 1e6});
        }
    }
    const auto baseline = std::find_if(engines.cbegin(), engines.cend(), [](const Engine &e) {
        return e.name == QLatin1String("Hunspell");
    });
    if (words.isEmpty() || baseline == engines.cend()) {
        out << "needs text and the Hunspell backend for " << language << Qt::endl;
        return 1;
    }
    const QList<std::pair<QString, QString>> typos = makeTypos(words, engines, parser.value(QStringLiteral("typos")).toInt());
    out << language << ": " << words.size() << " words, " << typos.size() << " typos" << Qt::endl;

    for (Engine &engine : engines) {
        measureChecking(engine, words);
        measureSuggestions(engine, typos);
    }
    const Engine &base = *baseline;
    out << qSetFieldWidth(12) << Qt::left << "engine"
        << "words/s"
        << "ratio"
        << "accepted"
        << "first"
        << "top 5"
        << "ms/suggest"
        << "ratio"
        << "ms/load" << qSetFieldWidth(0) << Qt::endl;
    for (const Engine &engine : engines) {
        out << qSetFieldWidth(12) << engine.name << qSetRealNumberPrecision(0) << Qt::fixed << engine.wordsPerSecond << qSetRealNumberPrecision(2)
            << engine.wordsPerSecond / base.wordsPerSecond << double(engine.accepted) / double(words.size()) << double(engine.first) / double(typos.size())
            << double(engine.topFive) / double(typos.size()) << engine.suggestMs << engine.suggestMs / base.suggestMs << qSetRealNumberPrecision(0)
            << engine.loadMs << qSetFieldWidth(0) << Qt::endl;
    }
    out << "accepted: the share of the text's words taken as correct; first, top 5: the share of typos whose intended word is the first or among the first "
           "five suggestions"
        << Qt::endl;
    for (const Engine &engine : engines) {
        out << language << ' ' << engine.name << ": checking ratio " << qSetRealNumberPrecision(2) << engine.wordsPerSecond / base.wordsPerSecond
            << ", suggestion time ratio " << engine.suggestMs / base.suggestMs << ", top 5 " << double(engine.topFive) / double(typos.size())
            << " (against Hunspell)" << Qt::endl;
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// How often a language filter over a sentence tokenizer names the right language, with the
// shipped trigram models and the real Hunspell dictionaries. The sentences are the prose
// messages of the installed gettext catalogs that the trigram generator does not train on:
// translations for German, French, Spanish, Italian and Portuguese, the English originals
// for English. Prints the accuracy per sentence length, and for single words (5 letters or
// more) and word pairs (10 characters or more) guessed alone, and holds each to a floor.

#include "guesslanguage.h"
#include "languagefilter.h"
#include "loader.h"
#include "sentencetokenizer.h"
#include "wordtokenizer.h"

#include "gettextcorpus.h"

#include <QSet>
#include <QTest>

#include <array>

namespace
{
struct Language
{
    const char *label;
    const char *catalog;
    bool originals;
};

const Language languages[] = {
    {"en", "de", true},
    {"de", "de", false},
    {"fr", "fr", false},
    {"es", "es", false},
    {"it", "it", false},
    {"pt", "pt", false},
};

// Messages per length bucket and language; the buckets are those of the report.
constexpr int perBucket = 150;
// Single words and word pairs per language: each asks several dictionaries.
constexpr int perShortBucket = 40;

int bucketOf(qsizetype length)
{
    return length < 40 ? 0 : length <= 120 ? 1 : 2;
}

bool hasLetters(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isLetter();
    });
}

// The words of @p messages of at least 5 letters, and the pairs of neighbouring words of at
// least 10 characters, each once.
std::pair<QStringList, QStringList> shortTexts(const QStringList &messages)
{
    QStringList words;
    QStringList pairs;
    QSet<QString> seen;
    for (const QString &message : messages) {
        Orthel::WordTokenizer tokenizer(message);
        QString previous;
        while (tokenizer.hasNext()) {
            const QString word = tokenizer.next().toString();
            if (!tokenizer.isSpellcheckable()) {
                previous.clear();
                continue;
            }
            if (word.size() >= 5 && !seen.contains(word)) {
                seen.insert(word);
                words.append(word);
            }
            const QString pair = previous + QLatin1Char(' ') + word;
            if (!previous.isEmpty() && pair.size() >= 10 && !seen.contains(pair)) {
                seen.insert(pair);
                pairs.append(pair);
            }
            previous = word;
        }
    }
    return {words, pairs};
}

struct Tally
{
    int total = 0;
    int correct = 0;
    double percent() const
    {
        return total ? 100.0 * correct / total : 0.0;
    }
};
}

class LanguageAccuracyTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        const QStringList needed{QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR"), QStringLiteral("es_ES"), QStringLiteral("it_IT"),
            QStringLiteral("pt_PT")};
        const QStringList installed = Orthel::Loader::openLoader()->languages();
        for (const QString &dictionary : needed) {
            if (!installed.contains(dictionary)) {
                QSKIP(qPrintable(QStringLiteral("needs the Hunspell backend with the dictionary %1").arg(dictionary)));
            }
        }
    }

    void accuracy()
    {
        std::array<Tally, 5> all;
        QString table = QStringLiteral("\nlanguage  <40            40-120         >120           word           pair\n");
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        for (const Language &language : languages) {
            const QStringList messages = GettextCorpus::messages(QString::fromLatin1(language.catalog), language.originals);
            std::array<QStringList, 3> byLength;
            for (const QString &message : messages) {
                byLength[bucketOf(message.size())].append(message);
            }
            std::array<Tally, 5> tallies;
            const auto [words, pairs] = shortTexts(messages);
            const auto guessAlone = [&guesser, &language](const QStringList &texts, Tally &tally) {
                for (const QString &text : GettextCorpus::spread(texts, perShortBucket)) {
                    ++tally.total;
                    tally.correct += guesser.identify(text).section(QLatin1Char('_'), 0, 0) == QLatin1String(language.label) ? 1 : 0;
                }
            };
            guessAlone(words, tallies[3]);
            guessAlone(pairs, tallies[4]);
            for (const QStringList &bucket : byLength) {
                for (const QString &message : GettextCorpus::spread(bucket, perBucket)) {
                    Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(message));
                    while (filter.hasNext()) {
                        const Orthel::Token sentence = filter.next();
                        if (!hasLetters(sentence.text)) {
                            continue;
                        }
                        Tally &tally = tallies[bucketOf(sentence.length())];
                        ++tally.total;
                        tally.correct += filter.language().section(QLatin1Char('_'), 0, 0) == QLatin1String(language.label) ? 1 : 0;
                    }
                }
            }
            table += QStringLiteral("%1").arg(QLatin1String(language.label), -10);
            for (int i = 0; i < 5; ++i) {
                table += QStringLiteral("%1 % of %2").arg(tallies[i].percent(), 5, 'f', 1).arg(tallies[i].total, -4) + QStringLiteral("   ");
                all[i].total += tallies[i].total;
                all[i].correct += tallies[i].correct;
            }
            table += QLatin1Char('\n');
            if (tallies[1].total + tallies[2].total < 100) {
                QSKIP(qPrintable(QStringLiteral("too few catalog messages of 40 code units or more for %1").arg(QLatin1String(language.label))));
            }
        }
        table += QStringLiteral("%1").arg(QStringLiteral("all"), -10);
        for (const Tally &tally : all) {
            table += QStringLiteral("%1 % of %2").arg(tally.percent(), 5, 'f', 1).arg(tally.total, -4) + QStringLiteral("   ");
        }
        qInfo().noquote() << table;

        // Below what is measured (see the table) by a margin, so that only a real regression
        // fails: 93.0, 99.0, 99.6, 65.4 and 85.8 % on Debian 12 with its 141 Hunspell dictionaries.
        const double floors[] = {90.0, 97.0, 98.0, 61.0, 82.0};
        for (int i = 0; i < 5; ++i) {
            QVERIFY2(all[i].percent() >= floors[i], qPrintable(table));
        }
    }
};

QTEST_GUILESS_MAIN(LanguageAccuracyTest)
#include "tst_languageaccuracy.moc"

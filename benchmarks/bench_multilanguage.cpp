// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// Checking text written in two languages, English and German, against both at once.
// The corpus is the prose of the installed gettext catalogs: German translations and
// their English originals, interleaved sentence by sentence; every tenth sentence mixes
// the two (the first half of a German sentence, the second half of an English one).
// Each sentence is checked in the language detected for it, once with that language
// alone and once with MultiLanguageSpeller over en_US and de_DE, the detected language
// first. Printed, with "met" or "not met" against the targets:
//   - correct words flagged (words that en_US or de_DE accepts on their own): at most 0.5 %;
//   - misspellings made by one edit of such a word that the detected language catches and
//     that both languages still catch: at least 98 % (an edit may make another word of
//     either language, which no dictionary can catch);
//   - misspellings whose word is among the first three suggestions: at least 95 %;
//   - throughput with both languages against one language: at least 0.75.
// Needs the Hunspell dictionaries en_US and de_DE. Runs in a configuration of its own.
// Usage: bench_multilanguage
#include "languagefilter.h"
#include "loader.h"
#include "multilanguagespeller.h"
#include "sentencetokenizer.h"
#include "settingsimpl.h"
#include "speller.h"
#include "wordtokenizer.h"

#include "gettextcorpus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace Orthel;

namespace
{
constexpr int MaxSentencesPerLanguage = 3000;
constexpr int SuggestionSample = 400;
constexpr int Rounds = 7;
// Passes over the corpus per timed round, so that a round lasts long enough to time.
constexpr int PassesPerRound = 10;

const QString English = QStringLiteral("en_US");
const QString German = QStringLiteral("de_DE");

struct Sentence
{
    QString text;
    QString language; // detected
    QStringList words; // the spell-checkable words
};

QStringList sentencesOf(const QStringList &messages)
{
    QStringList sentences;
    for (const QString &message : messages) {
        for (SentenceTokenizer tokenizer(message); tokenizer.hasNext();) {
            const QString sentence = tokenizer.next().toString().trimmed();
            if (sentence.count(QLatin1Char(' ')) >= 2) {
                sentences.append(sentence);
            }
        }
    }
    return GettextCorpus::spread(sentences, MaxSentencesPerLanguage);
}

QString mixed(const QString &german, const QString &english)
{
    const QStringList first = german.split(QLatin1Char(' '));
    const QStringList second = english.split(QLatin1Char(' '));
    return first.mid(0, first.size() / 2).join(QLatin1Char(' ')) + QLatin1Char(' ') + second.mid(second.size() / 2).join(QLatin1Char(' '));
}

// A misspelling one edit away from @p word: a letter dropped, added, replaced, or two swapped.
QString oneEdit(const QString &word, QRandomGenerator &random)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß");
    for (;;) {
        QString variant = word;
        const int at = int(random.bounded(quint32(word.size())));
        const QChar letter = letters.at(int(random.bounded(quint32(letters.size()))));
        switch (random.bounded(4)) {
        case 0:
            variant.remove(at, 1);
            break;
        case 1:
            variant.insert(at, letter);
            break;
        case 2:
            variant[at] = letter;
            break;
        default:
            if (at + 1 < variant.size()) {
                std::swap(variant[at], variant[at + 1]);
            }
        }
        if (variant != word) {
            return variant;
        }
    }
}

// The best of a few rounds of each, in nanoseconds; the rounds of the two alternate, so
// that both see the same load of the machine.
std::pair<qint64, qint64> bestTimes(const std::function<qint64()> &first, const std::function<qint64()> &second, qint64 &sink)
{
    qint64 best[2] = {-1, -1};
    for (int round = 0; round < Rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            QElapsedTimer timer;
            timer.start();
            for (int pass = 0; pass < PassesPerRound; ++pass) {
                sink += which == 0 ? first() : second();
            }
            const qint64 elapsed = timer.nsecsElapsed();
            best[which] = best[which] < 0 ? elapsed : std::min(best[which], elapsed);
        }
    }
    return {std::max<qint64>(best[0], 1), std::max<qint64>(best[1], 1)};
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("not met");
}

QString percent(qint64 part, qint64 whole)
{
    return QString::number(whole ? 100.0 * double(part) / double(whole) : 0.0, 'f', 2) + QLatin1String(" %");
}
}

int main(int argc, char **argv)
{
    // The user's own configuration and personal dictionaries stay out of the figures.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    SettingsImpl *settings = Loader::openLoader()->settings();
    settings->setDefaultLanguage(English);
    settings->setPreferredLanguages({English, German});
    if (!Speller(English).isValid() || !Speller(German).isValid()) {
        out << "needs the dictionaries en_US and de_DE (hunspell-en-us, hunspell-de-de)" << Qt::endl;
        return 1;
    }

    const QStringList german = sentencesOf(GettextCorpus::messages(QStringLiteral("de"), false));
    const QStringList english = sentencesOf(GettextCorpus::messages(QStringLiteral("de"), true));
    QStringList texts;
    for (int i = 0; i < std::min(german.size(), english.size()); ++i) {
        texts.append(i % 10 == 9 ? mixed(german.at(i), english.at(i)) : english.at(i));
        texts.append(german.at(i));
    }

    LanguageFilter filter(new SentenceTokenizer);
    QList<Sentence> sentences;
    for (const QString &text : std::as_const(texts)) {
        Sentence sentence{text, QString(), {}};
        filter.setBuffer(text);
        filter.next();
        sentence.language = filter.language().isEmpty() ? English : filter.language();
        for (WordTokenizer words(text); words.hasNext();) {
            const Token word = words.next();
            if (words.isSpellcheckable()) {
                sentence.words.append(word.toString());
            }
        }
        sentences.append(sentence);
    }

    const Speller english_(English);
    const Speller german_(German);
    auto known = [&](const QString &word) {
        return english_.isCorrect(word) || german_.isCorrect(word);
    };

    MultiLanguageSpeller both({English, German});
    Speller detected;
    qint64 words = 0;
    qint64 unknown = 0;
    qint64 flaggedAlone = 0;
    qint64 flaggedBoth = 0;
    qint64 misspellings = 0;
    qint64 caughtAlone = 0;
    qint64 caughtBoth = 0;
    qint64 stillCaught = 0;
    qint64 suggested = 0;
    qint64 inFirstThree = 0;
    QRandomGenerator random(20261225);
    for (const Sentence &sentence : std::as_const(sentences)) {
        detected.setLanguage(sentence.language);
        both.setPrimaryLanguage(sentence.language);
        for (const QString &word : sentence.words) {
            ++words;
            if (!known(word)) {
                ++unknown;
                continue;
            }
            flaggedAlone += detected.isMisspelled(word) ? 1 : 0;
            flaggedBoth += both.isMisspelled(word) ? 1 : 0;
            if (word.size() < 4 || words % 3 != 0) {
                continue;
            }
            const QString misspelling = oneEdit(word, random);
            ++misspellings;
            // Some edits make another word of either language; only those the detected
            // language alone rejects can be caught, and accepting both languages must keep them.
            const bool caughtByOne = detected.isMisspelled(misspelling);
            const bool caught = both.isMisspelled(misspelling);
            caughtAlone += caughtByOne ? 1 : 0;
            caughtBoth += caught ? 1 : 0;
            stillCaught += caughtByOne && caught ? 1 : 0;
            if (caught && suggested < SuggestionSample && misspellings % 4 == 0) {
                ++suggested;
                // A word that begins a sentence is capitalised; its suggestion need not be.
                const QList<LabelledSuggestion> firstThree = both.suggest(misspelling, 3);
                inFirstThree += std::any_of(firstThree.cbegin(), firstThree.cend(), [&word](const LabelledSuggestion &suggestion) {
                    return suggestion.word.compare(word, Qt::CaseInsensitive) == 0;
                });
            }
        }
    }

    qint64 sink = 0;
    const auto [alone, together] = bestTimes(
        [&] {
            qint64 count = 0;
            for (const Sentence &sentence : std::as_const(sentences)) {
                detected.setLanguage(sentence.language);
                for (const QString &word : sentence.words) {
                    count += detected.isMisspelled(word) ? 1 : 0;
                }
            }
            return count;
        },
        [&] {
            qint64 count = 0;
            for (const Sentence &sentence : std::as_const(sentences)) {
                both.setPrimaryLanguage(sentence.language);
                for (const QString &word : sentence.words) {
                    count += both.isMisspelled(word) ? 1 : 0;
                }
            }
            return count;
        },
        sink);

    const qint64 correct = words - unknown;
    QMap<QString, int> detections;
    for (const Sentence &sentence : std::as_const(sentences)) {
        ++detections[sentence.language];
    }
    out << "detected:";
    for (auto it = detections.cbegin(); it != detections.cend(); ++it) {
        out << " " << it.key() << " " << it.value();
    }
    out << Qt::endl;
    out << "corpus: " << sentences.size() << " sentences, " << words << " words, " << unknown << " known to neither dictionary (left out)" << Qt::endl;
    out << "correct words flagged: detected language alone " << percent(flaggedAlone, correct) << ", both languages " << percent(flaggedBoth, correct)
        << " (target at most 0.5 %): " << verdict(flaggedBoth * 200 <= correct) << Qt::endl;
    out << "one-edit misspellings caught: detected language alone " << percent(caughtAlone, misspellings) << ", both languages "
        << percent(caughtBoth, misspellings) << " of " << misspellings << "; of those the detected language catches, both languages still catch "
        << percent(stillCaught, caughtAlone) << " (target at least 98 %): " << verdict(stillCaught * 100 >= caughtAlone * 98) << Qt::endl;
    out << "intended word among the first three suggestions: " << percent(inFirstThree, suggested) << " of " << suggested
        << " (target at least 95 %): " << verdict(inFirstThree * 100 >= suggested * 95) << Qt::endl;
    const double ratio = double(alone) / double(together);
    const double checked = double(words) * PassesPerRound * 1e9;
    out << "throughput: both languages " << qRound64(checked / double(together)) << " words/s, baseline one language " << qRound64(checked / double(alone))
        << " words/s, ratio " << QString::number(ratio, 'f', 3) << " (target at least 0.75): " << verdict(ratio >= 0.75) << Qt::endl;
    out << "(checksum " << sink << ")" << Qt::endl;
    return 0;
}

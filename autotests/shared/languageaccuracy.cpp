// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "languageaccuracy.h"

#include "guesslanguage.h"
#include "languagefilter.h"
#include "sentencetokenizer.h"
#include "wordtokenizer.h"

#include <QDir>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace LanguageAccuracy
{
namespace
{
// The same directory GettextCorpus reads, so a catalog name listed here can be handed to
// messagesWithOriginals() as it stands.
const QString localeDir = QStringLiteral("/usr/share/locale");

// The result indexes bucketNames and the first three tallies. Both limits belong to the middle
// bucket: 39 gives 0, 40 and 120 give 1, 121 gives 2.
int bucketOf(qsizetype length)
{
    return length < 40 ? 0 : length <= 120 ? 1 : 2;
}

// Needed beside isWrittenIn(), which accepts any text for a language in Latin letters, even one of
// digits and punctuation alone.
bool hasLetters(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isLetter();
    });
}

// Whether @p text is written in the script of @p language: in a catalog of a language not
// written in Latin letters, a text mostly in Latin letters is English left untranslated
// ("Hypertext" in Hebrew, "GtkTreeView" in Korean), which would be labelled wrongly.
bool isWrittenIn(QStringView text, const Language &language)
{
    // Script cannot tell untranslated English from another language in Latin letters, so nothing
    // is rejected here.
    if (language.script == QLocale::LatinScript) {
        return true;
    }
    int letters = 0;
    int latin = 0;
    for (const QChar c : text) {
        letters += c.isLetter() ? 1 : 0;
        latin += c.isLetter() && c.script() == QChar::Script_Latin ? 1 : 0;
    }
    // The comparison is strict: with 2 Latin letters of 4, 4 < 4 fails and the text is rejected. A
    // text without letters fails too, as 0 < 0.
    return latin * 2 < letters;
}

// The lower-case words of @p text.
QSet<QString> wordsOf(const QString &text)
{
    QSet<QString> words;
    Orthel::WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        // Lower case on both sides lets shortTexts() recognise a copied word whose capitals differ
        // from the original's.
        words.insert(tokenizer.next().toString().toLower());
    }
    return words;
}

// The words of @p messages of at least 5 letters, and the pairs of neighbouring words of at
// least 10 characters, each once, written in the script of @p language. A word that a
// translation shares with its English original ("GtkWindow", "daemon", "caption" in a
// Vietnamese message) was copied, not translated: alone it says nothing of the translation's
// language, and a pair of such words neither.
std::pair<QStringList, QStringList> shortTexts(const QList<GettextCorpus::Message> &messages, const Language &language)
{
    QStringList words;
    QStringList pairs;
    // Shared by all messages, so a repeated word or pair is taken once. The comparison keeps case:
    // "Datei" and "datei" are two entries.
    QSet<QString> seen;
    for (const GettextCorpus::Message &message : messages) {
        const QSet<QString> copied = wordsOf(message.original);
        Orthel::WordTokenizer tokenizer(message.text);
        QString previous;
        bool previousCopied = false;
        while (tokenizer.hasNext()) {
            const QString word = tokenizer.next().toString();
            if (!tokenizer.isSpellcheckable() || !isWrittenIn(word, language)) {
                // Forgetting the previous word keeps a pair from bridging a skipped one: in "a X
                // b" with X rejected, "a b" is not formed.
                previous.clear();
                continue;
            }
            const bool wordCopied = copied.contains(word.toLower());
            if (word.size() >= 5 && !wordCopied && !seen.contains(word)) {
                seen.insert(word);
                words.append(word);
            }
            // The space counts towards the 10 characters, so words of 4 and 5 letters just make a
            // pair.
            const QString pair = previous + QLatin1Char(' ') + word;
            // One translated word is enough to keep a pair; it is dropped only when both words
            // were copied.
            if (!previous.isEmpty() && !(previousCopied && wordCopied) && pair.size() >= 10 && !seen.contains(pair)) {
                seen.insert(pair);
                pairs.append(pair);
            }
            // Words that were too short, copied or already seen still become the left half of the
            // next pair.
            previous = word;
            previousCopied = wordCopied;
        }
    }
    return {words, pairs};
}

Language catalogLanguage(const QString &catalog, bool originals = false)
{
    // The catalog stays that of the translation, since its files hold the originals; only the
    // label and the expected answer become English.
    if (originals) {
        return {QStringLiteral("en"), catalog, true, QLocale::English, QLocale::LatinScript};
    }
    // For "sr@latin" the code is "sr", the script Latin and the label "sr_Latn", while the catalog
    // keeps its suffix because it names the directory. Without the suffix the script is the one
    // QLocale assumes for the language.
    const bool latin = catalog.endsWith(QLatin1String("@latin"));
    const QString code = catalog.section(QLatin1Char('@'), 0, 0);
    const QLocale::Language language = QLocale::codeToLanguage(code);
    const QLocale::Script script = latin ? QLocale::LatinScript : QLocale(language).script();
    return {latin ? code + QLatin1String("_Latn") : code, catalog, false, language, script};
}
}

// The order is fixed by the numbers used elsewhere: bucketOf() returns 0 to 2, and measure() uses
// 3 for words and 4 for pairs.
const char *const bucketNames[bucketCount] = {"<40", "40-120", ">120", "word", "pair"};

QList<Language> sixLanguages()
{
    return {catalogLanguage(QStringLiteral("de"), true), catalogLanguage(QStringLiteral("de")), catalogLanguage(QStringLiteral("fr")),
        catalogLanguage(QStringLiteral("es")), catalogLanguage(QStringLiteral("it")), catalogLanguage(QStringLiteral("pt"))};
}

bool names(const QString &dictionary, const Language &language)
{
    const QLocale locale(dictionary);
    // The territory is not compared, so "de_AT" is as right an answer for German as "de_DE". An
    // empty answer is always wrong, whatever locale QLocale makes of an empty name.
    return !dictionary.isEmpty() && locale.language() == language.language && locale.script() == language.script;
}

QList<Language> installedLanguages(const QStringList &dictionaries)
{
    // One directory per language and script: that of a bare language code ("nb", "sr") or of
    // Latin letters ("sr@latin"); of two for one language ("nb" and "no"), the one with more catalogs.
    QMap<QString, Language> byLabel;
    // The catalog count of the directory currently held in byLabel under the same key.
    QHash<QString, int> catalogsOf;
    const QDir dir(localeDir);
    for (const QString &catalog : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString code = catalog.section(QLatin1Char('@'), 0, 0);
        // The length limit drops names with a territory, such as "pt_BR", and the first test drops
        // variants such as "ca@valencia".
        if ((catalog.contains(QLatin1Char('@')) && !catalog.endsWith(QLatin1String("@latin"))) || code.size() > 3
            || !std::all_of(code.cbegin(), code.cend(), [](QChar c) {
                   return c >= u'a' && c <= u'z';
               })) {
            continue;
        }
        Language language = catalogLanguage(catalog);
        // Unknown codes have no language to judge by. English comes from originals instead, added
        // after the loop.
        if (language.language == QLocale::AnyLanguage || language.language == QLocale::C || language.language == QLocale::English) {
            continue;
        }
        const bool served = std::any_of(dictionaries.cbegin(), dictionaries.cend(), [&language](const QString &dictionary) {
            return names(dictionary, language);
        });
        const int catalogs = int(QDir(dir.filePath(catalog + QLatin1String("/LC_MESSAGES"))).entryList({QStringLiteral("*.mo")}, QDir::Files).size());
        const QString key = QLocale::languageToCode(language.language) + QLatin1Char('_') + QLocale::scriptToCode(language.script);
        // If "nb" has 12 catalogs and "no" has 30, 12 >= 30 is false and "no" replaces it. On a
        // tie the first by name stays.
        if (!served || catalogs == 0 || catalogsOf.value(key, -1) >= catalogs) {
            continue;
        }
        catalogsOf.insert(key, catalogs);
        byLabel.insert(key, language);
    }
    QList<Language> languages;
    if (std::any_of(dictionaries.cbegin(), dictionaries.cend(), [](const QString &dictionary) {
            return names(dictionary, catalogLanguage(QStringLiteral("de"), true));
        })) {
        languages.append(catalogLanguage(QStringLiteral("de"), true));
    }
    languages += byLabel.values();
    // The map is ordered by its keys, not by label, and English was put in front, so the list
    // needs sorting.
    std::sort(languages.begin(), languages.end(), [](const Language &a, const Language &b) {
        return a.label < b.label;
    });
    return languages;
}

Tallies measure(const Language &language, GettextCorpus::Part part, const Sizes &sizes, QStringList *misses)
{
    Tallies tallies;
    Orthel::GuessLanguage guesser;
    // These limits serve the words and pairs identified directly; the sentences below get their
    // answers from a filter instead.
    guesser.setLimits(5, 0.1);
    const QList<GettextCorpus::Message> messages = GettextCorpus::messagesWithOriginals(language.catalog, language.originals, part);
    const auto [words, pairs] = shortTexts(messages, language);
    // Every text raises the total, but a wrong one is written down only if the caller passed a
    // list.
    const auto count = [&language, misses](int bucket, const QString &text, const QString &answer, Tally &tally) {
        ++tally.total;
        if (names(answer, language)) {
            ++tally.correct;
        } else if (misses) {
            misses->append(QStringLiteral("%1\t%2\t%3\t%4").arg(language.label, QLatin1String(bucketNames[bucket]), text, answer));
        }
    };
    for (const int bucket : {3, 4}) {
        // With 1000 words and a limit of 40, spread() takes every 25th, so the sample is not just
        // the first catalogs.
        for (const QString &text : GettextCorpus::spread(bucket == 3 ? words : pairs, sizes.shortTexts)) {
            count(bucket, text, guesser.identify(text), tallies[bucket]);
        }
    }

    // Sampling each length separately keeps the many messages of one length from crowding out the
    // others.
    std::array<QStringList, 3> byLength;
    for (const GettextCorpus::Message &message : messages) {
        byLength[bucketOf(message.text.size())].append(message.text);
    }
    for (const QStringList &bucket : byLength) {
        for (const QString &message : GettextCorpus::spread(bucket, sizes.sentences)) {
            Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(message));
            while (filter.hasNext()) {
                const Orthel::Token sentence = filter.next();
                if (!hasLetters(sentence.text) || !isWrittenIn(sentence.text, language)) {
                    continue;
                }
                // The sentence's own length decides the bucket, not its message's: a message of
                // 130 units with two sentences of 65 adds two texts to the middle bucket. Totals
                // can therefore differ from sizes.sentences.
                const int length = bucketOf(sentence.length());
                count(length, sentence.text.toString(), filter.language(), tallies[length]);
            }
        }
    }
    return tallies;
}

// Counts are added, not percentages averaged: 1 of 2 and 90 of 98 give 91 of 100. An empty list
// gives zeros.
Tallies sum(const QList<Tallies> &tallies)
{
    Tallies all;
    for (const Tallies &one : tallies) {
        for (int i = 0; i < bucketCount; ++i) {
            all[i].total += one[i].total;
            all[i].correct += one[i].correct;
        }
    }
    return all;
}

QString header()
{
    QString line = QStringLiteral("%1").arg(QStringLiteral("language"), -10);
    for (const char *name : bucketNames) {
        line += QStringLiteral("%1").arg(QLatin1String(name), -15);
    }
    return line;
}

QString row(const QString &label, const Tallies &tallies)
{
    // The negative width pads on the right; a label longer than 10 characters is not cut and
    // shifts the rest of its row.
    QString line = QStringLiteral("%1").arg(label, -10);
    for (const Tally &tally : tallies) {
        // A bucket without texts prints 0.0 % of 0, as percent() does not divide by a zero total.
        line += QStringLiteral("%1 % of %2").arg(tally.percent(), 5, 'f', 1).arg(tally.total, -4) + QStringLiteral("   ");
    }
    return line;
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_LANGUAGEACCURACY_H
#define ORTHEL_TEST_LANGUAGEACCURACY_H

#include "gettextcorpus.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

// How often the language guesser names the right language of gettext catalog messages: by
// sentence length through a language filter, and for single words and word pairs guessed
// alone. Shared by tst_languageaccuracy and bench_languageaccuracy.

namespace LanguageAccuracy
{
/// A language of the catalogs: its messages and how an answer is judged.
struct Language
{
    /// "de", "sr_Latn".
    QString label;
    /// The catalog directory under /usr/share/locale.
    QString catalog;
    /// Whether the English source messages of the catalogs are meant, not the translations.
    bool originals = false;
    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Script script = QLocale::AnyScript;
};

/// English (the originals of the German catalogs), German, French, Spanish, Italian, Portuguese.
QList<Language> sixLanguages();

/**
 * Every language whose catalogs are installed and of which one of @p dictionaries writes the
 * language in its script, by label; English from the German catalogs' originals.
 */
QList<Language> installedLanguages(const QStringList &dictionaries);

/// Whether @p dictionary, an answer of the guesser, names @p language in its script.
bool names(const QString &dictionary, const Language &language);

/// The buckets, in the order of the table: sentences under 40, 40 to 120 and over 120 UTF-16
/// code units, single words of 5 letters or more, word pairs of 10 characters or more.
constexpr int bucketCount = 5;
extern const char *const bucketNames[bucketCount];

struct Tally
{
    int total = 0;
    int correct = 0;
    double percent() const
    {
        return total ? 100.0 * correct / total : 0.0;
    }
};
using Tallies = std::array<Tally, bucketCount>;

/// How many texts each bucket takes of one language, spread over its messages.
struct Sizes
{
    int sentences = 150;
    int shortTexts = 40;
};

/**
 * Measures @p language on the messages of @p part: each message through a language filter,
 * its sentences counted by length, then single words and word pairs each identified alone.
 * @p misses, when given, receives a line per wrong answer: the bucket, the text and the answer.
 */
Tallies measure(const Language &language, GettextCorpus::Part part, const Sizes &sizes, QStringList *misses = nullptr);

/// The sum of @p tallies.
Tallies sum(const QList<Tallies> &tallies);

/// The header of a table of rows().
QString header();
/// One row of the table: @p label and the percentage and count of each bucket.
QString row(const QString &label, const Tallies &tallies);
}

#endif

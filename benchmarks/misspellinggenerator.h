// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BENCH_MISSPELLINGGENERATOR_H
#define ORTHEL_BENCH_MISSPELLINGGENERATOR_H

#include <QList>
#include <QString>

#include <random>

/**
 * Misspellings of correct words as people make them, from a fixed seed: a key next to the
 * intended one, a letter dropped, one typed too many (a neighbouring key or the same letter
 * twice), neighbours swapped, a double letter written single, one vowel for another, an
 * accent left out, a spelling that sounds the same (the language's own confusions, such
 * as "ph"/"f" in English, "ie"/"i" in German, "eau"/"o" in French), and two of these at once.
 */
class MisspellingGenerator
{
public:
    /// A generator for words of @p language ("en", "de" or "fr" as the first letters of a code), seeded with @p seed.
    MisspellingGenerator(const QString &language, unsigned seed);

    /// A misspelling of @p word; @p word itself when the chosen kind of error does not apply to it.
    QString misspell(const QString &word);

private:
    int below(int bound);
    QString oneError(const QString &word);
    QString neighbourKey(const QString &word);
    QString dropLetter(const QString &word);
    QString extraLetter(const QString &word);
    QString swapNeighbours(const QString &word);
    QString singleForDouble(const QString &word);
    QString otherVowel(const QString &word);
    QString withoutAccent(const QString &word);
    QString soundAlike(const QString &word);

    std::mt19937 m_random;
    QList<QString> m_keyRows;
    QList<std::pair<QString, QString>> m_soundAlikes;
};

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "spellingdistance_p.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>

namespace Orthel
{
namespace
{
// The costs, in units of an arbitrary edit.
constexpr double caseCost = 0.1;
constexpr double accentCost = 0.25;
constexpr double neighbourKeyCost = 0.6;
constexpr double vowelCost = 0.6;
constexpr double doubledLetterCost = 0.4;
constexpr double swapCost = 0.6;

const char *const qwerty[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
// One byte per key, since the constructor reads the rows as Latin-1; a multi-byte encoding of the
// umlauts would shift the columns.
const char *const qwertz[] = {"qwertzuiop\xfc", "asdfghjkl\xf6\xe4", "yxcvbnm"};
const char *const azerty[] = {"azertyuiop", "qsdfghjklm", "wxcvbn"};

// Canonical decomposition puts the plain letter first and its accents after it: U+00E9 becomes e
// and U+0301, so e is returned. A letter without a decomposition stays as it is.
QChar baseLetter(QChar c)
{
    if (c.unicode() < 0x80) {
        return c;
    }
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    return decomposed.isEmpty() ? c : decomposed.at(0);
}

// Works out the three forms once per UTF-16 unit, so the nested loop in between() does not
// normalize letters for every pair.
QVarLengthArray<SpellingDistance::Letter, 32> letters(QStringView word)
{
    QVarLengthArray<SpellingDistance::Letter, 32> result;
    result.reserve(word.size());
    for (const QChar c : word) {
        const QChar lower = c.toLower();
        result.append({c, lower, baseLetter(lower)});
    }
    return result;
}

bool isVowel(QChar c)
{
    return QStringView(u"aeiouy").contains(baseLetter(c));
}
}

SpellingDistance::SpellingDistance(const QString &language)
{
    const char *const *rows = qwerty;
    if (language.startsWith(QLatin1String("de"))) {
        rows = qwertz;
    } else if (language.startsWith(QLatin1String("fr"))) {
        rows = azerty;
    }
    for (int row = 0; row < 3; ++row) {
        const QString keys = QString::fromLatin1(rows[row]);
        for (int column = 0; column < keys.size(); ++column) {
            m_keys.insert(keys.at(column), {row, column});
        }
    }
}

// Expects lower-case base letters, as m_keys holds no others; a character without a key there,
// such as a digit, is next to nothing.
bool SpellingDistance::adjacentKeys(QChar a, QChar b) const
{
    const auto first = m_keys.constFind(a);
    const auto second = m_keys.constFind(b);
    if (first == m_keys.cend() || second == m_keys.cend()) {
        return false;
    }
    // Rows are staggered by half a key: a key touches two keys of the row below it.
    const int rows = second->first - first->first;
    const int columns = second->second - first->second;
    if (rows == 0) {
        return std::abs(columns) == 1;
    }
    // On QWERTY, s at row 1, column 1 touches z and x at columns 0 and 1 of row 2.
    if (rows == 1) {
        return columns == 0 || columns == -1;
    }
    if (rows == -1) {
        return columns == 0 || columns == 1;
    }
    return false;
}

// The first matching test sets the whole price, costs are not added up: E for U+00E9 differs in
// case and accent but costs only accentCost.
double SpellingDistance::substitution(const Letter &typed, const Letter &intended) const
{
    if (typed.written == intended.written) {
        return 0;
    }
    if (typed.lower == intended.lower) {
        return caseCost;
    }
    if (typed.base == intended.base) {
        return accentCost;
    }
    if (isVowel(typed.base) && isVowel(intended.base)) {
        return vowelCost;
    }
    if (adjacentKeys(typed.base, intended.base)) {
        return neighbourKeyCost;
    }
    return 1;
}

// Row i, the costs for the first i typed letters, lives in rows[(i + 1) % 3]; row 0 is therefore
// rows[1], filled with the price of inserting every intended letter.
double SpellingDistance::between(QStringView typed, QStringView intended) const
{
    const QVarLengthArray<Letter, 32> t = letters(typed);
    const QVarLengthArray<Letter, 32> w = letters(intended);
    // Damerau-Levenshtein over the optimal string alignment; three rows are kept.
    const qsizetype columns = w.size() + 1;
    QVarLengthArray<double, 33> rows[3];
    for (auto &row : rows) {
        row.resize(columns);
    }
    for (qsizetype j = 0; j < columns; ++j) {
        rows[1][j] = double(j);
    }
    for (qsizetype i = 1; i <= t.size(); ++i) {
        const auto &before = rows[(i + 2) % 3];
        const auto &previous = rows[i % 3];
        auto &current = rows[(i + 1) % 3];
        current[0] = double(i);
        for (qsizetype j = 1; j < columns; ++j) {
            // A letter typed once too often or once too few next to itself costs less.
            const double extra = i >= 2 && t[i - 2].lower == t[i - 1].lower ? doubledLetterCost : 1.0;
            // For "leter" against "letter", the second t of the intended word follows an equal
            // letter, so the total is 0.4 instead of 1.
            const double missing = j >= 2 && w[j - 2].lower == w[j - 1].lower ? doubledLetterCost : 1.0;
            double best = std::min({previous[j] + extra, current[j - 1] + missing, previous[j - 1] + substitution(t[i - 1], w[j - 1])});
            // "teh" for "the" costs 0.6 here instead of 2 for two substitutions. The test on i
            // also keeps the first pass from reading the row before, which is not filled yet.
            if (i >= 2 && j >= 2 && t[i - 1].lower == w[j - 2].lower && t[i - 2].lower == w[j - 1].lower) {
                best = std::min(best, before[j - 2] + swapCost);
            }
            current[j] = best;
        }
    }
    // The row of the last typed letter; for an empty typed word this is row 0, which gives the
    // length of the intended word.
    return rows[(t.size() + 1) % 3][columns - 1];
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SPELLINGDISTANCE_P_H
#define ORTHEL_SPELLINGDISTANCE_P_H

#include <QHash>
#include <QString>

// Internal to OrthelCore.

namespace Orthel
{
/**
 * How far a misspelling is from a word, in edits weighted by how people mistype.
 *
 * A plain edit distance counts every edit as one. Real slips are not alike: a key next to
 * the intended one, a vowel for another vowel, a letter typed twice or once too few, two
 * neighbours swapped and a missing accent are far more common than an arbitrary letter, so
 * they cost less. The keyboard is the one usual for the language (QWERTY, QWERTZ for German,
 * AZERTY for French). Letters are compared without case; a case difference costs a little.
 */
class SpellingDistance
{
public:
    /// A distance for words of @p language (a code such as "de_DE"; the keyboard follows its language part).
    explicit SpellingDistance(const QString &language);

    /// The weighted distance from @p typed to @p intended; 0 for the same word.
    double between(QStringView typed, QStringView intended) const;

    /// One letter of a word as the costs compare it.
    struct Letter
    {
        QChar written;
        QChar lower;
        QChar base; ///< lower without its accents
    };

private:
    double substitution(const Letter &typed, const Letter &intended) const;
    bool adjacentKeys(QChar a, QChar b) const;

    // Row and column of each letter key.
    QHash<QChar, std::pair<int, int>> m_keys;
};
}

#endif

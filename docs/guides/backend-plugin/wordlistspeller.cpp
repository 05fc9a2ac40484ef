// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wordlistspeller.h"

WordListSpeller::WordListSpeller(const QString &language)
    : Orthel::SpellerPlugin(language)
    , m_words{QStringLiteral("lorem"), QStringLiteral("ipsum"), QStringLiteral("dolor"), QStringLiteral("sit"), QStringLiteral("amet")}
{
}

bool WordListSpeller::isCorrect(const QString &word) const
{
    return m_words.contains(word.toLower());
}

QStringList WordListSpeller::suggest(const QString &word) const
{
    // Words of the list that differ from the misspelling in one letter at most.
    QStringList suggestions;
    const QString lower = word.toLower();
    for (const QString &known : m_words) {
        if (known.size() != lower.size()) {
            continue;
        }
        int differences = 0;
        for (int i = 0; i < known.size() && differences < 2; ++i) {
            differences += known.at(i) != lower.at(i) ? 1 : 0;
        }
        if (differences == 1) {
            suggestions.append(known);
        }
    }
    suggestions.sort();
    return suggestions;
}

bool WordListSpeller::storeReplacement(const QString &, const QString &)
{
    return false;
}

bool WordListSpeller::addToPersonal(const QString &word)
{
    // A real backend stores the word where the user's other sessions find it again.
    return addToSession(word);
}

bool WordListSpeller::addToSession(const QString &word)
{
    m_words.insert(word.toLower());
    return true;
}

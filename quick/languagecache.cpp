// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "languagecache.h"

namespace
{
// Start plus length may exceed int for hostile keys; compare in 64 bits.
qint64 endOf(const std::pair<int, int> &sentence)
{
    return qint64(sentence.first) + sentence.second;
}
}

std::optional<QString> LanguageCache::lookup(int start, int length) const
{
    const auto found = m_sentenceLanguages.constFind({start, length});
    if (found == m_sentenceLanguages.cend()) {
        // No entry at all is told apart from a stored empty language.
        return std::nullopt;
    }
    return found.value();
}

void LanguageCache::store(int start, int length, const QString &language)
{
    m_sentenceLanguages.insert({start, length}, language);
}

void LanguageCache::invalidateFrom(int pos)
{
    // Keys sort by start, so erasing from the back works as long as later sentences also end
    // later. A sentence ending exactly at pos goes too: with {0, 10} and {11, 5}, pos 10 drops
    // both, while pos 11 keeps the first.
    while (!m_sentenceLanguages.isEmpty() && endOf(m_sentenceLanguages.lastKey()) >= pos) {
        m_sentenceLanguages.erase(std::prev(m_sentenceLanguages.end()));
    }
}

QString LanguageCache::languageAt(int pos) const
{
    for (auto it = m_sentenceLanguages.cbegin(); it != m_sentenceLanguages.cend(); ++it) {
        // Both ends count, so at a shared border the earlier sentence wins.
        if (it.key().first <= pos && pos <= endOf(it.key())) {
            return it.value();
        }
    }
    return QString();
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "languagecache.h"

namespace Orthel
{
namespace
{
// Sentence ends are compared in 64 bits so that no start and length can overflow.
qint64 sentenceEnd(const std::pair<int, int> &key)
{
    return qint64(key.first) + key.second;
}
}

std::optional<QString> LanguageCache::lookup(int start, int length) const
{
    // Start and length must both match, so a sentence that grew by one character is not found and
    // has to be identified again.
    const auto it = m_sentenceLanguages.constFind({start, length});
    if (it == m_sentenceLanguages.cend()) {
        return std::nullopt;
    }
    return it.value();
}

void LanguageCache::store(int start, int length, const QString &language, int runOver)
{
    m_sentenceLanguages.insert({start, length}, language);
    // The directions are separate bits: a sentence that fills the line and runs over both ends has
    // both set and is remembered under both keys. Each direction holds one key, the latest stored.
    if (runOver & FromPreviousLine) {
        m_fromPreviousLine = std::pair(start, length);
    }
    if (runOver & IntoNextLine) {
        m_intoNextLine = std::pair(start, length);
    }
}

void LanguageCache::invalidateRunOver(RunOver runOver)
{
    // This is a reference, so the reset below clears the member itself and a second call does
    // nothing.
    std::optional<std::pair<int, int>> &key = runOver == FromPreviousLine ? m_fromPreviousLine : m_intoNextLine;
    if (key) {
        m_sentenceLanguages.remove(*key);
        key.reset();
    }
}

void LanguageCache::invalidateFrom(int pos)
{
    while (!m_sentenceLanguages.isEmpty()) {
        const auto last = std::prev(m_sentenceLanguages.end());
        // A sentence that ends exactly at the change counts as touched, since typing there may
        // extend it. With sentences 0 to 10 and 10 to 18, a change at 10 removes both, one at 11
        // only the second.
        if (sentenceEnd(last.key()) < pos) {
            return;
        }
        m_sentenceLanguages.erase(last);
    }
}

QString LanguageCache::languageAt(int pos) const
{
    // Key order decides a shared boundary: with sentences 0 to 10 and 10 to 18, position 10 gives
    // the language of the first.
    for (auto it = m_sentenceLanguages.cbegin(); it != m_sentenceLanguages.cend(); ++it) {
        if (it.key().first <= pos && pos <= sentenceEnd(it.key())) {
            return it.value();
        }
    }
    return QString();
}
}

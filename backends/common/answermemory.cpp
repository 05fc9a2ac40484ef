// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "answermemory.h"

#include <QtAlgorithms>

#include <cstring>

namespace Orthel
{
namespace
{
static_assert((AnswerMemory::setCount & (AnswerMemory::setCount - 1)) == 0, "a power of two, for the mask");
static_assert(AnswerMemory::ways == 4, "four tags to a 64-bit word");
static_assert(AnswerMemory::setCount <= 0x10000, "the set and the tag from different bits of the hash");

// FNV-1a over the code units: a few instructions a character, and words differ early.
quint32 hashOf(QStringView word)
{
    quint32 hash = 2166136261u;
    for (const QChar c : word) {
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    return hash;
}

quint8 bit(int way)
{
    return quint8(1u << way);
}

// A view of @p word for looking up a hash without copying it: the callers' words often
// only view the text they are checking.
QString rawKey(QStringView word)
{
    return QString::fromRawData(word.data(), word.size());
}
}

inline int AnswerMemory::wayOf(const Set &set, QStringView word, quint16 tag)
{
    // The four tags are compared at once, in a 64-bit word, without a branch a way: the
    // way that holds a word is any of them, and a branch on each would be mispredicted at
    // nearly every lookup. A lane of x is zero where the tag matches, and then the lane's
    // high bit is set in matches (exactly: no carry crosses a lane).
    constexpr quint64 low15 = 0x7fff7fff7fff7fffull;
    quint64 x;
    std::memcpy(&x, set.tags, sizeof(x));
    x ^= quint64(tag) * 0x0001000100010001ull;
    const auto length = quint8(word.size());
    for (quint64 matches = ~(((x & low15) + low15) | x | low15); matches != 0; matches &= matches - 1) {
        const int way = int(qCountTrailingZeroBits(matches)) / 16;
        if (set.lengths[way] == length && std::memcmp(set.words[way], word.utf16(), size_t(length) * sizeof(char16_t)) == 0) {
            return way;
        }
    }
    return ways;
}

std::optional<bool> AnswerMemory::find(QStringView word)
{
    if (word.size() > maxLength) {
        return findLong(word);
    }
    if (m_sets.empty() || word.isEmpty()) {
        return std::nullopt;
    }
    const quint32 hash = hashOf(word);
    Set &set = m_sets[hash & (setCount - 1)];
    const int way = wayOf(set, word, quint16(hash >> 16));
    if (way == ways) {
        return std::nullopt;
    }
    set.used |= bit(way);
    return (set.accepted & bit(way)) != 0;
}

void AnswerMemory::insert(QStringView word, bool accepted)
{
    if (word.isEmpty()) {
        return;
    }
    if (word.size() > maxLength) {
        insertLong(word, accepted);
        return;
    }
    if (m_sets.empty()) {
        // Allocated on first use: many engines of the language guesser are asked little.
        m_sets.assign(setCount, Set{});
    }
    const quint32 hash = hashOf(word);
    const auto tag = quint16(hash >> 16);
    Set &set = m_sets[hash & (setCount - 1)];
    int way = wayOf(set, word, tag);
    if (way == ways) {
        // The hand fills the free ways in turn before it forgets any word, and ends
        // within two turns: the first takes every mark away.
        while (set.used & bit(set.hand)) {
            set.used &= quint8(~bit(set.hand));
            set.hand = quint8((set.hand + 1) % ways);
        }
        way = set.hand;
        set.hand = quint8((set.hand + 1) % ways);
        set.tags[way] = tag;
        set.lengths[way] = quint8(word.size());
        // Left unmarked (the hand stopped at an unmarked way): a word asked once, such as
        // a misspelling, is the first to go.
        std::memcpy(set.words[way], word.utf16(), size_t(word.size()) * sizeof(char16_t));
    }
    set.accepted = accepted ? quint8(set.accepted | bit(way)) : quint8(set.accepted & ~bit(way));
}

std::optional<bool> AnswerMemory::findLong(QStringView word)
{
    const QString key = rawKey(word);
    if (const auto found = m_longWords.constFind(key); found != m_longWords.cend()) {
        return *found;
    }
    const auto old = m_oldLongWords.constFind(key);
    if (old == m_oldLongWords.cend()) {
        return std::nullopt;
    }
    // Still in use: brought into the current generation, so that it outlives the old one.
    const bool accepted = *old;
    insertLong(word, accepted);
    return accepted;
}

void AnswerMemory::insertLong(QStringView word, bool accepted)
{
    if (word.size() >= maxLongLength) {
        return;
    }
    if (const auto found = m_longWords.find(rawKey(word)); found != m_longWords.end()) {
        *found = accepted;
        return;
    }
    if (m_longWordUnits + word.size() > longWordBudget) {
        m_oldLongWords = std::move(m_longWords);
        m_longWords = {};
        m_longWordUnits = 0;
    }
    // A copy of its own, so that the key outlives the caller's text.
    m_longWords.insert(word.toString(), accepted);
    m_longWordUnits += int(word.size());
}
}

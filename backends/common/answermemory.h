// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ANSWERMEMORY_H
#define ORTHEL_ANSWERMEMORY_H

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace Orthel
{
/**
 * The engine's answers for the words asked lately (see Engine): whether it accepted each.
 *
 * Asked for every word of every text, so a lookup must cost less than the engines' own
 * fastest answer (Aspell's hash table): the words are kept in the table itself, in sets
 * of ways words each, and a word's hash picks the one set it can be in. A lookup reads
 * the set's header (the words' tags and lengths) and the one word whose
 * tag matches (both in the set's two cache lines), without following a pointer.
 *
 * A few thousand words make up most of any text while its rare words come and go, so a
 * full set forgets one word for each new one, by a clock: a word found again is marked;
 * the set's hand passes over marked words, taking the mark away, and forgets the first
 * unmarked one. The frequent words stay however long the text; a memory that is emptied
 * when full would ask the engine again for "the" and "and" each time.
 *
 * Words longer than a way holds (maxLength, a few in a hundred, but the compounds that
 * cost the engines most) are kept in a hash of their own, in two generations: when the
 * current one holds longWordBudget code units it becomes the old one, and a word found
 * in the old one moves to the current one. Words of maxLongLength code units or more are
 * not kept: every engine refuses them before any work. So the memory stays under 800 KB.
 *
 * Not thread-safe: the engine guards it.
 */
class AnswerMemory
{
public:
    /// The longest word kept in the table, in UTF-16 code units.
    static constexpr int maxLength = 14;
    /// How many words a set holds: the words whose hashes pick one set compete for these.
    static constexpr int ways = 4;
    /// How many sets the table has.
    static constexpr int setCount = 4096;
    /// How many words up to maxLength the table holds at most.
    static constexpr int capacity = ways * setCount;
    /// The length from which words are not kept, in UTF-16 code units.
    static constexpr int maxLongLength = 300;
    /// How many code units of longer words a generation keeps.
    static constexpr int longWordBudget = 16384;

    /// The answer kept for @p word, if any; marks it as used.
    std::optional<bool> find(QStringView word);
    /// Keeps @p accepted as the answer for @p word (nothing for an empty word or one of maxLongLength or more).
    void insert(QStringView word, bool accepted);

private:
    struct Set
    {
        // the high bits of each word's hash, so that most other words are told apart at once
        quint16 tags[ways];
        // 0 for a free way
        quint8 lengths[ways];
        // one bit a way: the engine accepted the word
        quint8 accepted;
        // one bit a way: the word was found since the hand last passed
        quint8 used;
        // the way the clock's hand looks at next
        quint8 hand;
        quint8 padding;
        char16_t words[ways][maxLength];
    };
    static_assert(sizeof(Set) == 128, "the header and the words, two cache lines");

    // The way of @p set that holds @p word, or ways.
    static int wayOf(const Set &set, QStringView word, quint16 tag);
    std::optional<bool> findLong(QStringView word);
    void insertLong(QStringView word, bool accepted);

    std::vector<Set> m_sets;
    QHash<QString, bool> m_longWords;
    QHash<QString, bool> m_oldLongWords;
    // the code units of the words in m_longWords
    int m_longWordUnits = 0;
};
}

#endif

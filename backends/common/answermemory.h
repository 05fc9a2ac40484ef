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
 * fastest answer (Aspell's hash table): the words are kept in the table's slots
 * themselves, and a lookup reads one slot, rarely two, without following a pointer.
 * Words longer than a slot holds (maxLength, a few in a hundred, but the compounds that
 * cost the engines most) are kept in a hash of their own. When the memory holds
 * capacity answers it is emptied.
 *
 * Not thread-safe: the engine guards it.
 */
class AnswerMemory
{
public:
    /// The longest word kept in a slot, in UTF-16 code units.
    static constexpr int maxLength = 14;
    /// How many answers are kept before the memory is emptied.
    static constexpr int capacity = 8192;

    /// The answer kept for @p word, if any.
    std::optional<bool> find(QStringView word) const;
    /// Keeps @p accepted as the answer for @p word (nothing for an empty word).
    void insert(QStringView word, bool accepted);

private:
    // The slot that holds @p word, or the empty one where it goes; the table must exist.
    size_t slotFor(QStringView word) const;

    struct Slot
    {
        // 0 for an empty slot
        quint8 length;
        bool accepted;
        // the high bits of the word's hash, so that most other words are told apart at once
        quint16 tag;
        char16_t word[maxLength];
    };
    static_assert(sizeof(Slot) == 32, "two slots to a cache line");

    std::vector<Slot> m_slots;
    QHash<QString, bool> m_longWords;
    // the answers in the slots and in m_longWords
    int m_size = 0;
};
}

#endif

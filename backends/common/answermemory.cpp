// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "answermemory.h"

#include <cstring>

namespace Orthel
{
namespace
{
// Twice the capacity, so that probe runs stay short.
constexpr size_t slotCount = 2 * AnswerMemory::capacity;
static_assert((slotCount & (slotCount - 1)) == 0, "a power of two, for the mask");

// FNV-1a over the code units: a few instructions a character, and words differ early.
quint32 hashOf(QStringView word)
{
    quint32 hash = 2166136261u;
    for (const QChar c : word) {
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    return hash;
}
}

size_t AnswerMemory::slotFor(QStringView word) const
{
    const quint32 hash = hashOf(word);
    const auto tag = quint16(hash >> 16);
    const auto length = quint8(word.size());
    for (size_t index = hash & (slotCount - 1);; index = (index + 1) & (slotCount - 1)) {
        const Slot &slot = m_slots[index];
        if (slot.length == 0 || (slot.tag == tag && slot.length == length && std::memcmp(slot.word, word.utf16(), size_t(length) * sizeof(char16_t)) == 0)) {
            return index;
        }
    }
}

std::optional<bool> AnswerMemory::find(QStringView word) const
{
    if (m_slots.empty() || word.isEmpty()) {
        return std::nullopt;
    }
    if (word.size() > maxLength) {
        // Looked up by a view: the callers' words often only view the text they are checking.
        const auto found = m_longWords.constFind(QString::fromRawData(word.data(), word.size()));
        return found == m_longWords.cend() ? std::nullopt : std::optional<bool>(*found);
    }
    const Slot &slot = m_slots[slotFor(word)];
    return slot.length == 0 ? std::nullopt : std::optional<bool>(slot.accepted);
}

void AnswerMemory::insert(QStringView word, bool accepted)
{
    if (word.isEmpty()) {
        return;
    }
    if (m_slots.empty() || m_size >= capacity) {
        // Allocated on first use: many engines of the language guesser are asked little.
        m_slots.assign(slotCount, Slot{});
        m_longWords.clear();
        m_size = 0;
    }
    if (word.size() > maxLength) {
        auto found = m_longWords.find(QString::fromRawData(word.data(), word.size()));
        if (found == m_longWords.end()) {
            // A copy of its own, so that the key outlives the caller's text.
            found = m_longWords.insert(word.toString(), accepted);
            ++m_size;
        }
        *found = accepted;
        return;
    }
    Slot &slot = m_slots[slotFor(word)];
    if (slot.length == 0) {
        slot.length = quint8(word.size());
        slot.tag = quint16(hashOf(word) >> 16);
        std::memcpy(slot.word, word.utf16(), size_t(word.size()) * sizeof(char16_t));
        ++m_size;
    }
    slot.accepted = accepted;
}
}

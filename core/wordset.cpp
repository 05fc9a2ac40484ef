// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wordset_p.h"

#include <QHashFunctions>
#include <QStringDecoder>

namespace Orthel
{
namespace
{
constexpr std::size_t minimumSlots = 64;

quint32 hashOf(QByteArrayView word)
{
    const std::size_t hash = qHash(word);
    return quint32(hash ^ (hash >> 32));
}

// Most words of a list are lower-case ASCII, their own folding; only the others are folded.
bool mayFoldDifferently(QByteArrayView word)
{
    for (const char c : word) {
        if (uchar(c) >= 0x80 || (c >= 'A' && c <= 'Z')) {
            return true;
        }
    }
    return false;
}
}

void WordSet::reset(QByteArray storage)
{
    m_storage = std::move(storage);
    m_entries.clear();
    m_slots.assign(minimumSlots, Slot{0, 0});
    m_foldings.clear();
    m_size = 0;
}

const QByteArray &WordSet::storage() const
{
    return m_storage;
}

QByteArrayView WordSet::bytesOf(const Entry &entry) const
{
    return QByteArrayView(m_storage.constData() + entry.offset, entry.length);
}

std::size_t WordSet::slotOf(QByteArrayView word, quint32 hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot &candidate = m_slots[slot];
        if (candidate.entry == 0 || (candidate.hash == hash && bytesOf(m_entries[candidate.entry - 1]) == word)) {
            return slot;
        }
    }
}

void WordSet::rehash(std::size_t slots)
{
    std::vector<Slot> old(slots, Slot{0, 0});
    m_slots.swap(old);
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot &moved : old) {
        if (moved.entry == 0) {
            continue;
        }
        std::size_t slot = moved.hash & mask;
        while (m_slots[slot].entry != 0) {
            slot = (slot + 1) & mask;
        }
        m_slots[slot] = moved;
    }
}

void WordSet::reserve(qsizetype words)
{
    std::size_t slots = m_slots.empty() ? minimumSlots : m_slots.size();
    while (std::size_t(words) * 4 > slots * 3) {
        slots *= 2;
    }
    if (slots != m_slots.size()) {
        rehash(slots);
    }
    m_entries.reserve(std::size_t(words));
}

bool WordSet::insertEntry(quint32 offset, quint32 length)
{
    if (m_slots.empty()) {
        m_slots.assign(minimumSlots, Slot{0, 0});
    }
    const QByteArrayView word(m_storage.constData() + offset, length);
    const quint32 hash = hashOf(word);
    const std::size_t slot = slotOf(word, hash);
    if (m_slots[slot].entry != 0) {
        Entry &entry = m_entries[m_slots[slot].entry - 1];
        if (!entry.removed) {
            return false;
        }
        entry.removed = false;
        ++m_size;
        return true;
    }
    m_entries.push_back(Entry{offset, length, false});
    m_slots[slot] = Slot{quint32(m_entries.size()), hash};
    ++m_size;
    if (mayFoldDifferently(word)) {
        const QString text = WordSet::decoded(word);
        const QString folded = fullCaseFolding(text);
        if (folded != text) {
            m_foldings.insert(folded, quint32(m_entries.size() - 1));
        }
    }
    if (m_entries.size() * 4 > m_slots.size() * 3) {
        rehash(m_slots.size() * 2);
    }
    return true;
}

qsizetype WordSet::appendToStorage(QByteArrayView bytes)
{
    const qsizetype offset = m_storage.size();
    m_storage.append(bytes);
    return offset;
}

bool WordSet::insertStored(qsizetype offset, qsizetype length)
{
    return insertEntry(quint32(offset), quint32(length));
}

bool WordSet::insert(const QString &word)
{
    if (contains(word)) {
        return false;
    }
    const QByteArray bytes = word.toUtf8();
    return insertEntry(quint32(appendToStorage(bytes)), quint32(bytes.size()));
}

bool WordSet::remove(const QString &word)
{
    if (m_slots.empty()) {
        return false;
    }
    const QByteArray bytes = word.toUtf8();
    const quint32 index = m_slots[slotOf(bytes, hashOf(bytes))].entry;
    if (index == 0 || m_entries[index - 1].removed) {
        return false;
    }
    // The entry stays as a tombstone, so that the words after it in the probe sequence are found.
    m_entries[index - 1].removed = true;
    --m_size;
    return true;
}

bool WordSet::containsUtf8(QByteArrayView word) const
{
    if (m_slots.empty()) {
        return false;
    }
    const quint32 index = m_slots[slotOf(word, hashOf(word))].entry;
    return index != 0 && !m_entries[index - 1].removed;
}

bool WordSet::contains(QStringView word) const
{
    // Most sets a rejected word is looked up in are empty: no conversion for them.
    return !m_slots.empty() && containsUtf8(word.toUtf8());
}

QStringList WordSet::wordsFoldingTo(const QString &folded) const
{
    QStringList words;
    if (contains(folded)) {
        words.append(folded);
    }
    for (auto it = m_foldings.constFind(folded); it != m_foldings.cend() && it.key() == folded; ++it) {
        const Entry &entry = m_entries[*it];
        if (!entry.removed) {
            words.append(WordSet::decoded(bytesOf(entry)));
        }
    }
    return words;
}

QStringList WordSet::toList() const
{
    QStringList words;
    words.reserve(m_size);
    for (const Entry &entry : m_entries) {
        if (!entry.removed) {
            words.append(WordSet::decoded(bytesOf(entry)));
        }
    }
    return words;
}

qsizetype WordSet::size() const
{
    return m_size;
}

bool WordSet::isEmpty() const
{
    return m_size == 0;
}

QString WordSet::decoded(QByteArrayView utf8, bool *valid)
{
    // A word may start with U+FEFF (a line of its own that starts with a byte order mark):
    // it is part of the word, as its bytes are, and not dropped as the text's mark.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(utf8);
    if (valid) {
        *valid = !decoder.hasError();
    }
    return text;
}

QString WordSet::fullCaseFolding(QStringView text)
{
    // Lower-casing first expands what only the lower case spells out (İ to i + U+0307),
    // upper-casing then what only the upper case does (ß and ẞ to SS, ﬁ to FI), and simple
    // folding finally merges the lower-case variants (final sigma).
    return text.toString().toLower().toUpper().toCaseFolded();
}
}

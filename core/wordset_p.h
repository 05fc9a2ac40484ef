// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_WORDSET_P_H
#define ORTHEL_WORDSET_P_H

#include "orthelcore_export.h"

#include <QByteArray>
#include <QMultiHash>
#include <QStringList>

#include <vector>

namespace Orthel
{
/**
 * A set of words kept as UTF-8 in one buffer, found through a hash table of indices.
 *
 * Personal lists can be large (a user may import a whole word list), so a word costs its
 * bytes and a few integers instead of a string object and a hash node: a list read from a
 * file even keeps the file's bytes as they are and points into them.
 *
 * Besides the words themselves, the set answers which of its words have a given full case
 * folding, for matching the case forms of a word (UserWords).
 * Not thread-safe: callers serialize access.
 */
class ORTHELCORE_EXPORT WordSet
{
public:
    /// Forgets every word and makes @p storage the buffer that insertStored() refers to.
    void reset(QByteArray storage = QByteArray());

    /// The buffer the words live in: what reset() was given, then every word insert() added.
    const QByteArray &storage() const;

    /// Appends @p bytes to storage() (as a file grows) and returns where they start.
    qsizetype appendToStorage(QByteArrayView bytes);

    /// Makes room for @p words words in all, so that reading a list rehashes nothing.
    void reserve(qsizetype words);

    /// Adds the word that is bytes [@p offset, @p offset + @p length) of storage(), valid UTF-8; false if it was there.
    bool insertStored(qsizetype offset, qsizetype length);

    /// Adds @p word; false if it was there.
    bool insert(const QString &word);

    /// Removes @p word; false if it was not there.
    bool remove(const QString &word);

    bool contains(QStringView word) const;
    bool containsUtf8(QByteArrayView word) const;

    /// The words whose full case folding (fullCaseFolding()) is @p folded.
    QStringList wordsFoldingTo(const QString &folded) const;

    /// Calls @p visit with the UTF-8 bytes of every word, in the order they were added.
    template<typename Visitor>
    void forEachWord(Visitor visit) const
    {
        for (const Entry &entry : m_entries) {
            if (!entry.removed) {
                visit(bytesOf(entry));
            }
        }
    }

    /// Every word, in the order they were added.
    QStringList toList() const;

    qsizetype size() const;
    bool isEmpty() const;

    /// The text of the UTF-8 @p utf8, a leading U+FEFF included; @p valid tells whether it was valid UTF-8.
    static QString decoded(QByteArrayView utf8, bool *valid = nullptr);

    /**
     * The full case folding of @p text, code point by code point: what Unicode compares
     * case-insensitively, so that "STRASSE" folds like "straße" and "İ" like "i̇"
     * (QString::toCaseFolded() folds one unit to one unit only).
     */
    static QString fullCaseFolding(QStringView text);

private:
    struct Entry
    {
        quint32 offset;
        quint32 length : 31;
        quint32 removed : 1;
    };
    struct Slot
    {
        // Entry index + 1; 0 for an empty slot.
        quint32 entry;
        // The word's hash, so that probing and growing seldom touch the words themselves.
        quint32 hash;
    };
    // The slot that holds @p word's entry, or the empty slot where it would go.
    std::size_t slotOf(QByteArrayView word, quint32 hash) const;
    QByteArrayView bytesOf(const Entry &entry) const;
    bool insertEntry(quint32 offset, quint32 length);
    void rehash(std::size_t slots);

    QByteArray m_storage;
    std::vector<Entry> m_entries;
    // Open addressing with linear probing, at most three quarters full.
    std::vector<Slot> m_slots;
    // Only the words that are not their own folding (capitals, ß, final sigma, ...), by folding.
    QMultiHash<QString, quint32> m_foldings;
    qsizetype m_size = 0;
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_PERSONALDICTIONARY_P_H
#define ORTHEL_PERSONALDICTIONARY_P_H

#include "orthelcore_export.h"
#include "wordset_p.h"

#include <QString>

class QLockFile;

namespace Orthel
{
/**
 * A user's word list of one language: a plain UTF-8 file with one word per line, shared
 * by every backend and every application of the user.
 *
 * Reading tolerates a byte order mark, CRLF line ends, blank lines, surrounding white
 * space and a missing final newline; lines that are not valid UTF-8 are skipped with a
 * warning. Only a regular file is read (a FIFO or a device at the path is refused with a
 * warning, without blocking), of at most maximumFileSize bytes.
 *
 * The file is the truth: load() and reloadIfChanged() make the words in memory those of
 * the file, so words that another backend or application added, or that the user removed
 * by editing the file, are seen without a restart.
 *
 * Writes hold a lock file beside the list and keep every line they do not change byte for
 * byte, in order: add() appends to the file (a new file is created atomically), remove()
 * rewrites it atomically without the word's lines. Applications writing at the same time
 * lose none of each other's words, and a crash leaves either the previous file or the
 * previous file with the new line.
 *
 * An add never waits for the lock more than a moment: when another writer holds it, the
 * word is kept in memory (accepted at once) and stored by the next write, by
 * storePending(), or at the latest when the object is destroyed, which waits for it as
 * long as the writer holding the lock is alive. Locks that no writer can
 * hold any longer (left empty by a writer killed while taking it, or naming another host)
 * are taken over once they are a second old.
 */
class ORTHELCORE_EXPORT PersonalDictionary
{
public:
    /// The largest list read, 256 MiB (some twenty million words); a larger file is refused as unreadable.
    static constexpr qint64 maximumFileSize = 256 * 1024 * 1024;

    /// A list kept in @p filePath; nothing is read until load().
    explicit PersonalDictionary(const QString &filePath);

    /// Stores the words still waiting for the lock (storeBeforeClosing()).
    ~PersonalDictionary();

    /// Where the list of @p language lives: <GenericDataLocation>/orthel/personal/<language>.dic.
    static QString defaultPath(const QString &language);

    /// Where the excluded words of @p language live: <GenericDataLocation>/orthel/personal/<language>.exclude.
    static QString exclusionPath(const QString &language);

    /// The directory of the lists of every language.
    static QString directory();

    QString filePath() const;

    /**
     * Reads the file now: the words in memory become those of the file, none when it is
     * missing. A file that exists but cannot be read leaves the words in memory as they were.
     */
    void load();

    /**
     * Reads the file again (as load() does) when it changed on disk since it was last read
     * or written here: another size or modification time, or another file put in its place.
     * Returns whether it was read. Costs one stat() when nothing changed.
     */
    bool reloadIfChanged();

    /// Whether @p word is in the list (or waits to be stored), exactly as written.
    bool contains(QStringView word) const;

    /// The words of the list whose full case folding is @p folded (WordSet::wordsFoldingTo()).
    QStringList wordsFoldingTo(const QString &folded) const;

    /// The words in memory, in the order of the file, then those waiting to be stored.
    QStringList words() const;

    /**
     * Adds @p word to the list. Returns true when it is stored, or accepted and waiting
     * for the lock (isPending()); false, storing nothing, when the word cannot be a line
     * of the file (see isStorable()), when the file exists but cannot be read, or when it
     * cannot be locked or written at all.
     */
    bool add(const QString &word);

    /// Adds every word of @p words in one write, as add() does; false when one of them cannot be stored.
    bool add(const QStringList &words);

    /// Calls @p visit with the UTF-8 bytes of every word in memory.
    template<typename Visitor>
    void forEachWord(Visitor visit) const
    {
        m_words.forEachWord(visit);
        m_pending.forEachWord(visit);
    }

    /// The number of words in memory.
    qsizetype size() const;

    /// Whether @p word was added but waits for the lock to be stored.
    bool isPending(const QString &word) const;

    /**
     * Removes every line that holds @p word, keeping the others as they are. Returns true
     * when the word is not in the list any more; false when the file cannot be read,
     * locked within a second, or written.
     */
    bool remove(const QString &word);

    /**
     * Stores the words waiting for the lock, waiting for it up to @p waitMs milliseconds.
     * Returns whether none is waiting any more.
     */
    bool storePending(int waitMs = 0);

    /**
     * Stores the words waiting for the lock before the list is closed, however long a
     * writer that is alive holds the lock: words reported as added are never dropped while
     * they can be written. Returns false (with a warning) only when the file cannot be written.
     */
    bool storeBeforeClosing();

    /**
     * Whether @p word can be stored: not empty, no surrounding white space, no control
     * characters, no lone surrogates, and not starting with U+FEFF (the byte order mark).
     */
    static bool isStorable(const QString &word);

private:
    // What the file looked like when it was last read or written here.
    struct Stamp
    {
        bool exists = false;
        qint64 size = -1;
        qint64 modifiedNs = -1;
        quint64 inode = 0;
        quint64 device = 0;
        bool operator==(const Stamp &other) const;
    };
    enum class Outcome { Done, Busy, Failed };
    class ListFile;

    static Stamp stampOf(const void *statBuffer);
    Stamp currentStamp() const;
    void parse(QByteArray data);
    // With the lock held: makes the words in memory those of @p file when it changed; false when it cannot be read.
    bool refresh(ListFile &file);
    Outcome takeLock(QLockFile &lock, int waitMs) const;
    Outcome storePendingLocked();
    bool appendLines(ListFile &file, const QByteArray &lines);
    bool writeWhole(const QByteArray &data);
    void removeStaleTemporaries() const;

    QString m_filePath;
    QByteArray m_encodedPath;
    // Never equal to a real stamp, so that the first reloadIfChanged() reads.
    Stamp m_stamp{true, -1, -1, 0, 0};
    // The words of the file, pointing into its bytes (the storage mirrors the file).
    WordSet m_words;
    // Added, accepted, and waiting for the lock.
    WordSet m_pending;
};
}

#endif

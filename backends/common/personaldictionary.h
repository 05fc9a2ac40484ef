// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_PERSONALDICTIONARY_H
#define ORTHEL_PERSONALDICTIONARY_H

#include <QSet>
#include <QString>

namespace Orthel
{
/**
 * The user's personal word list of one language: a plain UTF-8 file with one word per
 * line, shared by every backend and every application of the user.
 *
 * Reading tolerates a byte order mark, CRLF line ends, blank lines, surrounding white
 * space and a missing final newline; lines that are not valid UTF-8 are skipped with a
 * warning (and kept in the file when it is written again).
 *
 * The file is the truth: load() and reloadIfChanged() make the words in memory those of
 * the file, so words that another backend or application added, or that the user removed
 * by editing the file, are seen without a restart.
 *
 * add() holds a lock file beside the list while it re-reads the file, merges the new word
 * into what is on disk now and writes the result atomically, so that applications adding
 * words at the same time lose none of them and a crash leaves the previous file intact.
 */
class PersonalDictionary
{
public:
    /// A list kept in @p filePath; nothing is read until load().
    explicit PersonalDictionary(const QString &filePath);

    /// Where the list of @p language lives: <GenericDataLocation>/orthel/personal/<language>.dic.
    static QString defaultPath(const QString &language);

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

    /// Whether @p word is in the list, exactly as written.
    bool contains(const QString &word) const;

    /// The words in memory.
    QSet<QString> words() const;

    /**
     * Adds @p word to the list and stores it. Returns false, storing nothing, when the
     * word cannot be a line of the file (see isStorable()), when the file exists but
     * cannot be read, or when it cannot be locked or written.
     */
    bool add(const QString &word);

    /// Whether @p word can be stored: not empty, no surrounding white space, no control characters, no lone surrogates.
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
    Stamp currentStamp() const;

    QString m_filePath;
    QByteArray m_encodedPath;
    // Never equal to a real stamp, so that the first reloadIfChanged() reads.
    Stamp m_stamp{true, -1, -1, 0, 0};
    QSet<QString> m_words;
};
}

#endif

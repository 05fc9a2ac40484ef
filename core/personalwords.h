// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_PERSONALWORDS_H
#define ORTHEL_PERSONALWORDS_H

#include "orthelcore_export.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace Orthel
{
class PersonalWordsPrivate;

/**
 * The words the user taught the spellers, per language, for a user to see and change:
 * the personal words (kept on disk, shared by every backend and every application), the
 * words accepted for this session, and the excluded words ("never accept this word",
 * checked before the dictionary and before the personal words, for a word the dictionary
 * accepts that the user wants flagged, such as a common typo that is also a rare word).
 *
 * Every change is stored at once and atomically, and is seen by every speller of the
 * process from its next check on, and by other processes within a second. A word is
 * either personal or excluded: adding it to one list takes it off the other.
 *
 * changed() is emitted for every change of a language's words: made through this object,
 * through a speller of this process ("Add to Dictionary", "Ignore"), or by another process
 * in the files (noticed through a file watcher). Highlighters re-check their text on it.
 *
 * Words are stored as given; they may not be empty, have surrounding white space,
 * control characters or lone surrogates (isValidWord()).
 *
 * \since 0.2
 */
class ORTHELCORE_EXPORT PersonalWords : public QObject
{
    Q_OBJECT
public:
    /// What importWords() did.
    struct ImportResult
    {
        /// Whether the file could be read and the words stored.
        bool ok = false;
        /// The words that were new to the list.
        int added = 0;
        /// The words that were in the list already (or twice in the file).
        int duplicates = 0;
        /// The numbers (from 1) of the lines that are not a word: not valid UTF-8, or no storable word.
        QList<int> invalidLines;
    };

    /// A view of the user's word lists, a child of @p parent.
    explicit PersonalWords(QObject *parent = nullptr);
    /// Stores the words added that still wait for another application's write to end, so that none is lost when the process ends right after.
    ~PersonalWords() override;

    /// The languages that have personal or excluded words on disk, or session words, in ascending order.
    QStringList languages() const;

    /// The personal words of @p language, in ascending order.
    QStringList words(const QString &language) const;

    /// Adds @p word to the personal words of @p language (and takes it off its excluded words). False when it cannot be stored.
    bool addWord(const QString &language, const QString &word);

    /// Removes @p word from the personal words of @p language; true when it is not among them any more.
    bool removeWord(const QString &language, const QString &word);

    /// The words of @p language accepted until the process ends, in ascending order.
    QStringList sessionWords(const QString &language) const;

    /// Accepts @p word in @p language until the process ends. False when it is no word (isValidWord()).
    bool addSessionWord(const QString &language, const QString &word);

    /// Takes @p word off the session words of @p language; true, as for removeWord(), since
    /// nothing is stored that could fail.
    bool removeSessionWord(const QString &language, const QString &word);

    /// Forgets the session words of @p language.
    void clearSessionWords(const QString &language);

    /// The excluded words of @p language, in ascending order.
    QStringList excludedWords(const QString &language) const;

    /**
     * Never accepts @p word in @p language any more, whatever the dictionary says; takes it
     * off the personal and session words. Its capitalized and all-capitals forms are
     * excluded with it. False when it cannot be stored.
     */
    bool excludeWord(const QString &language, const QString &word);

    /// Takes @p word off the excluded words of @p language; true when it is not among them any more.
    bool removeExcludedWord(const QString &language, const QString &word);

    /**
     * Adds the words of the file @p filePath to the personal words of @p language: one word
     * a line, UTF-8 (a byte order mark and CRLF line ends are fine), blank lines and lines
     * that start with '#' ignored. Lines that are no word are skipped and reported.
     */
    ImportResult importWords(const QString &language, const QString &filePath);

    /// Writes the personal words of @p language to @p filePath, one a line, in UTF-8, atomically. False when it cannot be written.
    bool exportWords(const QString &language, const QString &filePath) const;

    /// Whether @p word can be stored.
    static bool isValidWord(const QString &word);

Q_SIGNALS:
    /// The personal, session or excluded words of @p language changed, here or in another process.
    void changed(const QString &language);

private:
    std::unique_ptr<PersonalWordsPrivate> const d;
    Q_DISABLE_COPY(PersonalWords)
};
}

#endif

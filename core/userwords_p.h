// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_USERWORDS_P_H
#define ORTHEL_USERWORDS_P_H

#include "orthelcore_export.h"
#include "personaldictionary_p.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <atomic>

namespace Orthel
{
/**
 * What the user taught the spellers of one language in this process: the words of the
 * personal dictionary, the excluded words, the words accepted for the session, and the
 * replacements chosen.
 *
 * There is one object per language in the process, shared by every speller of that
 * language of every backend and by PersonalWords, for the life of the process, so that a
 * word added through one speller is accepted at once by all of them and survives the
 * recreation of spellers. Other applications write the same files: contains() and
 * excludes() therefore look whether the files changed on disk, at most once a second, so
 * that a word stored or removed by any process is known to every speller within a second.
 * Session words and replacements stay with the process. Every change is announced through
 * UserWordsNotifier. All operations are thread-safe.
 */
class ORTHELCORE_EXPORT UserWords
{
public:
    /// The words of @p language. The first call for a language creates them and reads the files.
    static UserWords *forLanguage(const QString &language);

    /// The words of @p language as forLanguage() gives them, but without looking at the files first.
    static UserWords *registered(const QString &language);

    /// The languages with a list on disk or with words in this process, in ascending order.
    static QStringList knownLanguages();

    /**
     * Whether @p word is a personal or session word. Besides the exact form, a capitalized
     * word matches its lower-case entry and an all-capitals word its lower-case or
     * capitalized entry, as they do at the start of a sentence or in headings. Case is
     * compared by full case folding of whole code points, so that "İSTANBUL" matches
     * "İstanbul", "STRASSE" "straße" and "ΛΌΓΟΣ" "λόγος", and letters outside the Basic
     * Multilingual Plane (Deseret, Adlam, ...) have their case forms too.
     */
    bool contains(const QString &word) const;

    /// Whether @p word is excluded, in the same case forms as contains() matches.
    bool excludes(const QString &word) const;

    /// Stores @p word in the personal dictionary and takes it off the excluded words; false when it cannot be stored.
    bool addToPersonal(const QString &word);

    /// Stores every word of @p words in one write; false when one cannot be stored.
    bool addToPersonal(const QStringList &words);

    /// Removes @p word from the personal dictionary; true when it is not there any more.
    bool removeFromPersonal(const QString &word);

    /// Accepts @p word until the process ends; false for words that are not storable (PersonalDictionary::isStorable()).
    bool addToSession(const QString &word);

    /// Takes @p word off the session words.
    void removeFromSession(const QString &word);

    /// Forgets the session words.
    void clearSession();

    /// Excludes @p word and takes it off the personal and session words; false when it cannot be stored.
    bool exclude(const QString &word);

    /// Takes @p word off the excluded words; true when it is not there any more.
    bool removeExclusion(const QString &word);

    QStringList personalWords() const;
    QStringList sessionWords() const;
    QStringList excludedWords() const;

    /// Reads the files again now when they changed on disk; returns whether they did.
    bool followFilesNow();

    /**
     * Stores the personal words of every language that still wait for the lock, however
     * long a writer that is alive holds it (PersonalDictionary::storeBeforeClosing()):
     * for a process that may end without destroying the words, as a quick exit does.
     */
    static void storeAllPending();

    /**
     * Up to @p count personal and session words that differ from @p word by at most two
     * edits (one for words of up to four letters), closest first, written in the case of
     * @p word (a capitalized misspelling gets the capitalized entry). Lists of more than
     * closeWordsScanLimit words are not searched: that would cost every suggestion too much.
     */
    QStringList closeWords(const QString &word, int count) const;
    static constexpr qsizetype closeWordsScanLimit = 200000;

    /// Takes the excluded words out of @p suggestions.
    void removeExcluded(QStringList &suggestions) const;

    /// Remembers that @p bad was replaced by @p good; false when either is empty or they are equal.
    bool storeReplacement(const QString &bad, const QString &good);

    /// Puts the replacement last chosen for @p bad at the front of @p suggestions.
    void applyReplacement(const QString &bad, QStringList &suggestions) const;

    explicit UserWords(const QString &language);

private:
    bool containsExactly(QStringView word) const;
    bool excludesExactly(QStringView word) const;
    bool matchesCaseForm(const QString &word, bool excluded) const;
    // Follows the files on disk, at most once a second.
    void followFiles() const;
    void notify() const;
    // With the lock held: lets excludes() skip the lock while there is nothing to exclude.
    void noteExclusions() const;

    const QString m_language;
    mutable QMutex m_mutex;
    mutable PersonalDictionary m_personal;
    mutable PersonalDictionary m_excluded;
    mutable QDeadlineTimer m_nextLook;
    mutable std::atomic<bool> m_hasExclusions{false};
    WordSet m_session;
    QHash<QString, QString> m_replacements;
    Q_DISABLE_COPY(UserWords)
};
}

#endif

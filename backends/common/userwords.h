// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_USERWORDS_H
#define ORTHEL_USERWORDS_H

#include "personaldictionary.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace Orthel
{
/**
 * What the user taught the spellers of one language in this process: the words of the
 * personal dictionary, the words accepted for the session, and the replacements chosen.
 *
 * There is one object per language in each backend plugin, shared by every speller of
 * that language the plugin makes, for the life of the process, so that a word added through
 * one speller is accepted at once by all of them and survives the recreation of spellers.
 * Each plugin carries its own copy of this code, and other applications write the same
 * files: contains() therefore re-reads the personal dictionary when the file changed on
 * disk. It looks at the file at most once a second (a text has thousands of rejected words,
 * each asked of several candidate languages), and at once after another backend of this
 * process stored a word (UserWordsChanges), so that a word stored through any backend is
 * known to every speller of the process from its next check on, and to other processes
 * within a second. Session words and replacements stay with the plugin.
 * All operations are thread-safe.
 */
class UserWords
{
public:
    /// The words of @p language. The first call for a language creates them and reads the personal dictionary.
    static UserWords *forLanguage(const QString &language);

    /**
     * Whether @p word is a personal or session word. Besides the exact form, a capitalized
     * word matches its lower-case entry and an all-capitals word its lower-case or
     * capitalized entry, as they do at the start of a sentence or in headings.
     * Re-reads the personal dictionary first when it changed on disk.
     */
    bool contains(const QString &word) const;

    /// Stores @p word in the personal dictionary; false when it cannot be stored (PersonalDictionary::add()).
    bool addToPersonal(const QString &word);

    /// Accepts @p word until the process ends; false for words that are not storable (PersonalDictionary::isStorable()).
    bool addToSession(const QString &word);

    /// Remembers that @p bad was replaced by @p good; false when either is empty or they are equal.
    bool storeReplacement(const QString &bad, const QString &good);

    /// Puts the replacement last chosen for @p bad at the front of @p suggestions.
    void applyReplacement(const QString &bad, QStringList &suggestions) const;

    explicit UserWords(const QString &language);

private:
    bool containsExactly(const QString &word) const;
    void reloadIfStale() const;

    mutable QMutex m_mutex;
    mutable PersonalDictionary m_personal;
    // Since the personal dictionary was last compared with the file, and the count of this
    // process's stored changes then.
    mutable QElapsedTimer m_sinceLook;
    mutable quint64 m_seenChanges = 0;
    QSet<QString> m_session;
    QHash<QString, QString> m_replacements;
    Q_DISABLE_COPY(UserWords)
};
}

#endif

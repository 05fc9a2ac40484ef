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

namespace Orthel
{
/**
 * What the user taught the spellers of one language in this process: the words of the
 * personal dictionary, the words accepted for the session, and the replacements chosen.
 *
 * There is one object per language in the process, shared by every speller of that
 * language of every backend, for the life of the process, so that a word added through
 * one speller is accepted at once by all of them and survives the recreation of spellers.
 * Other applications write the same files: contains() therefore looks whether the personal
 * dictionary changed on disk, at most once a second, so that a word stored or removed by
 * any process is known to every speller within a second. Session words and replacements
 * stay with the process. All operations are thread-safe.
 */
class ORTHELCORE_EXPORT UserWords
{
public:
    /// The words of @p language. The first call for a language creates them and reads the personal dictionary.
    static UserWords *forLanguage(const QString &language);

    /**
     * Whether @p word is a personal or session word. Besides the exact form, a capitalized
     * word matches its lower-case entry and an all-capitals word its lower-case or
     * capitalized entry, as they do at the start of a sentence or in headings. Case is
     * compared by full case folding of whole code points, so that "İSTANBUL" matches
     * "İstanbul", "STRASSE" "straße" and "ΛΌΓΟΣ" "λόγος", and letters outside the Basic
     * Multilingual Plane (Deseret, Adlam, ...) have their case forms too.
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
    bool containsExactly(QStringView word) const;
    bool containsCaseForm(const QString &word) const;
    // Follows the file on disk, at most once a second.
    void followPersonal() const;

    mutable QMutex m_mutex;
    mutable PersonalDictionary m_personal;
    mutable QDeadlineTimer m_nextLook;
    WordSet m_session;
    QHash<QString, QString> m_replacements;
    Q_DISABLE_COPY(UserWords)
};
}

#endif

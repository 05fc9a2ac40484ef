// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_USERWORDS_H
#define ORTHEL_USERWORDS_H

#include "personaldictionary.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

namespace Orthel
{
/**
 * What the user taught the spellers of one language in this process: the words of the
 * personal dictionary, the words accepted for the session, and the replacements chosen.
 *
 * There is one object per language, shared by every speller of that language for the
 * life of the process, so that a word added through one speller is accepted at once by
 * all of them and survives the recreation of spellers. All operations are thread-safe.
 */
class UserWords
{
public:
    /**
     * The words of @p language. The first call for a language creates them; every call
     * (re)reads the personal dictionary, so a new speller sees what other processes and
     * backends stored since.
     */
    static UserWords *forLanguage(const QString &language);

    /**
     * Whether @p word is a personal or session word. Besides the exact form, a capitalized
     * word matches its lower-case entry and an all-capitals word its lower-case or
     * capitalized entry, as they do at the start of a sentence or in headings.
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

    mutable QMutex m_mutex;
    PersonalDictionary m_personal;
    QSet<QString> m_session;
    QHash<QString, QString> m_replacements;
    Q_DISABLE_COPY(UserWords)
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SPELLERPLUGIN_H
#define ORTHEL_SPELLERPLUGIN_H

#include "orthelcore_export.h"

#include <QStringList>

namespace Orthel
{
class SpellerPluginPrivate;

/**
 * A backend's speller for one language.
 *
 * A Client creates one per language on request. The loader shares it between every
 * Speller handle of that language; it is deleted through the virtual destructor
 * when the last shared reference goes away.
 *
 * Words reach the backend exactly as the text has them: no case folding, no trimming.
 *
 * \since 0.1
 * \sa Client, Speller
 */
class ORTHELCORE_EXPORT SpellerPlugin
{
public:
    /// @p language is the code this speller was created for; language() returns it.
    explicit SpellerPlugin(const QString &language);
    virtual ~SpellerPlugin();

    /// Whether @p word is spelled correctly.
    virtual bool isCorrect(const QString &word) const = 0;

    /// Replacement candidates for @p word, best first; empty when there are none.
    virtual QStringList suggest(const QString &word) const = 0;

    /**
     * Checks @p word and, only when it is misspelled, replaces the content of
     * @p suggestions by suggest(word). A correct word leaves @p suggestions untouched.
     * Returns whether the word is correct. Backends may override this to answer
     * both questions in one pass, with the same results.
     */
    virtual bool checkAndSuggest(const QString &word, QStringList &suggestions) const;

    /// The user replaced @p bad by @p good; returns whether the pair was remembered.
    virtual bool storeReplacement(const QString &bad, const QString &good) = 0;

    /// Adds @p word to the user's persistent personal dictionary; returns whether it was added.
    virtual bool addToPersonal(const QString &word) = 0;

    /// Accepts @p word until the process ends, without storing it; returns whether it was accepted.
    virtual bool addToSession(const QString &word) = 0;

    /// The language code this speller was created for.
    QString language() const;

    /// The negation of isCorrect().
    bool isMisspelled(const QString &word) const;

private:
    SpellerPluginPrivate *const d;
    Q_DISABLE_COPY(SpellerPlugin)
};
}

#endif

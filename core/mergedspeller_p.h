// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_MERGEDSPELLER_P_H
#define ORTHEL_MERGEDSPELLER_P_H

#include "spellerplugin.h"

#include <QHash>
#include <QMutex>
#include <QSharedPointer>

#include <atomic>
#include <memory>

// Internal to OrthelCore.

namespace Orthel
{
class Loader;

/**
 * The speller of a language that several backends serve: the preferred backend checks,
 * and every backend suggests.
 *
 * suggest() asks the engines at once, each on a worker thread, keeps only the candidates
 * the checking backend accepts (a suggestion is never itself flagged) and ranks them with
 * SuggestionRanker. An engine that has not answered within the time limit is left out of
 * that word's list, once another one has answered, and is not asked again while it is still
 * busy with an earlier word, so one slow engine never holds the others. The other engines'
 * spellers are made on the first suggest(), as most spellers only ever check (the language
 * guesser keeps one for each candidate language).
 *
 * Checking, the user's words and the replacements go to the checking backend; the user's
 * words are shared by the engines of a language, and a replacement the user chose comes
 * first in later lists as it does with one engine.
 */
class MergedSpeller : public SpellerPlugin
{
public:
    /**
     * The speller a request for @p language without a backend name gets: a merged speller when
     * no default client is set and more than one backend serves the language, otherwise
     * exactly what Loader::createSpeller(@p language, QString()) gives. Owned by the caller.
     */
    static SpellerPlugin *create(Loader &loader, const QString &language);

    ~MergedSpeller() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

    /**
     * Makes the other engines' spellers now, as the first suggest() would: the loader is
     * asked from the caller's thread, so that suggest() can then run on any thread.
     */
    void loadEngines() const;

    /// How long suggest() waits for every engine, in milliseconds; later lists are left out once one has come.
    static constexpr int timeLimitMs = 35;

private:
    struct Engine;

    MergedSpeller(const QString &checkerName, SpellerPlugin *checker, const QStringList &others);
    // The checking engine first, then the others, made on the first call.
    std::vector<std::shared_ptr<Engine>> engines() const;

    const std::shared_ptr<Engine> m_checker;
    mutable QMutex m_mutex;
    mutable std::vector<std::shared_ptr<Engine>> m_engines;
    // Backends still to make spellers of, on the first suggest().
    mutable QStringList m_pending;
    QHash<QString, QString> m_replacements;
    Q_DISABLE_COPY(MergedSpeller)
};
}

#endif

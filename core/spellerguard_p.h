// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SPELLERGUARD_P_H
#define ORTHEL_SPELLERGUARD_P_H

#include "spellerplugin.h"

#include <functional>
#include <memory>

class QObject;

namespace Orthel
{
/**
 * A backend speller behind a time limit, so that no word holds a checker.
 *
 * Engines answer almost every word in microseconds, but some words cost them seconds or
 * minutes (long compounds, Hunspell's own "timelimit" fixture), and suggestions for a
 * single word can take seconds. The guard gives a check checkLimitMs and a suggestion
 * lookup suggestLimitMs; an engine that has not answered by then loses that word: it is
 * taken as correct, gets no suggestions, and is not asked about it again in this process.
 *
 * Short words, which engines answer at once, are checked on the caller's thread. Longer
 * words and every suggestion lookup go to a worker thread of this guard (started on first
 * use), and the caller waits for it at most the limit. While the worker is held by a word
 * that ran out of time, nothing waits for it: longer words and suggestions get the neutral
 * answer at once (they are not remembered, so a later call asks again), short words are
 * still asked on the caller's thread (the backends' engines answer those they know without
 * the engine and give up waiting for it after the same limits; see Engine). As for every
 * speller, backends used from several threads protect themselves.
 *
 * The worker owns a share of the backend speller: a guard deleted while its engine is
 * busy returns at once, and the speller goes when the engine has finished.
 */
class SpellerGuard final : public SpellerPlugin
{
public:
    /// How long a correctness check may take.
    static constexpr int checkLimitMs = 100;
    /// How long a suggestion lookup may take.
    static constexpr int suggestLimitMs = 300;
    /// Words of up to this many UTF-16 code units are checked on the caller's thread.
    static constexpr int inlineLength = 20;

    /// Guards @p speller, which it owns; @p speller must not be null.
    explicit SpellerGuard(SpellerPlugin *speller);
    ~SpellerGuard() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

    /**
     * Looks up the suggestions for @p word on the worker and calls @p done with them on
     * @p context's thread, within suggestLimitMs (with an empty list when the engine took
     * longer). Nothing is called once @p context is gone.
     */
    void suggestLater(const QString &word, const QObject *context, std::function<void(const QStringList &)> done) const;

    /// Whether @p word ran out of time in this process (a check or a suggestion lookup).
    bool isTooSlow(const QString &word) const;

    class Worker;

private:
    const std::shared_ptr<Worker> m_worker;
    Q_DISABLE_COPY(SpellerGuard)
};
}

#endif

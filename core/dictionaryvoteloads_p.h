// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_DICTIONARYVOTELOADS_P_H
#define ORTHEL_DICTIONARYVOTELOADS_P_H

#include "orthelcore_export.h"

#include <QObject>

#include <atomic>

namespace Orthel
{
/**
 * The dictionaries the vote of the language guesser loads off the thread that asked, for a
 * caller that must not wait for them: the as-you-type highlighters, on the GUI thread, where
 * the first load of a dictionary takes 25 to 100 ms.
 *
 * While a Deferral lives on a thread, a vote there that needs a dictionary not loaded yet
 * has it loaded on the vote's loading thread and waits a few milliseconds for it. A load
 * that takes longer is pending: the dictionary does not vote, the Deferral tells that the
 * answer may change, and finished() follows when the load ends. Outside a Deferral the
 * vote loads what it needs at once, as before, and its answers do not depend on timing.
 */
class ORTHELCORE_EXPORT DictionaryVoteLoads : public QObject
{
    Q_OBJECT
public:
    /// The loads of the process; null once the library's static objects are destroyed.
    static DictionaryVoteLoads *instance();

    /// Whether a load begun for a Deferral is still running, on any thread.
    bool isLoading() const
    {
        return m_running.load() > 0;
    }

    /// Called by the vote as a load for a Deferral begins.
    void loadStarted()
    {
        ++m_running;
    }
    /// Called by the vote on the loading thread as that load ends: emits finished().
    void loadEnded();

    /// The scope in which the votes of the calling thread leave slow loads pending.
    class ORTHELCORE_EXPORT Deferral
    {
    public:
        Deferral();
        ~Deferral();

        /// Whether a vote in this scope met a dictionary still loading: its answer is provisional.
        bool pending() const
        {
            return m_pending;
        }

        /**
         * Whether the checking speller of @p dictionary can be made without waiting for the
         * dictionary's first load, which otherwise begins on the vote's loading thread and
         * leaves this scope pending. For a language the guesser named without a vote.
         */
        bool dictionaryAtHand(const QString &dictionary);

        /// The innermost scope of the calling thread; null when the vote is to load at once.
        static Deferral *current();
        /// Called by the vote when a dictionary it needs is still loading.
        void setPending()
        {
            m_pending = true;
        }

    private:
        Deferral *const m_outer;
        bool m_pending = false;
        Q_DISABLE_COPY(Deferral)
    };

Q_SIGNALS:
    /**
     * A load the vote began for a Deferral ended, with a dictionary or without one. Emitted
     * from the loading thread: listeners connect with the default connection type and get it
     * in their own thread.
     */
    void finished();

private:
    std::atomic<int> m_running{0};
};
}

#endif

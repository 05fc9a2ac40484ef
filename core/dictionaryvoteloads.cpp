// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionaryvoteloads_p.h"

#include "dictionaryvote_p.h"

namespace Orthel
{
namespace
{
Q_GLOBAL_STATIC(DictionaryVoteLoads, loads)

thread_local DictionaryVoteLoads::Deferral *innermostDeferral = nullptr;
}

DictionaryVoteLoads *DictionaryVoteLoads::instance()
{
    return loads.isDestroyed() ? nullptr : loads();
}

void DictionaryVoteLoads::loadEnded()
{
    // Emitted first: once isLoading() says no, the listeners have their calls queued.
    Q_EMIT finished();
    --m_running;
}

DictionaryVoteLoads::Deferral::Deferral()
    : m_outer(innermostDeferral)
{
    innermostDeferral = this;
}

DictionaryVoteLoads::Deferral::~Deferral()
{
    // An outer scope learns of what an inner one met: its own answer depends on it.
    if (m_outer && m_pending) {
        m_outer->m_pending = true;
    }
    innermostDeferral = m_outer;
}

bool DictionaryVoteLoads::Deferral::dictionaryAtHand(const QString &dictionary)
{
    // The working set of the vote looks for the innermost scope.
    Q_ASSERT(innermostDeferral == this);
    return Orthel::dictionaryAtHand(dictionary);
}

DictionaryVoteLoads::Deferral *DictionaryVoteLoads::Deferral::current()
{
    return innermostDeferral;
}
}

#include "moc_dictionaryvoteloads_p.cpp"

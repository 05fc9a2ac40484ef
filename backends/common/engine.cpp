// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "engine.h"

#include "backendlogging.h"

#include <QDeadlineTimer>

#include <exception>
#include <mutex>

namespace Orthel
{
// Answers word checks and suggestion requests for one dictionary by encoding the word, calling the
// engine hooks under a lock and remembering or decoding the outcome. accepts() looks in the
// remembered answers first and needs the engine only on a miss, while suggest() goes to the engine
// each time. Both enter through lockEngine(), which judges from the start time set by callEngine()
// whether to give up. The two mutexes are never held together.
Engine::Engine(WordEncoder encoder, const QString &description)
    : m_encoder(std::move(encoder))
    , m_description(description)
{
    m_buffer.reserve(256);
}

Engine::~Engine() = default;

bool Engine::treatsApostrophesAlike() const
{
    return m_apostrophesAlike;
}

void Engine::setTreatsApostrophesAlike(bool alike)
{
    m_apostrophesAlike = alike;
}

void Engine::reportFault(const char *what, const char *reason)
{
    if (!m_faultReported) {
        m_faultReported = true;
        qCWarning(ORTHEL_BACKEND_LOG) << "The engine of" << m_description << "failed to" << what << "a word:" << reason;
    }
}

template<typename Call>
bool Engine::callEngine(const char *what, Call call)
{
    m_busySinceMs.store(QDeadlineTimer::current().deadline(), std::memory_order_release);
    bool result = false;
    try {
        result = call();
    } catch (const std::exception &error) {
        reportFault(what, error.what());
    } catch (...) {
        reportFault(what, "unknown exception");
    }
    // Reached after a caught exception too; a start time left behind would make an idle engine
    // look busy to lockEngine().
    m_busySinceMs.store(0, std::memory_order_release);
    return result;
}

bool Engine::lockEngine(int limitMs)
{
    // Gives up only on an engine that has been at one word for the limit: callers that
    // merely queue behind others (several threads checking at once) wait their turn, so
    // that the answers do not depend on how the threads are scheduled.
    while (!m_engineMutex.tryLock()) {
        const qint64 since = m_busySinceMs.load(std::memory_order_acquire);
        // With a limit of 100, a call begun 30 ms ago leaves a wait of 70 ms. If that fails, the
        // start time is read again, and a newer call gets its own allowance.
        const qint64 busyFor = since == 0 ? 0 : QDeadlineTimer::current().deadline() - since;
        if (busyFor >= limitMs) {
            return false;
        }
        if (m_engineMutex.tryLock(int(limitMs - busyFor))) {
            return true;
        }
    }
    return true;
}

bool Engine::accepts(QStringView word)
{
    {
        QMutexLocker answers(&m_answersMutex);
        if (const std::optional<bool> known = m_answers.find(word)) {
            return *known;
        }
    }
    if (!lockEngine(waitForCheckMs)) {
        return true;
    }
    // lockEngine() has already locked the mutex; adopting it only hands over the unlocking.
    std::unique_lock<QMutex> engine(m_engineMutex, std::adopt_lock);
    bool accepted = false;
    if (m_encoder.encode(word, m_buffer)) {
        accepted = callEngine("check", [this] {
            return engineAccepts(m_buffer);
        });
    }
    // Released before the answers are locked, so lookups of remembered words do not wait for the
    // engine.
    engine.unlock();
    QMutexLocker answers(&m_answersMutex);
    m_answers.insert(word, accepted);
    return accepted;
}

bool Engine::suggest(QStringView word, QStringList &out)
{
    if (!lockEngine(waitForSuggestionsMs)) {
        return true;
    }
    std::unique_lock<QMutex> engine(m_engineMutex, std::adopt_lock);
    if (!m_encoder.encode(word, m_buffer)) {
        return false;
    }
    std::vector<std::string> found;
    const bool suggested = callEngine("suggest for", [this, &found] {
        return engineSuggests(m_buffer, found);
    });
    // Also taken when the hook threw; whatever it had put in found is dropped.
    if (!suggested) {
        return false;
    }
    for (const std::string &bytes : found) {
        const QString suggestion = m_encoder.decode(bytes);
        if (!suggestion.isEmpty()) {
            out.append(suggestion);
        }
    }
    return true;
}
}

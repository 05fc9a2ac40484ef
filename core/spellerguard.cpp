// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "spellerguard_p.h"

#include "logging.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace Orthel
{
namespace
{
// One question for the worker: a check, or a suggestion lookup that the caller waits for
// or that answers a callback.
struct Job
{
    enum class Kind { Check, Suggest };
    // The word is copied: the worker may still read it after the caller has given up and
    // gone, and a caller may lend a word of its text (QString::fromRawData) without a copy.
    Job(Kind kind, const QString &word)
        : kind(kind)
        , word(QStringView(word).toString())
    {
    }
    const Kind kind;
    const QString word;
    bool started = false;
    std::chrono::steady_clock::time_point startedAt;
    bool done = false;
    // Set once the caller has its answer, by the worker or by the deadline.
    bool answered = false;
    bool correct = true;
    QStringList suggestions;
    QPointer<const QObject> context;
    std::function<void(const QStringList &)> callback;
};
using JobPointer = std::shared_ptr<Job>;

// Calls @p done with @p suggestions on @p context's thread, unless @p context is gone.
void deliver(const QPointer<const QObject> &context, const std::function<void(const QStringList &)> &done, const QStringList &suggestions)
{
    if (const QObject *receiver = context.data()) {
        QMetaObject::invokeMethod(
            const_cast<QObject *>(receiver),
            [done, suggestions] {
                done(suggestions);
            },
            Qt::QueuedConnection);
    }
}
}

class SpellerGuard::Worker : public std::enable_shared_from_this<SpellerGuard::Worker>
{
public:
    explicit Worker(SpellerPlugin *plugin)
        : speller(plugin)
    {
    }

    bool check(const QString &word);
    QStringList suggest(const QString &word);
    void suggestLater(const QString &word, const QObject *context, std::function<void(const QStringList &)> done);
    bool isTooSlow(const QString &word);
    void stop();

    const std::unique_ptr<SpellerPlugin> speller;

private:
    // With the mutex held: the job queued and the thread running.
    void enqueue(const JobPointer &job);
    // With the mutex held: how much longer @p job may take, measured from the start of the
    // engine's work on it or on the word before it; zero or less when its time is up.
    std::chrono::steady_clock::duration timeLeft(const Job &job, int limitMs) const;
    // With the mutex held: waits for @p job until its time is up; false when it gave up.
    bool await(std::unique_lock<std::mutex> &lock, const JobPointer &job, int limitMs);
    // On @p context's thread: calls back with nothing once @p job's time is up.
    void expireLater(const JobPointer &job, std::chrono::steady_clock::duration after);
    // With the mutex held: @p job gets no answer; its word is given up if the engine has
    // been at it for @p limitMs.
    void giveUp(const JobPointer &job, int limitMs);
    void run();
    void answer(Job &job);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_answered;
    std::deque<JobPointer> m_queue;
    bool m_threadStarted = false;
    bool m_stopping = false;
    bool m_running = false;
    std::chrono::steady_clock::time_point m_runningSince;
    // A caller gave up on the job the engine is at: until it returns, nobody waits for it.
    bool m_held = false;
    QSet<QString> m_tooSlow;
};

void SpellerGuard::Worker::enqueue(const JobPointer &job)
{
    m_queue.push_back(job);
    if (!m_threadStarted) {
        m_threadStarted = true;
        // Detached: a thread held by an engine for minutes must not hold whoever deletes the guard.
        std::thread([self = shared_from_this()] {
            self->run();
        }).detach();
    }
    m_wake.notify_one();
}

bool SpellerGuard::Worker::await(std::unique_lock<std::mutex> &lock, const JobPointer &job, int limitMs)
{
    // Measured from the start of the engine's work, not from the request: waiting behind
    // quick words of other threads is no reason to give up, so answers do not depend on
    // how the threads are scheduled.
    while (!job->done) {
        const auto left = timeLeft(*job, limitMs);
        if (left <= std::chrono::steady_clock::duration::zero()) {
            giveUp(job, limitMs);
            return false;
        }
        m_answered.wait_for(lock, left);
    }
    job->answered = true;
    return true;
}

std::chrono::steady_clock::duration SpellerGuard::Worker::timeLeft(const Job &job, int limitMs) const
{
    const auto limit = std::chrono::milliseconds(limitMs);
    if (!job.started && !m_running) {
        // The worker is about to take it.
        return limit;
    }
    const auto since = job.started ? job.startedAt : m_runningSince;
    return since + limit - std::chrono::steady_clock::now();
}

void SpellerGuard::Worker::expireLater(const JobPointer &job, std::chrono::steady_clock::duration after)
{
    const QObject *context = job->context.data();
    if (!context) {
        return;
    }
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(after).count();
    QTimer::singleShot(int(ms), context, [self = shared_from_this(), job] {
        std::unique_lock<std::mutex> lock(self->m_mutex);
        if (job->answered) {
            return;
        }
        const auto left = self->timeLeft(*job, suggestLimitMs);
        if (left > std::chrono::steady_clock::duration::zero()) {
            lock.unlock();
            self->expireLater(job, left);
            return;
        }
        self->giveUp(job, suggestLimitMs);
        lock.unlock();
        job->callback(QStringList());
    });
}

void SpellerGuard::Worker::giveUp(const JobPointer &job, int limitMs)
{
    job->answered = true;
    if (job->started && std::chrono::steady_clock::now() - job->startedAt >= std::chrono::milliseconds(limitMs)) {
        if (!m_tooSlow.contains(job->word)) {
            qCDebug(ORTHEL_CORE_LOG) << "Not checked: too slow:" << job->word << "in" << speller->language();
        }
        m_tooSlow.insert(job->word);
    } else {
        // Waiting behind another word is not this word's fault: it is asked again next time.
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), job), m_queue.end());
    }
    m_held = m_running;
}

bool SpellerGuard::Worker::check(const QString &word)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_tooSlow.contains(word)) {
        return true;
    }
    if (word.size() <= inlineLength) {
        // Also while the worker is held: backends protect themselves from concurrent calls,
        // and ours answer remembered words, and give up waiting, without their engine.
        lock.unlock();
        return speller->isCorrect(word);
    }
    if (m_held) {
        return true;
    }
    const JobPointer job = std::make_shared<Job>(Job::Kind::Check, word);
    enqueue(job);
    return !await(lock, job, checkLimitMs) || job->correct;
}

QStringList SpellerGuard::Worker::suggest(const QString &word)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_tooSlow.contains(word) || m_held) {
        return QStringList();
    }
    const JobPointer job = std::make_shared<Job>(Job::Kind::Suggest, word);
    enqueue(job);
    return await(lock, job, suggestLimitMs) ? job->suggestions : QStringList();
}

void SpellerGuard::Worker::suggestLater(const QString &word, const QObject *context, std::function<void(const QStringList &)> done)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_tooSlow.contains(word) || m_held) {
        lock.unlock();
        deliver(context, done, QStringList());
        return;
    }
    const JobPointer job = std::make_shared<Job>(Job::Kind::Suggest, word);
    job->context = context;
    job->callback = std::move(done);
    enqueue(job);
    lock.unlock();
    // The deadline runs on the caller's thread; whichever of it and the answer comes first calls back.
    expireLater(job, std::chrono::milliseconds(suggestLimitMs));
}

bool SpellerGuard::Worker::isTooSlow(const QString &word)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_tooSlow.contains(word);
}

void SpellerGuard::Worker::stop()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
    for (const JobPointer &job : m_queue) {
        job->answered = true;
    }
    m_queue.clear();
    m_wake.notify_one();
}

void SpellerGuard::Worker::answer(Job &job)
{
    // Whatever a backend throws stops here: a word it cannot judge is not flagged.
    try {
        if (job.kind == Job::Kind::Check) {
            job.correct = speller->isCorrect(job.word);
        } else {
            job.suggestions = speller->suggest(job.word);
        }
    } catch (const std::exception &error) {
        qCWarning(ORTHEL_CORE_LOG) << "The speller of" << speller->language() << "failed on a word:" << error.what();
    } catch (...) {
        qCWarning(ORTHEL_CORE_LOG) << "The speller of" << speller->language() << "failed on a word";
    }
}

void SpellerGuard::Worker::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] {
            return m_stopping || !m_queue.empty();
        });
        if (m_queue.empty()) {
            return;
        }
        const JobPointer job = m_queue.front();
        m_queue.pop_front();
        job->started = true;
        job->startedAt = std::chrono::steady_clock::now();
        m_running = true;
        m_runningSince = job->startedAt;
        lock.unlock();
        answer(*job);
        lock.lock();
        job->done = true;
        m_running = false;
        m_held = false;
        m_answered.notify_all();
        if (job->callback && !job->answered) {
            job->answered = true;
            deliver(job->context, job->callback, job->suggestions);
        }
    }
}

SpellerGuard::SpellerGuard(SpellerPlugin *speller)
    : SpellerPlugin(speller->language())
    , m_worker(std::make_shared<Worker>(speller))
{
}

SpellerGuard::~SpellerGuard()
{
    m_worker->stop();
}

bool SpellerGuard::isCorrect(const QString &word) const
{
    return m_worker->check(word);
}

QStringList SpellerGuard::suggest(const QString &word) const
{
    return m_worker->suggest(word);
}

bool SpellerGuard::storeReplacement(const QString &bad, const QString &good)
{
    return m_worker->speller->storeReplacement(bad, good);
}

bool SpellerGuard::addToPersonal(const QString &word)
{
    return m_worker->speller->addToPersonal(word);
}

bool SpellerGuard::addToSession(const QString &word)
{
    return m_worker->speller->addToSession(word);
}

void SpellerGuard::suggestLater(const QString &word, const QObject *context, std::function<void(const QStringList &)> done) const
{
    m_worker->suggestLater(word, context, std::move(done));
}

bool SpellerGuard::isTooSlow(const QString &word) const
{
    return m_worker->isTooSlow(word);
}
}

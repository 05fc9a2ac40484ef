// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "mergedspeller_p.h"

#include "loader.h"
#include "settingsimpl.h"
#include "suggestionranker_p.h"

#include <QDeadlineTimer>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>

#include <vector>

namespace Orthel
{
namespace
{
// Engines asked for one word at once, and words left behind by a late engine, wait here
// rather than in the application's global pool, which may be busy with its own work.
class SuggestionPool : public QThreadPool
{
public:
    SuggestionPool()
    {
        setMaxThreadCount(16);
    }
};
Q_GLOBAL_STATIC(SuggestionPool, s_pool)

// What the engines asked for one word have answered so far.
struct Answers
{
    QMutex mutex;
    QWaitCondition arrived;
    std::vector<QStringList> lists;
    std::vector<bool> answered;
    int waiting = 0;
};
}

struct MergedSpeller::Engine
{
    QString name;
    QSharedPointer<SpellerPlugin> speller;
    // Set while a word is with the engine, also after suggest() stopped waiting for it.
    std::atomic_bool busy{false};
};

SpellerPlugin *MergedSpeller::create(Loader &loader, const QString &language)
{
    const SettingsImpl *settings = loader.settings();
    const QString lang = language.isEmpty() ? settings->defaultLanguage() : language;
    QStringList names = loader.clientsForLanguage(lang);
    names.removeDuplicates();
    if (!settings->defaultClient().isEmpty() || names.size() < 2) {
        return loader.createSpeller(language, QString());
    }
    while (!names.isEmpty()) {
        const QString name = names.takeFirst();
        if (SpellerPlugin *checker = loader.createSpeller(lang, name)) {
            return names.isEmpty() ? checker : new MergedSpeller(name, checker, names);
        }
    }
    return nullptr;
}

MergedSpeller::MergedSpeller(const QString &checkerName, SpellerPlugin *checker, const QStringList &others)
    : SpellerPlugin(checker->language())
    , m_checker(std::make_shared<Engine>())
    , m_pending(others)
{
    m_checker->name = checkerName;
    m_checker->speller.reset(checker);
    m_engines.push_back(m_checker);
}

MergedSpeller::~MergedSpeller() = default;

std::vector<std::shared_ptr<MergedSpeller::Engine>> MergedSpeller::engines() const
{
    QMutexLocker locker(&m_mutex);
    // A speller outlives the loader when a static object holds it: it then suggests alone.
    Loader *loader = m_pending.isEmpty() ? nullptr : Loader::openLoader();
    for (const QString &name : std::as_const(m_pending)) {
        if (SpellerPlugin *speller = loader ? loader->createSpeller(language(), name) : nullptr) {
            auto engine = std::make_shared<Engine>();
            engine->name = name;
            engine->speller.reset(speller);
            m_engines.push_back(engine);
        }
    }
    m_pending.clear();
    return m_engines;
}

void MergedSpeller::loadEngines() const
{
    engines();
}

bool MergedSpeller::isCorrect(const QString &word) const
{
    return m_checker->speller->isCorrect(word);
}

QStringList MergedSpeller::suggest(const QString &word) const
{
    std::vector<std::shared_ptr<Engine>> asked = engines();
    // With two engines besides the checking one, the checking engine stays free to check the
    // candidates as they come: were it asked too, a late list of its own would hold the check
    // of every other engine's candidates until it is done. One of the others usually reads the
    // same dictionary (Nuspell beside Hunspell), so its list is hardly missed.
    const bool checkerSuggests = asked.size() < 3;
    if (!checkerSuggests) {
        asked.erase(asked.begin());
    }
    auto answers = std::make_shared<Answers>();
    answers->lists.resize(asked.size());
    answers->answered.resize(asked.size(), false);
    std::vector<QStringList> lists;
    {
        QMutexLocker locker(&answers->mutex);
        for (size_t i = 0; i < asked.size(); ++i) {
            const std::shared_ptr<Engine> engine = asked[i];
            if (engine->busy.exchange(true)) {
                continue;
            }
            ++answers->waiting;
            // The task keeps the engine and the answers alive when suggest() has stopped waiting.
            s_pool->start([engine, answers, word, i] {
                const QStringList list = engine->speller->suggest(word);
                engine->busy = false;
                QMutexLocker locker(&answers->mutex);
                answers->lists[i] = list;
                answers->answered[i] = true;
                --answers->waiting;
                answers->arrived.wakeAll();
            });
        }
        // Past the time limit the lists that have come are taken, once there is one, and the
        // checking engine's own when it was asked, since the candidates need it.
        const QDeadlineTimer deadline(timeLimitMs);
        const auto enough = [&answers, checkerSuggests, &deadline] {
            if (answers->waiting == 0) {
                return true;
            }
            const bool any = std::find(answers->answered.cbegin(), answers->answered.cend(), true) != answers->answered.cend();
            return deadline.hasExpired() && any && (!checkerSuggests || answers->answered.front());
        };
        while (!enough()) {
            answers->arrived.wait(&answers->mutex, deadline.hasExpired() ? QDeadlineTimer(QDeadlineTimer::Forever) : deadline);
        }
        lists = answers->lists;
    }
    SuggestionRanker ranker(word, language());
    for (size_t i = 0; i < lists.size(); ++i) {
        QStringList accepted;
        for (const QString &candidate : std::as_const(lists[i])) {
            if (isCorrect(candidate)) {
                accepted.append(candidate);
            }
        }
        ranker.addList(accepted, SuggestionRanker::engineWeight(asked[i]->name));
    }
    QStringList result = ranker.ranked();
    QMutexLocker locker(&m_mutex);
    const QString chosen = m_replacements.value(word);
    if (!chosen.isEmpty()) {
        result.removeAll(chosen);
        result.prepend(chosen);
    }
    return result;
}

bool MergedSpeller::storeReplacement(const QString &bad, const QString &good)
{
    if (!m_checker->speller->storeReplacement(bad, good)) {
        return false;
    }
    QMutexLocker locker(&m_mutex);
    m_replacements.insert(bad, good);
    return true;
}

bool MergedSpeller::addToPersonal(const QString &word)
{
    return m_checker->speller->addToPersonal(word);
}

bool MergedSpeller::addToSession(const QString &word)
{
    return m_checker->speller->addToSession(word);
}
}

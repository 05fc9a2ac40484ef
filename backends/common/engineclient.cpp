// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "engineclient.h"

#include "backendlogging.h"
#include "engine.h"
#include "enginespeller.h"

#include <exception>

namespace Orthel
{
EngineClient::EngineClient(QObject *parent)
    : Client(parent)
{
}

std::shared_ptr<Engine> EngineClient::loadGuarded(const QString &language, QString &error)
{
    // An engine that runs out of memory on a hostile file, or reports a fault by throwing,
    // must not take the application with it.
    try {
        return loadEngine(language, error);
    } catch (const std::exception &exception) {
        error = QStringLiteral("the engine failed: %1").arg(QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        error = QStringLiteral("the engine failed");
    }
    return nullptr;
}

std::shared_ptr<Engine> EngineClient::engine(const QString &language, const QString &key, QString &error)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Another thread loading this dictionary is waited for: its engine is shared, or its
    // refusal stands.
    m_loadEnded.wait(lock, [this, &key] {
        return !m_loading.contains(key);
    });
    if (std::shared_ptr<Engine> shared = m_engines.value(key).lock()) {
        return shared;
    }
    const auto refused = m_refusedDictionaries.constFind(key);
    if (refused != m_refusedDictionaries.cend()) {
        error = *refused;
        return nullptr;
    }
    m_loading.insert(key);
    lock.unlock();
    qCDebug(ORTHEL_BACKEND_LOG) << "Loading the dictionary of" << language << "from" << key;
    std::shared_ptr<Engine> loaded = loadGuarded(language, error);
    lock.lock();
    m_loading.remove(key);
    if (loaded) {
        m_engines.insert(key, loaded);
    } else {
        m_refusedDictionaries.insert(key, error);
    }
    lock.unlock();
    m_loadEnded.notify_all();
    return loaded;
}

SpellerPlugin *EngineClient::createSpeller(const QString &language)
{
    const QString key = dictionaryKey(language);
    QString error;
    std::shared_ptr<Engine> shared;
    if (key.isEmpty()) {
        error = QStringLiteral("no dictionary");
    } else {
        shared = engine(language, key, error);
    }
    if (!shared) {
        qCDebug(ORTHEL_BACKEND_LOG) << name() << "cannot load" << language << error;
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_loadErrors.insert(language, error);
        return nullptr;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_loadErrors.remove(language);
    }
    // Made without the lock: the speller reads the user's words of the language.
    return new EngineSpeller(language, std::move(shared));
}

QString EngineClient::loadError(const QString &language) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_loadErrors.value(language);
}
}

#include "moc_engineclient.cpp"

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

std::shared_ptr<Engine> EngineClient::engine(const QString &language, const QString &key, QString &error)
{
    if (std::shared_ptr<Engine> shared = m_engines.value(key).lock()) {
        return shared;
    }
    const auto refused = m_refusedDictionaries.constFind(key);
    if (refused != m_refusedDictionaries.cend()) {
        error = *refused;
        return nullptr;
    }
    qCDebug(ORTHEL_BACKEND_LOG) << "Loading the dictionary of" << language << "from" << key;
    std::shared_ptr<Engine> loaded;
    // An engine that runs out of memory on a hostile file, or reports a fault by throwing,
    // must not take the application with it.
    try {
        loaded = loadEngine(language, error);
    } catch (const std::exception &exception) {
        error = QStringLiteral("the engine failed: %1").arg(QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        error = QStringLiteral("the engine failed");
    }
    if (!loaded) {
        m_refusedDictionaries.insert(key, error);
        return nullptr;
    }
    m_engines.insert(key, loaded);
    return loaded;
}

SpellerPlugin *EngineClient::createSpeller(const QString &language)
{
    const QString key = dictionaryKey(language);
    QMutexLocker locker(&m_mutex);
    QString error;
    std::shared_ptr<Engine> shared;
    if (key.isEmpty()) {
        error = QStringLiteral("no dictionary");
    } else {
        shared = engine(language, key, error);
    }
    if (!shared) {
        qCDebug(ORTHEL_BACKEND_LOG) << name() << "cannot load" << language << error;
        m_loadErrors.insert(language, error);
        return nullptr;
    }
    m_loadErrors.remove(language);
    return new EngineSpeller(language, std::move(shared));
}

QString EngineClient::loadError(const QString &language) const
{
    QMutexLocker locker(&m_mutex);
    return m_loadErrors.value(language);
}
}

#include "moc_engineclient.cpp"

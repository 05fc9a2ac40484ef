// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ENGINECLIENT_H
#define ORTHEL_ENGINECLIENT_H

#include "client.h"

#include <QHash>
#include <QMutex>

#include <memory>

namespace Orthel
{
class Engine;

/**
 * A backend whose spellers are EngineSpellers over loaded dictionaries (Engine).
 *
 * Each dictionary is loaded once: the languages whose dictionary has the same key (the
 * locale names Debian links to one file, such as es_AR, es_CL, es_ES) share one engine
 * while any speller of them lives. A dictionary the engine cannot load is refused and not
 * read again in this process; loadError() tells why, for the loader to report.
 */
class EngineClient : public Client
{
    Q_OBJECT
public:
    /// A speller of @p language, or null when it has no dictionary or the engine cannot load it (see loadError()).
    SpellerPlugin *createSpeller(const QString &language) final;

    /**
     * Why createSpeller(@p language) gave null, in a few words for a log or an error
     * message ("cannot parse da_DK.aff: ..."); empty when it did not fail. Found by the
     * loader through the meta-object, as it is not part of every backend's interface.
     */
    Q_INVOKABLE QString loadError(const QString &language) const;

protected:
    explicit EngineClient(QObject *parent);

    /// What tells the dictionary of @p language apart from the others; empty when the backend has none for it.
    virtual QString dictionaryKey(const QString &language) const = 0;

    /// The dictionary of @p language, loaded; null, with @p error set, when the engine cannot use it. May throw.
    virtual std::shared_ptr<Engine> loadEngine(const QString &language, QString &error) = 0;

private:
    std::shared_ptr<Engine> engine(const QString &language, const QString &key, QString &error);

    mutable QMutex m_mutex;
    QHash<QString, std::weak_ptr<Engine>> m_engines;
    // Per dictionary key, why it could not be loaded.
    QHash<QString, QString> m_refusedDictionaries;
    // Per language, why its last request failed.
    QHash<QString, QString> m_loadErrors;
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ENGINECLIENT_H
#define ORTHEL_ENGINECLIENT_H

#include "client.h"

#include <QHash>
#include <QSet>

#include <condition_variable>
#include <memory>
#include <mutex>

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
 *
 * Safe to call from several threads. A load holds no other caller: the lock guards only
 * the tables, so while one thread loads a dictionary (tens of milliseconds, up to a
 * second), another gets a speller of a dictionary already loaded, loads another one, or
 * learns a loadError() at once. A caller that wants the dictionary being loaded waits for
 * that load and shares its engine: no dictionary is loaded twice at once. (An engine may
 * still load its dictionaries one at a time itself; see HunspellEngine.)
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

    /**
     * The dictionary of @p language, loaded; null, with @p error set, when the engine cannot
     * use it. May throw. Called without the client's lock, possibly on several threads at
     * once for different dictionaries.
     */
    virtual std::shared_ptr<Engine> loadEngine(const QString &language, QString &error) = 0;

private:
    std::shared_ptr<Engine> engine(const QString &language, const QString &key, QString &error);
    // Runs loadEngine(), stopping what it throws.
    std::shared_ptr<Engine> loadGuarded(const QString &language, QString &error);

    // Held only to read and change the tables below, never during a load.
    mutable std::mutex m_mutex;
    // Signalled as a load ends, for the callers waiting for the same dictionary.
    std::condition_variable m_loadEnded;
    QHash<QString, std::weak_ptr<Engine>> m_engines;
    // The dictionary keys being loaded now, by some thread.
    QSet<QString> m_loading;
    // Per dictionary key, why it could not be loaded.
    QHash<QString, QString> m_refusedDictionaries;
    // Per language, why its last request failed.
    QHash<QString, QString> m_loadErrors;
};
}

#endif

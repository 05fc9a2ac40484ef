// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_LOADER_P_H
#define ORTHEL_LOADER_P_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>

namespace Orthel
{
class Client;
class SettingsImpl;
class SpellerPlugin;

class LoaderPrivate
{
public:
    void searchPlugins();
    void loadPlugin(const QString &path);
    // The speller @p client makes for @p language; null, remembered with the reason, when it makes none.
    SpellerPlugin *trySpeller(Client *client, const QString &language);

    // Owned; created once the loader exists, because the store validates against it.
    SettingsImpl *settings = nullptr;
    // Per language code, the clients serving it; the front one is preferred.
    QMap<QString, QList<Client *>> languageClients;
    // Names in registration order; a name registered twice is listed twice.
    QStringList clients;
    // Reserved before loading, so a copy of a backend in a later directory is skipped.
    QSet<QString> loadedPluginIids;
    // Building a display name queries locale data; languageNames() keeps the result.
    mutable QStringList languageNameCache;
    // Keyed by the requested string itself, so "" and the default code are separate entries.
    // An entry lives while a handle shares its speller or while it is among the recently
    // asked ones: a text that touches many languages does not keep every dictionary.
    QHash<QString, QWeakPointer<SpellerPlugin>> spellerCache;
    // The spellers asked for last, most recent first, at most recentSpellers of them.
    QList<QSharedPointer<SpellerPlugin>> recentSpellers;
    // Per language, the clients that made no speller for it and why; asked again only
    // once the configuration changed, so that a dictionary that cannot be parsed is not
    // parsed again for every sentence the language guesser asks about.
    QHash<QString, QHash<const Client *, QString>> failedLoads;
    // (client name, language) pairs whose failure was logged: once per process.
    QSet<QString> reportedFailures;
    // Guards failedLoads and reportedFailures: the dictionary vote loads on a thread of its own.
    mutable QMutex failuresMutex;
};
}

#endif

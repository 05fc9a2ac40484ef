// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_LOADER_H
#define ORTHEL_LOADER_H

#include "orthelcore_export.h"

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

namespace Orthel
{
class LoaderPrivate;
class SettingsImpl;
class SpellerPlugin;

/**
 * The process-wide registry of spelling backends.
 *
 * openLoader() creates the loader on first use: it restores the settings store,
 * searches "<dir>/vf6/orthel/" below every Qt library path and below the plugin
 * directory fixed at build time, and registers each backend's Client under every
 * language it serves, the one with the highest priority first. The search runs
 * once; backends installed later are found by the next process.
 *
 * Applications normally use Speller handles, which draw their backend spellers
 * from the loader's speller cache.
 *
 * \since 0.1
 * \sa Speller, SettingsImpl, Client
 */
class ORTHELCORE_EXPORT Loader : public QObject
{
    Q_OBJECT
public:
    /**
     * The process-wide loader, constructed by the first call (safe to call from
     * several threads at once). Null once the library's static objects have been
     * destroyed at process exit; never keep the pointer beyond that.
     */
    static Loader *openLoader();

    /// Restores the settings store and searches the plugin directories. Use openLoader() instead.
    Loader();
    /// Deletes the settings store without saving it; backends stay loaded.
    ~Loader() override;

    /// The names of all registered backends, in the order of registration (duplicates included).
    QStringList clients() const;

    /**
     * The names of the backends that serve @p language, in the order a request for it tries
     * them: the one that serves it when no default client is set first. Empty for a language
     * no backend serves (the empty code is not replaced by the default language).
     */
    QStringList clientsForLanguage(const QString &language) const;

    /// The codes of all languages some backend serves, in ascending order; empty without backends.
    QStringList languages() const;

    /// The display names of languages(), in the same order.
    QStringList languageNames() const;

    /**
     * The display name of @p langCode, such as "English (United Kingdom) [-ize suffixes]"
     * for "en_GB-ize". A code Qt has no locale data for gives the code without its variant.
     */
    QString languageNameForCode(const QString &langCode) const;

    /// The settings store, owned by the loader.
    SettingsImpl *settings() const;

    /**
     * A new backend speller for @p language, owned by the caller.
     *
     * An empty @p language means the default language; when nobody serves it (or
     * @p language is "C"), "en_US" is tried instead. An empty @p clientName means the
     * default backend, or, when no default is set or it does not serve the language (with a
     * warning in the logging category "vf.orthel.core.fallback", which a program that
     * treats its default client as a preference turns off), the backends that serve it in
     * the order of clientsForLanguage(): one that cannot load the dictionary is passed over
     * for the next. A backend named by @p clientName or by the default client gets no
     * substitute; one that does not serve the language gives null.
     * Returns null, and emits loadingDictionaryFailed() when the language has no
     * backend at all.
     *
     * A backend that made no speller for a language is not asked for it again until the
     * configuration changes (clearSpellerCache(), changed()); the failure is logged once
     * per process, and failedClients() tells it.
     */
    SpellerPlugin *createSpeller(const QString &language, const QString &clientName) const;

    /**
     * The backends that were asked for a speller of @p language and made none, by name,
     * with the reason each gave (a backend's reason is its "loadError" invokable, when it
     * has one), since the configuration last changed. Empty when none failed.
     */
    QMap<QString, QString> failedClients(const QString &language) const;

    /**
     * The shared speller for exactly the string @p language (the empty string is an
     * entry of its own), created on demand with createSpeller(language, QString()); when no
     * default client is set and several backends serve the language, the first of them that
     * loads it checks and all of them suggest, their candidates merged into one ranking.
     * The result may hold null; such an entry is tried again on the next call.
     *
     * The cache keeps a speller while a handle shares it, and the spellers of the eight
     * languages asked for last; the speller of any other language is released and made
     * again when it is next asked for, so that a text in many languages does not keep
     * every dictionary of the machine loaded.
     */
    QSharedPointer<SpellerPlugin> cachedSpeller(const QString &language);

    /**
     * Drops the cache's references (spellers still held by handles live on with them) and
     * forgets the failed loads, so that the next request asks every backend again.
     */
    void clearSpellerCache();

    /**
     * Empties the speller cache (handles keep what they hold) and emits
     * configurationChanged(); the settings store calls it when the default
     * language or the default client changes.
     */
    void changed();

Q_SIGNALS:
    /// The default language or the default backend has changed.
    void configurationChanged();

    /// No backend serves @p language, which was asked for explicitly.
    void loadingDictionaryFailed(const QString &language) const;

private:
    LoaderPrivate *const d;
    Q_DISABLE_COPY(Loader)
};
}

#endif

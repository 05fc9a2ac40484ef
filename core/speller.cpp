// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "speller.h"

#include "loader.h"
#include "logging.h"
#include "mergedspeller_p.h"
#include "settingsimpl.h"
#include "spellerguard_p.h"
#include "spellerplugin.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QSharedPointer>
#include <QThreadPool>

#include <memory>

namespace Orthel
{
// Acts as a handle for spell checking in one language: it holds a speller from the loader's cache
// and forwards word queries to it. Those queries first pass through ensureCurrent(), which
// replaces the speller when the shared settings are marked as modified. The settings calls go
// through store() to the one SettingsImpl that handles share, and the setters here save at once.
// The loader is looked up again at each use because it can be gone before the handle; answers are
// then neutral, with empty lists and words taken as correct.
class SpellerPrivate
{
public:
    // The store dies with the loader at process exit; a handle that outlives it
    // (one held by a static object) must not reach it.
    SettingsImpl *store() const
    {
        return Loader::openLoader() ? settings : nullptr;
    }

    // The settings pointer is set only here. A handle made while there is no loader therefore
    // stays without settings, and ensureCurrent() keeps returning false for it.
    void init(const QString &lang)
    {
        const Loader *loader = Loader::openLoader();
        settings = loader ? loader->settings() : nullptr;
        language = lang;
        fetchPlugin();
    }

    void fetchPlugin()
    {
        Loader *loader = Loader::openLoader();
        plugin = loader ? loader->cachedSpeller(language) : QSharedPointer<SpellerPlugin>();
    }

    // Returns whether plugin may be used, so callers test the result before they dereference it.
    bool ensureCurrent()
    {
        Loader *loader = Loader::openLoader();
        if (!loader || !settings) {
            plugin.reset();
            return false;
        }
        if (settings->modified()) {
            // The cache has to be emptied before the fetch, or cachedSpeller() could hand back the
            // speller built under the old settings.
            loader->clearSpellerCache();
            fetchPlugin();
            settings->setModified(false);
        }
        return !plugin.isNull();
    }

    // A value the store refuses is not saved: storage keeps what the user had.
    void setAndSave(bool (SettingsImpl::*setter)(const QString &), const QString &value)
    {
        SettingsImpl *settings = store();
        if (settings && (settings->*setter)(value)) {
            settings->save();
        }
    }

    // Keyed by display name, so iteration runs in name order. If two codes share a name, the later
    // one replaces the earlier.
    QMap<QString, QString> dictionaries(const QStringList &codes) const
    {
        QMap<QString, QString> result;
        if (const Loader *loader = Loader::openLoader()) {
            for (const QString &code : codes) {
                result.insert(loader->languageNameForCode(code), code);
            }
        }
        return result;
    }

    QSharedPointer<SpellerPlugin> plugin;
    SettingsImpl *settings = nullptr;
    QString language;
};

Speller::Speller(const QString &lang)
    : d(new SpellerPrivate)
{
    d->init(lang);
}

Speller::~Speller()
{
    qCDebug(ORTHEL_CORE_LOG) << "deleting" << this << "for" << d->language;
    delete d;
}

// Takes the language that the other handle's speller reports, which can differ from the one it was
// asked for and is empty when it has no usable speller.
Speller::Speller(const Speller &other)
    : d(new SpellerPrivate)
{
    d->init(other.language());
}

Speller &Speller::operator=(const Speller &other)
{
    d->language = other.language();
    d->fetchPlugin();
    return *this;
}

// Looks at the speller fetched last without refreshing it. The loader is tested too, since a
// handle can still hold its speller after the loader is gone.
bool Speller::isValid() const
{
    return d->plugin && Loader::openLoader();
}

QString Speller::language() const
{
    return d->ensureCurrent() ? d->plugin->language() : QString();
}

void Speller::setLanguage(const QString &lang)
{
    d->language = lang;
    d->fetchPlugin();
}

// Without a usable speller a word counts as correct, and isMisspelled() likewise returns false, so
// missing dictionaries never flag text.
bool Speller::isCorrect(const QString &word) const
{
    return !d->ensureCurrent() || d->plugin->isCorrect(word);
}

bool Speller::isMisspelled(const QString &word) const
{
    return d->ensureCurrent() && d->plugin->isMisspelled(word);
}

QStringList Speller::suggest(const QString &word) const
{
    return d->ensureCurrent() ? d->plugin->suggest(word) : QStringList();
}

// Without a usable speller this returns true and leaves the suggestions untouched.
bool Speller::checkAndSuggest(const QString &word, QStringList &suggestions) const
{
    return !d->ensureCurrent() || d->plugin->checkAndSuggest(word, suggestions);
}

void Speller::suggestLater(const QString &word, const QObject *context, std::function<void(const QStringList &)> done) const
{
    // Without a usable speller guard is null as well; the code below then still calls done, with
    // an empty list.
    const auto *guard = d->ensureCurrent() ? dynamic_cast<const SpellerGuard *>(d->plugin.data()) : nullptr;
    if (guard) {
        guard->suggestLater(word, context, std::move(done));
        return;
    }
    // The loader guards every backend's speller, but a language that several backends serve
    // gets a merged speller over the guarded ones, which waits for them: it is asked on a
    // pool thread. The watcher is a child of the context, so a context destroyed meanwhile
    // takes the callback with it.
    if (const auto *merged = dynamic_cast<const MergedSpeller *>(d->plugin.data())) {
        merged->loadEngines();
    }
    // A QObject parent must live in the same thread as its child, so the context has to belong to
    // the calling thread. With a null context the watcher is freed only by its own deleteLater().
    auto *watcher = new QFutureWatcher<QStringList>(const_cast<QObject *>(context));
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        // A future can finish without a result, for instance when cancelled, and result() must not
        // be called then.
        done(watcher->future().resultCount() > 0 ? watcher->result() : QStringList());
        watcher->deleteLater();
    });
    // QPromise can only be moved; sharing it keeps the task below copyable.
    auto promise = std::make_shared<QPromise<QStringList>>();
    watcher->setFuture(promise->future());
    promise->start();
    // The task holds its own reference to the speller, so the handle may be destroyed or switch
    // language while the suggestions are computed.
    QThreadPool::globalInstance()->start([promise, plugin = d->plugin, word] {
        promise->addResult(plugin ? plugin->suggest(word) : QStringList());
        promise->finish();
    });
}

// Returns false for a speller that is not itself a SpellerGuard, such as a merged one.
bool Speller::isTooSlow(const QString &word) const
{
    const auto *guard = d->ensureCurrent() ? dynamic_cast<const SpellerGuard *>(d->plugin.data()) : nullptr;
    return guard && guard->isTooSlow(word);
}

bool Speller::storeReplacement(const QString &bad, const QString &good)
{
    return d->ensureCurrent() && d->plugin->storeReplacement(bad, good);
}

bool Speller::addToPersonal(const QString &word)
{
    return d->ensureCurrent() && d->plugin->addToPersonal(word);
}

bool Speller::addToSession(const QString &word)
{
    return d->ensureCurrent() && d->plugin->addToSession(word);
}

void Speller::save()
{
    if (SettingsImpl *settings = d->store()) {
        settings->save();
    }
}

void Speller::restore()
{
    if (SettingsImpl *settings = d->store()) {
        settings->restore();
        // SettingsImpl::restore() does not set the modified flag, so ensureCurrent() would not
        // notice the reread values; the cache is cleared and the speller fetched again here.
        Loader::openLoader()->clearSpellerCache();
        d->fetchPlugin();
    }
}

QStringList Speller::availableBackends() const
{
    const Loader *loader = Loader::openLoader();
    return loader ? loader->clients() : QStringList();
}

QStringList Speller::availableLanguages() const
{
    const Loader *loader = Loader::openLoader();
    return loader ? loader->languages() : QStringList();
}

QStringList Speller::availableLanguageNames() const
{
    const Loader *loader = Loader::openLoader();
    return loader ? loader->languageNames() : QStringList();
}

QMap<QString, QString> Speller::availableDictionaries() const
{
    return d->dictionaries(availableLanguages());
}

// Preferred languages are stored unvalidated, so the map can include a code that no backend
// serves.
QMap<QString, QString> Speller::preferredDictionaries() const
{
    const SettingsImpl *settings = d->store();
    return settings ? d->dictionaries(settings->preferredLanguages()) : QMap<QString, QString>();
}

void Speller::setDefaultLanguage(const QString &lang)
{
    d->setAndSave(&SettingsImpl::setDefaultLanguage, lang);
}

QString Speller::defaultLanguage() const
{
    const SettingsImpl *settings = d->store();
    return settings ? settings->defaultLanguage() : QString();
}

void Speller::setDefaultClient(const QString &client)
{
    d->setAndSave(&SettingsImpl::setDefaultClient, client);
}

QString Speller::defaultClient() const
{
    const SettingsImpl *settings = d->store();
    return settings ? settings->defaultClient() : QString();
}

void Speller::setAttribute(Attribute attr, bool b)
{
    SettingsImpl *settings = d->store();
    if (!settings) {
        return;
    }
    switch (attr) {
    case CheckUppercase:
        settings->setCheckUppercase(b);
        break;
    case SkipRunTogether:
        settings->setSkipRunTogether(b);
        break;
    case AutoDetectLanguage:
        settings->setAutodetectLanguage(b);
        break;
    }
    // Runs even when the setter changed nothing. Only values marked as changed are written, but
    // that includes changes still pending from elsewhere in the process.
    settings->save();
}

// False can also mean that the settings are unavailable, not just that the attribute is off.
bool Speller::testAttribute(Attribute attr) const
{
    const SettingsImpl *settings = d->store();
    if (!settings) {
        return false;
    }
    switch (attr) {
    case CheckUppercase:
        return settings->checkUppercase();
    case SkipRunTogether:
        return settings->skipRunTogether();
    case AutoDetectLanguage:
        return settings->autodetectLanguage();
    }
    return false;
}
}

#include "moc_speller.cpp"

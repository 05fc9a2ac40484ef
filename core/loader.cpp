// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loader.h"
#include "loader_p.h"

#include "client.h"
#include "config-orthelcore.h"
#include "installedcopy_p.h"
#include "logging.h"
#include "mergedspeller_p.h"
#include "settingsimpl.h"
#include "spellerguard_p.h"
#include "spellerplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPluginLoader>

#include <algorithm>
#include <exception>
#include <utility>

namespace Orthel
{
namespace
{
// Finds the spelling backends once, at construction, and afterwards turns language codes into
// spellers. The constructor creates the settings store and then fills languageClients from the
// plugins; later calls read that table. A request for a shared speller runs from cachedSpeller()
// through MergedSpeller::create() and createSpeller() to trySpeller(), where a backend is asked
// and a failure is remembered. The remembered failures and the cache are both dropped by
// clearSpellerCache(), which changed() runs before it tells its listeners.
Q_GLOBAL_STATIC(Loader, s_loader)

const QLatin1String pluginSubdirectory("/vf6/orthel/");

// How many of the languages asked for last keep their speller in the cache when no
// handle shares it: a checker that follows the sentences of a text through many
// languages goes back to the few it uses most without loading them again.
constexpr qsizetype recentSpellerCount = 8;

// The nested struct has the shape QT_TRANSLATE_NOOP3 expands to, a braced pair of source text and
// comment, so a row can mark its text for extraction while the code beside it stays untranslated.
struct VariantDescription
{
    const char *code;
    struct
    {
        const char *source;
        const char *comment;
    } text;
};

// Codes are compared whole, so "ise" does not catch "ise-w_accents" and the order of the rows does
// not matter. A new row needs the same comment string, since the lookup in the catalog uses it
// together with the text.
const VariantDescription variantDescriptions[] = {
    {"40", QT_TRANSLATE_NOOP3("Orthel::Loader", "40", "dictionary variant")},
    {"60", QT_TRANSLATE_NOOP3("Orthel::Loader", "60", "dictionary variant")},
    {"80", QT_TRANSLATE_NOOP3("Orthel::Loader", "80", "dictionary variant")},
    {"ise", QT_TRANSLATE_NOOP3("Orthel::Loader", "-ise suffixes", "dictionary variant")},
    {"ize", QT_TRANSLATE_NOOP3("Orthel::Loader", "-ize suffixes", "dictionary variant")},
    {"ise-w_accents", QT_TRANSLATE_NOOP3("Orthel::Loader", "-ise suffixes and with accents", "dictionary variant")},
    {"ise-wo_accents", QT_TRANSLATE_NOOP3("Orthel::Loader", "-ise suffixes and without accents", "dictionary variant")},
    {"ize-w_accents", QT_TRANSLATE_NOOP3("Orthel::Loader", "-ize suffixes and with accents", "dictionary variant")},
    {"ize-wo_accents", QT_TRANSLATE_NOOP3("Orthel::Loader", "-ize suffixes and without accents", "dictionary variant")},
    {"lrg", QT_TRANSLATE_NOOP3("Orthel::Loader", "large", "dictionary variant")},
    {"med", QT_TRANSLATE_NOOP3("Orthel::Loader", "medium", "dictionary variant")},
    {"sml", QT_TRANSLATE_NOOP3("Orthel::Loader", "small", "dictionary variant")},
    {"variant_0", QT_TRANSLATE_NOOP3("Orthel::Loader", "variant 0", "dictionary variant")},
    {"variant_1", QT_TRANSLATE_NOOP3("Orthel::Loader", "variant 1", "dictionary variant")},
    {"variant_2", QT_TRANSLATE_NOOP3("Orthel::Loader", "variant 2", "dictionary variant")},
    {"wo_accents", QT_TRANSLATE_NOOP3("Orthel::Loader", "without accents", "dictionary variant")},
    {"w_accents", QT_TRANSLATE_NOOP3("Orthel::Loader", "with accents", "dictionary variant")},
    {"ye", QT_TRANSLATE_NOOP3("Orthel::Loader", "with ye, modern russian", "dictionary variant")},
    {"yeyo", QT_TRANSLATE_NOOP3("Orthel::Loader", "with yeyo, modern and old russian", "dictionary variant")},
    {"yo", QT_TRANSLATE_NOOP3("Orthel::Loader", "with yo, old russian", "dictionary variant")},
    {"extended", QT_TRANSLATE_NOOP3("Orthel::Loader", "extended", "dictionary variant")},
};

QString variantDescription(const QString &variant)
{
    for (const VariantDescription &row : variantDescriptions) {
        if (variant == QLatin1String(row.code)) {
            return Loader::tr(row.text.source, row.text.comment);
        }
    }
    // An unknown variant is shown as written; a catalog may still translate it.
    // UTF-8 keeps a variant outside Latin-1 readable instead of turning it into '?'.
    return Loader::tr(variant.toUtf8().constData(), "dictionary variant");
}
}

// The first call pays for the constructor, plugin search included. Code that may run during
// process exit must test the result for null, as MergedSpeller::engines() does.
Loader *Loader::openLoader()
{
    if (s_loader.isDestroyed()) {
        return nullptr;
    }
    return s_loader();
}

Loader::Loader()
    : d(new LoaderPrivate)
{
    // Creating the category now keeps it alive until the destructor's message:
    // statics die in the reverse order of their construction.
    ORTHEL_CORE_LOG();
    // The store gets this pointer directly because openLoader() cannot be used yet: the static
    // object it returns is still under construction.
    d->settings = new SettingsImpl(this);
    d->searchPlugins();
}

Loader::~Loader()
{
    qCDebug(ORTHEL_CORE_LOG) << "Removing loader: " << this;
    // LoaderPrivate holds the store as a plain pointer and does not delete it, so it has to go
    // before d. Deleting d then lets go of the recent spellers; one that a handle still shares
    // lives on.
    delete d->settings;
    delete d;
}

void LoaderPrivate::searchPlugins()
{
    // The order of the directories decides between two copies of a backend: the first one found
    // claims the IID and loadPlugin() skips the later one. The build-time directory is appended
    // last and so yields to the library paths.
    QStringList baseDirectories = QCoreApplication::libraryPaths();
    // A build tree's library finds its backends through the library paths alone.
    if (isInstalledCopy(reinterpret_cast<const void *>(&Loader::openLoader), QStringLiteral(ORTHEL_INSTALL_FULL_LIBDIR))) {
        baseDirectories.append(QStringLiteral(ORTHEL_BUILDTIME_PLUGIN_DIR));
    }
    for (const QString &base : std::as_const(baseDirectories)) {
        const QDir directory(base + pluginSubdirectory);
        if (!directory.exists()) {
            continue;
        }
        const QFileInfoList files = directory.entryInfoList(QDir::Files);
        for (const QFileInfo &file : files) {
            loadPlugin(file.absoluteFilePath());
        }
    }
    if (loadedPluginIids.isEmpty()) {
        qCWarning(ORTHEL_CORE_LOG) << "Orthel: No speller backends available!";
    }
}

void LoaderPrivate::loadPlugin(const QString &path)
{
    QPluginLoader plugin(path);
    // The metadata is read without loading the library, so a duplicate is recognised before any of
    // its code runs.
    const QString iid = plugin.metaData().value(QLatin1String("IID")).toString();
    if (!iid.isEmpty()) {
        if (loadedPluginIids.contains(iid)) {
            qCDebug(ORTHEL_CORE_LOG) << "Skipping already loaded" << path;
            return;
        }
        loadedPluginIids.insert(iid);
    }

    if (!plugin.load()) {
        qCDebug(ORTHEL_CORE_LOG) << "Orthel: Unable to load plugin" << path << "Error:" << plugin.errorString();
        // Giving the IID back lets a copy in a later directory have its turn. For a plugin without
        // an IID nothing was reserved and this does nothing.
        loadedPluginIids.remove(iid);
        return;
    }

    // The plugin stays loaded when the local QPluginLoader goes out of scope, since that does not
    // unload it. The client pointers kept in languageClients depend on this.
    QObject *instance = plugin.instance();
    Client *client = qobject_cast<Client *>(instance);
    if (!client) {
        qCWarning(ORTHEL_CORE_LOG) << "Orthel: Invalid plugin loaded" << path;
        plugin.unload();
        return;
    }

    const QStringList languages = client->languages();
    clients.append(client->name());
    for (const QString &language : languages) {
        // The subscript creates the entry on first use, which is what makes the language appear in
        // languages().
        QList<Client *> &languageList = languageClients[language];
        if (languageList.isEmpty()) {
            languageList.append(client);
        } else if (client->priority() >= languageList.first()->priority()) {
            // Only the front place is decided by priority, and on a tie the later client takes it.
            // Clients registered with priorities 5, 10 and 7 end up as 10, 5, 7: the 7 loses to
            // the front and goes to the end, not before the 5.
            languageList.prepend(client);
        } else {
            languageList.append(client);
        }
    }
}

QStringList Loader::clients() const
{
    return d->clients;
}

QStringList Loader::clientsForLanguage(const QString &language) const
{
    QStringList names;
    const QList<Client *> clients = d->languageClients.value(language);
    for (const Client *client : clients) {
        names.append(client->name());
    }
    return names;
}

QStringList Loader::languages() const
{
    return d->languageClients.keys();
}

QStringList Loader::languageNames() const
{
    const QStringList codes = languages();
    // Languages are added only while the constructor runs, so an equal count means the cached
    // names are complete. Without backends 0 equals 0 and the empty list is returned.
    if (d->languageNameCache.size() == codes.size()) {
        return d->languageNameCache;
    }
    QStringList names;
    names.reserve(codes.size());
    for (const QString &code : codes) {
        names.append(languageNameForCode(code));
    }
    d->languageNameCache = names;
    return names;
}

QString Loader::languageNameForCode(const QString &langCode) const
{
    // The split is at the first hyphen, because a variant may contain hyphens itself:
    // "en_GB-ize-w_accents" has it at 5, giving the locale "en_GB" and the variant
    // "ize-w_accents".
    const int hyphen = langCode.indexOf(QLatin1Char('-'));
    const QString localeCode = hyphen < 0 ? langCode : langCode.left(hyphen);
    const QString variant = hyphen < 0 ? QString() : variantDescription(langCode.mid(hyphen + 1));

    const QLocale locale(localeCode);
    const QString country = locale.nativeTerritoryName();
    const QString language = locale.nativeLanguageName();

    if (language.isEmpty() && country.isEmpty()) {
        return localeCode;
    }
    if (country.isEmpty()) {
        return language;
    }
    if (!variant.isEmpty()) {
        // The three values go in with one arg() call, so a percent sign followed by a digit inside
        // a name is not taken for a placeholder.
        return tr("%1 (%2) [%3]", "dictionary name; %1 = language name, %2 = country name and %3 = language variant name").arg(language, country, variant);
    }
    return tr("%1 (%2)", "dictionary name; %1 = language name, %2 = country name").arg(language, country);
}

SettingsImpl *Loader::settings() const
{
    return d->settings;
}

SpellerPlugin *Loader::createSpeller(const QString &language, const QString &clientName) const
{
    const QString lang = language.isEmpty() ? d->settings->defaultLanguage() : language;

    const auto entry = d->languageClients.constFind(lang);
    if (entry == d->languageClients.cend()) {
        // The test is on the argument, not on lang, so a language the caller named is reported
        // instead of replaced. The recursion ends after one step: "en_US" is neither empty nor
        // "C", and if it is unserved too, the second call warns, emits the signal and returns
        // null.
        if (language.isEmpty() || language == QLatin1String("C")) {
            qCDebug(ORTHEL_CORE_LOG) << "No language dictionaries for the language:" << lang << "trying to load en_US as default";
            return createSpeller(QStringLiteral("en_US"), clientName);
        }
        qCWarning(ORTHEL_CORE_LOG) << "No language dictionaries for the language:" << lang;
        Q_EMIT loadingDictionaryFailed(lang);
        return nullptr;
    }

    const QList<Client *> candidates = entry.value();
    QString backend = clientName;
    if (backend.isEmpty()) {
        backend = d->settings->defaultClient();
        // Only the configured default is checked here. Clearing it leads to the loop over the
        // candidates below, whereas a clientName from the caller is kept as it is.
        const bool served = std::any_of(candidates.cbegin(), candidates.cend(), [&backend](const Client *client) {
            return client->name() == backend;
        });
        if (!backend.isEmpty() && !served) {
            qCWarning(ORTHEL_CORE_FALLBACK_LOG) << "Default client" << backend << "doesn't support language:" << lang;
            backend.clear();
        }
    }

    if (backend.isEmpty()) {
        // No backend was asked for: a dictionary one backend cannot read may well be read
        // by the next (Nuspell fails on some of Debian's files that Hunspell loads).
        for (Client *client : candidates) {
            if (SpellerPlugin *speller = d->trySpeller(client, lang)) {
                return speller;
            }
        }
        return nullptr;
    }
    for (Client *client : candidates) {
        if (backend == client->name()) {
            return d->trySpeller(client, lang);
        }
    }

    qCWarning(ORTHEL_CORE_LOG) << "The default client" << backend << "has no language dictionaries for the language:" << lang;
    return nullptr;
}

// Checks the remembered failures, lets the backend try, then records a failure. The mutex is
// released while the backend works, so a slow dictionary does not block other threads that need
// the failure tables.
SpellerPlugin *LoaderPrivate::trySpeller(Client *client, const QString &language)
{
    {
        const QMutexLocker failures(&failuresMutex);
        if (failedLoads.value(language).contains(client)) {
            return nullptr;
        }
    }
    SpellerPlugin *speller = nullptr;
    QString reason;
    // A backend is foreign code: whatever it throws stops here.
    try {
        speller = client->createSpeller(language);
    } catch (const std::exception &error) {
        reason = QString::fromLocal8Bit(error.what());
    } catch (...) {
        reason = QStringLiteral("unknown exception");
    }
    qCDebug(ORTHEL_CORE_LOG) << "Using the" << client->name() << "plugin for language" << language;
    if (speller) {
        // Whichever backend it is, no word may hold the checker that asks it.
        return new SpellerGuard(speller);
    }
    // An exception's text takes precedence over loadError. The method is looked up first because
    // it is optional, and the direct connection makes sure reason is filled in when the call
    // returns.
    if (reason.isEmpty() && client->metaObject()->indexOfMethod("loadError(QString)") >= 0) {
        QMetaObject::invokeMethod(client, "loadError", Qt::DirectConnection, Q_RETURN_ARG(QString, reason), Q_ARG(QString, language));
    }
    if (reason.isEmpty()) {
        reason = QStringLiteral("no speller");
    }
    const QMutexLocker failures(&failuresMutex);
    failedLoads[language].insert(client, reason);
    // The line break keeps name and language apart, so that two different pairs do not run
    // together into the same key.
    const QString report = client->name() + QLatin1Char('\n') + language;
    if (!reportedFailures.contains(report)) {
        reportedFailures.insert(report);
        qCWarning(ORTHEL_CORE_LOG) << "Orthel: The backend" << client->name() << "cannot load the dictionary" << language << reason;
    }
    return nullptr;
}

// Clients that share a name collapse into one entry, as the result is keyed by name.
QMap<QString, QString> Loader::failedClients(const QString &language) const
{
    QMap<QString, QString> result;
    const QMutexLocker failures(&d->failuresMutex);
    const QHash<const Client *, QString> failed = d->failedLoads.value(language);
    for (auto it = failed.cbegin(); it != failed.cend(); ++it) {
        result.insert(it.key()->name(), it.value());
    }
    return result;
}

QSharedPointer<SpellerPlugin> Loader::cachedSpeller(const QString &language)
{
    // A missing entry, one holding null and one whose speller has been released all give null
    // here, so the three cases share the path that creates a speller.
    QSharedPointer<SpellerPlugin> speller = d->spellerCache.value(language).toStrongRef();
    if (!speller) {
        // Created before the entry is touched: a slot connected to loadingDictionaryFailed()
        // may come back here and change the cache.
        speller.reset(MergedSpeller::create(*this, language));
        d->spellerCache.insert(language, speller);
    }
    if (speller) {
        // Removing before prepending moves a known speller to the front without listing it twice.
        // With eight listed, a ninth makes the size 9 and the one unused longest is dropped. Null
        // is not listed, so failed languages push nothing out.
        d->recentSpellers.removeOne(speller);
        d->recentSpellers.prepend(speller);
        if (d->recentSpellers.size() > recentSpellerCount) {
            d->recentSpellers.removeLast();
        }
    }
    return speller;
}

// The weak references must go as well: otherwise a speller still held by a handle would be found
// again and handed out under the new settings. reportedFailures is kept, so a retry that fails
// again is not logged twice.
void Loader::clearSpellerCache()
{
    d->spellerCache.clear();
    d->recentSpellers.clear();
    const QMutexLocker failures(&d->failuresMutex);
    d->failedLoads.clear();
}

void Loader::changed()
{
    // Every entry was resolved with the default language or the default client in
    // mind; a setter that saves at once leaves no modified flag for the handles to see,
    // so without this a new handle would still get the old default's speller.
    clearSpellerCache();
    // Emitted after the clearing, so a directly connected slot that calls cachedSpeller() gets a
    // speller resolved anew.
    Q_EMIT configurationChanged();
}
}

#include "moc_loader.cpp"

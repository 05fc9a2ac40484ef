// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingsimpl.h"

#include "loader.h"
#include "settings.h"

#include <QMap>
#include <QSettings>

namespace Orthel
{
namespace
{
QString ignoreKey(const QString &language)
{
    return QStringLiteral("ignore_%1").arg(language);
}

int readInt(const QSettings &storage, const QString &key, int defaultValue)
{
    bool ok = false;
    const int value = storage.value(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

QSettings openStorage()
{
    return QSettings(QStringLiteral("NUVO"), QStringLiteral("Orthel"));
}
}

class SettingsImplPrivate
{
public:
    bool setFlag(bool &field, bool value)
    {
        if (field == value) {
            return false;
        }
        field = value;
        modified = true;
        return true;
    }

    void readIgnoreList(const QSettings &storage)
    {
        ignoreLanguage = defaultLanguage;
        ignoreWords.clear();
        const QStringList words = storage.value(ignoreKey(ignoreLanguage), Settings::defaultIgnoreList()).toStringList();
        for (const QString &word : words) {
            ignoreWords.insert(word, true);
        }
    }

    Loader *loader = nullptr;
    bool modified = false;
    QString defaultLanguage;
    QStringList preferredLanguages;
    QString defaultClient;
    bool checkUppercase = true;
    bool skipRunTogether = true;
    bool backgroundCheckerEnabled = true;
    bool checkerEnabledByDefault = false;
    bool autodetectLanguage = true;
    int disablePercentageWordError = 90;
    int disableWordErrorCount = 100;
    QMap<QString, bool> ignoreWords;
    // The language whose stored list ignoreWords was read from. The default language
    // can change under it; save() must still put the words back where they came from.
    QString ignoreLanguage;
};

SettingsImpl::SettingsImpl(Loader *loader)
    : d(new SettingsImplPrivate)
{
    d->loader = loader;
    restore();
}

SettingsImpl::~SettingsImpl()
{
    delete d;
}

QString SettingsImpl::defaultLanguage() const
{
    return d->defaultLanguage;
}

bool SettingsImpl::setDefaultLanguage(const QString &lang)
{
    if (lang == d->defaultLanguage || !d->loader->languages().contains(lang)) {
        return false;
    }
    d->defaultLanguage = lang;
    d->modified = true;
    d->loader->changed();
    return true;
}

QStringList SettingsImpl::preferredLanguages() const
{
    return d->preferredLanguages;
}

bool SettingsImpl::setPreferredLanguages(const QStringList &lang)
{
    if (lang == d->preferredLanguages) {
        return false;
    }
    d->preferredLanguages = lang;
    d->modified = true;
    return true;
}

QString SettingsImpl::defaultClient() const
{
    return d->defaultClient;
}

bool SettingsImpl::setDefaultClient(const QString &client)
{
    if (!d->loader->clients().contains(client)) {
        return false;
    }
    d->defaultClient = client;
    d->modified = true;
    d->loader->changed();
    return true;
}

bool SettingsImpl::checkUppercase() const
{
    return d->checkUppercase;
}

bool SettingsImpl::setCheckUppercase(bool check)
{
    return d->setFlag(d->checkUppercase, check);
}

bool SettingsImpl::autodetectLanguage() const
{
    return d->autodetectLanguage;
}

bool SettingsImpl::setAutodetectLanguage(bool autodetect)
{
    return d->setFlag(d->autodetectLanguage, autodetect);
}

bool SettingsImpl::skipRunTogether() const
{
    return d->skipRunTogether;
}

bool SettingsImpl::setSkipRunTogether(bool skip)
{
    return d->setFlag(d->skipRunTogether, skip);
}

bool SettingsImpl::checkerEnabledByDefault() const
{
    return d->checkerEnabledByDefault;
}

bool SettingsImpl::setCheckerEnabledByDefault(bool enabled)
{
    return d->setFlag(d->checkerEnabledByDefault, enabled);
}

bool SettingsImpl::backgroundCheckerEnabled() const
{
    return d->backgroundCheckerEnabled;
}

bool SettingsImpl::setBackgroundCheckerEnabled(bool enabled)
{
    return d->setFlag(d->backgroundCheckerEnabled, enabled);
}

QStringList SettingsImpl::currentIgnoreList() const
{
    return d->ignoreWords.keys();
}

bool SettingsImpl::setCurrentIgnoreList(const QStringList &words)
{
    d->ignoreWords.clear();
    for (const QString &word : words) {
        d->ignoreWords.insert(word, true);
    }
    d->modified = true;
    return !words.isEmpty();
}

bool SettingsImpl::addWordToIgnore(const QString &word)
{
    if (d->ignoreWords.contains(word)) {
        return false;
    }
    d->ignoreWords.insert(word, true);
    d->modified = true;
    return true;
}

bool SettingsImpl::ignore(const QString &word) const
{
    return d->ignoreWords.contains(word);
}

int SettingsImpl::disablePercentageWordError() const
{
    return d->disablePercentageWordError;
}

int SettingsImpl::disableWordErrorCount() const
{
    return d->disableWordErrorCount;
}

void SettingsImpl::save()
{
    QSettings storage = openStorage();
    storage.setValue(QStringLiteral("defaultClient"), d->defaultClient);
    storage.setValue(QStringLiteral("defaultLanguage"), d->defaultLanguage);
    storage.setValue(QStringLiteral("preferredLanguages"), d->preferredLanguages);
    storage.setValue(QStringLiteral("checkUppercase"), d->checkUppercase);
    storage.setValue(QStringLiteral("skipRunTogether"), d->skipRunTogether);
    storage.setValue(QStringLiteral("backgroundCheckerEnabled"), d->backgroundCheckerEnabled);
    storage.setValue(QStringLiteral("checkerEnabledByDefault"), d->checkerEnabledByDefault);
    storage.setValue(QStringLiteral("autodetectLanguage"), d->autodetectLanguage);

    const QString key = ignoreKey(d->ignoreLanguage);
    if (d->ignoreWords.isEmpty()) {
        if (storage.contains(key)) {
            storage.remove(key);
        }
    } else {
        storage.setValue(key, currentIgnoreList());
    }
    if (d->ignoreLanguage != d->defaultLanguage) {
        d->readIgnoreList(storage);
    }
    d->modified = false;
}

void SettingsImpl::restore()
{
    const QSettings storage = openStorage();
    d->defaultClient = storage.value(QStringLiteral("defaultClient"), QString()).toString();
    d->defaultLanguage = storage.value(QStringLiteral("defaultLanguage"), Settings::defaultDefaultLanguage()).toString();
    d->preferredLanguages = storage.value(QStringLiteral("preferredLanguages"), Settings::defaultPreferredLanguages()).toStringList();
    d->checkUppercase = storage.value(QStringLiteral("checkUppercase"), !Settings::defaultSkipUppercase()).toBool();
    d->skipRunTogether = storage.value(QStringLiteral("skipRunTogether"), Settings::defauktSkipRunTogether()).toBool();
    d->backgroundCheckerEnabled = storage.value(QStringLiteral("backgroundCheckerEnabled"), Settings::defaultBackgroundCheckerEnabled()).toBool();
    d->checkerEnabledByDefault = storage.value(QStringLiteral("checkerEnabledByDefault"), Settings::defaultCheckerEnabledByDefault()).toBool();
    d->disablePercentageWordError = readInt(storage, QStringLiteral("Orthel_AsYouTypeDisablePercentage"), 90);
    d->disableWordErrorCount = readInt(storage, QStringLiteral("Orthel_AsYouTypeDisableWordCount"), 100);
    d->autodetectLanguage = storage.value(QStringLiteral("autodetectLanguage"), Settings::defaultAutodetectLanguage()).toBool();
    d->readIgnoreList(storage);
}

bool SettingsImpl::modified() const
{
    return d->modified;
}

void SettingsImpl::setModified(bool modified)
{
    d->modified = modified;
}
}

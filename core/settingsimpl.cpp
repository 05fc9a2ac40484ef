// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingsimpl.h"

#include "loader.h"
#include "settingsdefaults_p.h"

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

// A value of another type (a list, a rectangle, text that says neither yes nor no) is
// unreadable and yields the default, as a missing one does. QVariant's own conversions
// would take any other text as true and a list as false or as an empty string.
bool readBool(const QSettings &storage, const QString &key, bool defaultValue)
{
    const QVariant value = storage.value(key);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toBool();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1")) {
            return true;
        }
        if (text == QLatin1String("false") || text == QLatin1String("0")) {
            return false;
        }
        return defaultValue;
    }
    default:
        return defaultValue;
    }
}

QString readString(const QSettings &storage, const QString &key, const QString &defaultValue)
{
    const QVariant value = storage.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : defaultValue;
}

// Storage writes a list of one as plain text, so text is a list of one.
QStringList readStringList(const QSettings &storage, const QString &key, const QStringList &defaultValue)
{
    const QVariant value = storage.value(key);
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QString) {
        return value.toStringList();
    }
    return defaultValue;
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
        const QStringList words = readStringList(storage, ignoreKey(ignoreLanguage), SettingsDefaults::ignoreList());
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
    int disablePercentageWordError = SettingsDefaults::disablePercentageWordError;
    int disableWordErrorCount = SettingsDefaults::disableWordErrorCount;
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
    // Storage that cannot be written (a read-only or broken location) must not make the
    // changes look saved: they stay marked as modified, so a later save() tries again.
    storage.sync();
    d->modified = storage.status() != QSettings::NoError;
}

void SettingsImpl::restore()
{
    const QSettings storage = openStorage();
    d->defaultClient = readString(storage, QStringLiteral("defaultClient"), QString());
    d->defaultLanguage = readString(storage, QStringLiteral("defaultLanguage"), SettingsDefaults::defaultLanguage());
    d->preferredLanguages = readStringList(storage, QStringLiteral("preferredLanguages"), SettingsDefaults::preferredLanguages());
    d->checkUppercase = readBool(storage, QStringLiteral("checkUppercase"), !SettingsDefaults::skipUppercase());
    d->skipRunTogether = readBool(storage, QStringLiteral("skipRunTogether"), SettingsDefaults::skipRunTogether());
    d->backgroundCheckerEnabled = readBool(storage, QStringLiteral("backgroundCheckerEnabled"), SettingsDefaults::backgroundCheckerEnabled());
    d->checkerEnabledByDefault = readBool(storage, QStringLiteral("checkerEnabledByDefault"), SettingsDefaults::checkerEnabledByDefault());
    d->disablePercentageWordError = readInt(storage, QStringLiteral("Orthel_AsYouTypeDisablePercentage"), SettingsDefaults::disablePercentageWordError);
    d->disableWordErrorCount = readInt(storage, QStringLiteral("Orthel_AsYouTypeDisableWordCount"), SettingsDefaults::disableWordErrorCount);
    d->autodetectLanguage = readBool(storage, QStringLiteral("autodetectLanguage"), SettingsDefaults::autodetectLanguage());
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

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settings.h"

#include "personalwordsmodel.h"

#include "dictionarymodel.h"
#include "loader.h"
#include "settingsdefaults_p.h"
#include "settingsimpl.h"

namespace Orthel
{
// Connects the Settings properties to the process's one SettingsImpl, which holds the values; only
// the loader pointer and the two list models live here. Getters go through read() and most
// switches through setSwitch(), and both ask store() anew on each call, so a Settings object stays
// usable after the loader is gone. Setters write to the store first and emit afterwards, so a
// connected slot that calls the getter sees the new value. The two models are made on first
// request and start with the default language of that moment.
class SettingsPrivate
{
public:
    // The store dies with the loader at process exit; an object that outlives it
    // (one held by a static object or a late QML engine) must not reach it.
    SettingsImpl *store() const
    {
        // openLoader() serves here as the test that the loader still exists; the cached pointer
        // alone would stay non-null after the loader's end. Callers must handle a null result.
        return loader && Loader::openLoader() ? loader->settings() : nullptr;
    }

    // Calls the given getter on the store. Without a store the result is a value-initialised
    // Value: false for bool, empty for QString and QStringList.
    template<typename Value>
    Value read(Value (SettingsImpl::*getter)() const) const
    {
        const SettingsImpl *settings = store();
        return settings ? (settings->*getter)() : Value();
    }

    // The store's switch setters refuse an unchanged value, which is exactly when
    // nothing is to be emitted.
    void setSwitch(Settings *q, bool (SettingsImpl::*setter)(bool), bool value, void (Settings::*changed)())
    {
        // The setter returns true only for a real change, so setting true twice emits the two
        // signals once.
        SettingsImpl *settings = store();
        if (settings && (settings->*setter)(value)) {
            Q_EMIT(q->*changed)();
            Q_EMIT q->modifiedChanged();
        }
    }

    Loader *loader = nullptr;
    // Made on first request; a QObject child of the Settings object.
    DictionaryModel *dictionaryModel = nullptr;
    PersonalWordsModel *personalWords = nullptr;
};

Settings::Settings(QObject *parent)
    : QObject(parent)
    , d(new SettingsPrivate)
{
    d->loader = Loader::openLoader();
}

Settings::~Settings()
{
    // The models are not deleted here: as children they go in ~QObject(), which runs after this
    // body, when d no longer exists.
    delete d;
}

void Settings::setSkipUppercase(bool skip)
{
    // The store keeps the opposite sense, hence the negation: skip true is stored as
    // checkUppercase false.
    d->setSwitch(this, &SettingsImpl::setCheckUppercase, !skip, &Settings::skipUppercaseChanged);
}

bool Settings::skipUppercase() const
{
    // read() does not fit here: without a store it gives false, and negating that would report
    // true. Testing the pointer first keeps the result false.
    const SettingsImpl *settings = d->store();
    return settings && !settings->checkUppercase();
}

void Settings::setAutodetectLanguage(bool autodetect)
{
    d->setSwitch(this, &SettingsImpl::setAutodetectLanguage, autodetect, &Settings::autodetectLanguageChanged);
}

bool Settings::autodetectLanguage() const
{
    return d->read(&SettingsImpl::autodetectLanguage);
}

void Settings::setBackgroundCheckerEnabled(bool enabled)
{
    d->setSwitch(this, &SettingsImpl::setBackgroundCheckerEnabled, enabled, &Settings::backgroundCheckerEnabledChanged);
}

bool Settings::backgroundCheckerEnabled() const
{
    return d->read(&SettingsImpl::backgroundCheckerEnabled);
}

void Settings::setCheckerEnabledByDefault(bool enabled)
{
    d->setSwitch(this, &SettingsImpl::setCheckerEnabledByDefault, enabled, &Settings::checkerEnabledByDefaultChanged);
}

bool Settings::checkerEnabledByDefault() const
{
    return d->read(&SettingsImpl::checkerEnabledByDefault);
}

void Settings::setSkipRunTogether(bool skip)
{
    d->setSwitch(this, &SettingsImpl::setSkipRunTogether, skip, &Settings::skipRunTogetherChanged);
}

bool Settings::skipRunTogether() const
{
    return d->read(&SettingsImpl::skipRunTogether);
}

void Settings::setCurrentIgnoreList(const QStringList &ignores)
{
    SettingsImpl *settings = d->store();
    // The store's result tells only whether the new list is empty.
    if (!settings || ignores == settings->currentIgnoreList()) {
        return;
    }
    // The comparison has to come before this write, because afterwards the store gives the new
    // list. It is sensitive to order: with "a", "b" stored, passing "b", "a" gets here and emits.
    settings->setCurrentIgnoreList(ignores);
    Q_EMIT currentIgnoreListChanged();
    Q_EMIT modifiedChanged();
}

void Settings::setCheckAllLanguages(bool checkAll)
{
    d->setSwitch(this, &SettingsImpl::setCheckAllLanguages, checkAll, &Settings::checkAllLanguagesChanged);
}

bool Settings::checkAllLanguages() const
{
    return d->read(&SettingsImpl::checkAllLanguages);
}

QStringList Settings::currentIgnoreList() const
{
    return d->read(&SettingsImpl::currentIgnoreList);
}

void Settings::setPreferredLanguages(const QStringList &lang)
{
    SettingsImpl *settings = d->store();
    // The store decides whether anything changed; on false neither signal is emitted.
    if (settings && settings->setPreferredLanguages(lang)) {
        Q_EMIT modifiedChanged();
        Q_EMIT preferredLanguagesChanged();
    }
}

QStringList Settings::preferredLanguages() const
{
    return d->read(&SettingsImpl::preferredLanguages);
}

void Settings::setDefaultLanguage(const QString &lang)
{
    SettingsImpl *settings = d->store();
    // A language no backend serves is refused by the store; announcing it anyway
    // would tell bindings and the model's default marker about a default that is
    // not in force.
    if (!settings || !settings->setDefaultLanguage(lang)) {
        return;
    }
    Q_EMIT defaultLanguageChanged();
    Q_EMIT modifiedChanged();
    // Only a model that already exists has to be told; one made later takes the default from the
    // store in dictionaryModel().
    if (d->dictionaryModel) {
        d->dictionaryModel->setDefaultLanguage(lang);
    }
}

QString Settings::defaultLanguage() const
{
    return d->read(&SettingsImpl::defaultLanguage);
}

void Settings::setDefaultClient(const QString &client)
{
    SettingsImpl *settings = d->store();
    if (settings && settings->setDefaultClient(client)) {
        Q_EMIT defaultClientChanged();
        Q_EMIT modifiedChanged();
    }
}

QString Settings::defaultClient() const
{
    return d->read(&SettingsImpl::defaultClient);
}

QStringList Settings::clients() const
{
    // A non-null store() also proves that d->loader is set and alive, so it can be dereferenced.
    return d->store() ? d->loader->clients() : QStringList();
}

bool Settings::modified() const
{
    return d->read(&SettingsImpl::modified);
}

PersonalWordsModel *Settings::personalWords()
{
    if (!d->personalWords) {
        d->personalWords = new PersonalWordsModel(this);
        // Set once, when the model is made. Without a store the language is empty, and the model
        // lists no words.
        d->personalWords->setLanguage(defaultLanguage());
    }
    return d->personalWords;
}

QAbstractListModel *Settings::dictionaryModel()
{
    if (!d->dictionaryModel) {
        d->dictionaryModel = new DictionaryModel(this);
        d->dictionaryModel->setDefaultLanguage(defaultLanguage());
    }
    return d->dictionaryModel;
}

void Settings::save()
{
    if (SettingsImpl *settings = d->store()) {
        settings->save();
    }
    // Emitted outside the condition, so listeners read modified() again even when there was no
    // store to write.
    Q_EMIT modifiedChanged();
}

// Like the static functions below, needs neither a Settings object nor the loader. The default is
// already in the skip sense, so it is not negated as in skipUppercase().
bool Settings::defaultSkipUppercase()
{
    return SettingsDefaults::skipUppercase();
}

bool Settings::defaultAutodetectLanguage()
{
    return SettingsDefaults::autodetectLanguage();
}

bool Settings::defaultBackgroundCheckerEnabled()
{
    return SettingsDefaults::backgroundCheckerEnabled();
}

bool Settings::defaultCheckerEnabledByDefault()
{
    return SettingsDefaults::checkerEnabledByDefault();
}

bool Settings::defauktSkipRunTogether()
{
    return SettingsDefaults::skipRunTogether();
}

bool Settings::defaultCheckAllLanguages()
{
    return SettingsDefaults::checkAllLanguages();
}

QString Settings::defaultDefaultLanguage()
{
    return SettingsDefaults::defaultLanguage();
}

QStringList Settings::defaultPreferredLanguages()
{
    return SettingsDefaults::preferredLanguages();
}

QStringList Settings::defaultIgnoreList()
{
    return SettingsDefaults::ignoreList();
}
}

#include "moc_settings.cpp"

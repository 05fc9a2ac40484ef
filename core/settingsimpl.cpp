// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingsimpl.h"

#include "loader.h"
#include "logging.h"
#include "settingsdefaults_p.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace Orthel
{
namespace
{
QString ignoreKey(const QString &language)
{
    return QStringLiteral("ignore_%1").arg(language);
}

// What @p storage holds under @p key; nothing without storage.
QVariant storedValue(const QSettings *storage, const QString &key)
{
    return storage ? storage->value(key) : QVariant();
}

int readInt(const QVariant &value, int defaultValue)
{
    if (!value.isValid()) {
        return defaultValue;
    }
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

// A value of another type (a list, a rectangle, text that says neither yes nor no) is
// unreadable and yields the default, as a missing one does. QVariant's own conversions
// would take any other text as true and a list as false or as an empty string.
bool readBool(const QVariant &value, bool defaultValue)
{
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

QString readString(const QVariant &value, const QString &defaultValue)
{
    return value.typeId() == QMetaType::QString ? value.toString() : defaultValue;
}

// Storage writes a list of one as plain text, so text is a list of one.
QStringList readStringList(const QVariant &value, const QStringList &defaultValue)
{
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QString) {
        return value.toStringList();
    }
    return defaultValue;
}

// An ignore list as storage keeps it: ascending, case-sensitive, each word once.
QStringList sortedOnce(QStringList words)
{
    words.sort();
    words.removeDuplicates();
    return words;
}

const QString organization = QStringLiteral("NUVO");
const QString application = QStringLiteral("Orthel");

// The files QSettings reads for the configuration: the user's and the system's, each for
// the application and for the whole organization.
QStringList storageFiles()
{
    QStringList files;
    for (const QString &base : {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QLibraryInfo::path(QLibraryInfo::SettingsPath)}) {
        files << base + QLatin1Char('/') + organization + QLatin1Char('/') + application + QLatin1String(".conf");
        files << base + QLatin1Char('/') + organization + QLatin1String(".conf");
    }
    return files;
}

// QSettings reads its files whole and blocking: a FIFO would hang the process at start
// and a device (a link to /dev/zero) would fill its memory. Such storage is not opened;
// the configuration then keeps its defaults and cannot be saved.
std::optional<QSettings> openStorage()
{
    const QStringList files = storageFiles();
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (info.exists() && !info.isFile()) {
            qCWarning(ORTHEL_CORE_LOG) << "The spell-checking configuration" << file << "is not a regular file; it is neither read nor written";
            return std::nullopt;
        }
    }
    return std::make_optional<QSettings>(organization, application);
}
}

class SettingsImplPrivate
{
public:
    // The values save() writes, one bit each, for the record of what this process changed.
    enum Value : unsigned {
        DefaultClient = 1U << 0,
        DefaultLanguage = 1U << 1,
        PreferredLanguages = 1U << 2,
        CheckUppercase = 1U << 3,
        SkipRunTogether = 1U << 4,
        BackgroundCheckerEnabled = 1U << 5,
        CheckerEnabledByDefault = 1U << 6,
        AutodetectLanguage = 1U << 7,
        IgnoreList = 1U << 8,
        CheckAllLanguages = 1U << 9,
    };

    void markChanged(Value value)
    {
        changed |= value;
        modified = true;
    }

    bool setFlag(bool &field, bool value, Value which)
    {
        if (field == value) {
            return false;
        }
        field = value;
        markChanged(which);
        return true;
    }

    // Writes @p value under @p key when this process changed it since it last read or
    // saved: the other values keep what another application may have stored meanwhile.
    void write(QSettings &storage, Value which, const QString &key, const QVariant &value) const
    {
        if (changed & which) {
            storage.setValue(key, value);
        }
    }

    void readIgnoreList(const QSettings *storage)
    {
        ignoreLanguage = defaultLanguage;
        setIgnoreWords(readStringList(storedValue(storage, ignoreKey(ignoreLanguage)), SettingsDefaults::ignoreList()));
    }

    void setIgnoreWords(const QStringList &words)
    {
        QMap<QString, bool> replacement;
        for (const QString &word : words) {
            replacement.insert(word, true);
        }
        const QMutexLocker locker(&ignoreWordsMutex);
        ignoreWords.swap(replacement);
    }

    Loader *loader = nullptr;
    bool modified = false;
    // The values changed since the last restore() or successful save(), as Value bits.
    unsigned changed = 0;
    QString defaultLanguage;
    QStringList preferredLanguages;
    QString defaultClient;
    // Guards defaultClient, which the loader reads on the thread where the language guesser
    // loads dictionaries while the user may pick another default backend; the store's own
    // thread, the only one that changes it, reads it without.
    mutable QMutex defaultClientMutex;
    bool checkUppercase = true;
    bool skipRunTogether = true;
    bool backgroundCheckerEnabled = true;
    bool checkerEnabledByDefault = false;
    bool autodetectLanguage = true;
    bool checkAllLanguages = false;
    int disablePercentageWordError = SettingsDefaults::disablePercentageWordError;
    int disableWordErrorCount = SettingsDefaults::disableWordErrorCount;
    QMap<QString, bool> ignoreWords;
    // Guards ignoreWords, which spellers read on the threads where they check words (a
    // time-limited check runs on a worker thread of its engine) while the user may add a
    // word; the store's own thread, the only one that changes it, reads it without.
    mutable QMutex ignoreWordsMutex;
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
    d->markChanged(SettingsImplPrivate::DefaultLanguage);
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
    d->markChanged(SettingsImplPrivate::PreferredLanguages);
    return true;
}

QString SettingsImpl::defaultClient() const
{
    const QMutexLocker locker(&d->defaultClientMutex);
    return d->defaultClient;
}

bool SettingsImpl::setDefaultClient(const QString &client)
{
    if (!d->loader->clients().contains(client)) {
        return false;
    }
    {
        const QMutexLocker locker(&d->defaultClientMutex);
        d->defaultClient = client;
    }
    d->markChanged(SettingsImplPrivate::DefaultClient);
    d->loader->changed();
    return true;
}

bool SettingsImpl::checkUppercase() const
{
    return d->checkUppercase;
}

bool SettingsImpl::setCheckUppercase(bool check)
{
    return d->setFlag(d->checkUppercase, check, SettingsImplPrivate::CheckUppercase);
}

bool SettingsImpl::autodetectLanguage() const
{
    return d->autodetectLanguage;
}

bool SettingsImpl::setAutodetectLanguage(bool autodetect)
{
    return d->setFlag(d->autodetectLanguage, autodetect, SettingsImplPrivate::AutodetectLanguage);
}

bool SettingsImpl::skipRunTogether() const
{
    return d->skipRunTogether;
}

bool SettingsImpl::setSkipRunTogether(bool skip)
{
    return d->setFlag(d->skipRunTogether, skip, SettingsImplPrivate::SkipRunTogether);
}

bool SettingsImpl::checkerEnabledByDefault() const
{
    return d->checkerEnabledByDefault;
}

bool SettingsImpl::setCheckerEnabledByDefault(bool enabled)
{
    return d->setFlag(d->checkerEnabledByDefault, enabled, SettingsImplPrivate::CheckerEnabledByDefault);
}

bool SettingsImpl::backgroundCheckerEnabled() const
{
    return d->backgroundCheckerEnabled;
}

bool SettingsImpl::setBackgroundCheckerEnabled(bool enabled)
{
    return d->setFlag(d->backgroundCheckerEnabled, enabled, SettingsImplPrivate::BackgroundCheckerEnabled);
}

bool SettingsImpl::checkAllLanguages() const
{
    return d->checkAllLanguages;
}

bool SettingsImpl::setCheckAllLanguages(bool checkAll)
{
    return d->setFlag(d->checkAllLanguages, checkAll, SettingsImplPrivate::CheckAllLanguages);
}

QStringList SettingsImpl::userLanguages() const
{
    QStringList languages;
    for (const QString &language : QStringList{d->defaultLanguage} + d->preferredLanguages) {
        if (!language.isEmpty() && !languages.contains(language)) {
            languages.append(language);
        }
    }
    return languages;
}

QStringList SettingsImpl::currentIgnoreList() const
{
    return d->ignoreWords.keys();
}

bool SettingsImpl::setCurrentIgnoreList(const QStringList &words)
{
    d->setIgnoreWords(words);
    d->markChanged(SettingsImplPrivate::IgnoreList);
    return !words.isEmpty();
}

bool SettingsImpl::addWordToIgnore(const QString &word)
{
    if (d->ignoreWords.contains(word)) {
        return false;
    }
    {
        const QMutexLocker locker(&d->ignoreWordsMutex);
        d->ignoreWords.insert(word, true);
    }
    d->markChanged(SettingsImplPrivate::IgnoreList);
    return true;
}

bool SettingsImpl::ignore(const QString &word) const
{
    const QMutexLocker locker(&d->ignoreWordsMutex);
    return d->ignoreWords.contains(word);
}

QStringList SettingsImpl::storedIgnoreList(const QString &language) const
{
    const std::optional<QSettings> storage = openStorage();
    return sortedOnce(readStringList(storedValue(storage ? &*storage : nullptr, ignoreKey(language)), SettingsDefaults::ignoreList()));
}

void SettingsImpl::storeIgnoreList(const QString &language, const QStringList &words)
{
    std::optional<QSettings> storage = openStorage();
    if (!storage) {
        return;
    }
    if (words.isEmpty()) {
        storage->remove(ignoreKey(language));
        return;
    }
    storage->setValue(ignoreKey(language), sortedOnce(words));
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
    std::optional<QSettings> storage = openStorage();
    if (!storage) {
        return;
    }
    d->write(*storage, SettingsImplPrivate::DefaultClient, QStringLiteral("defaultClient"), d->defaultClient);
    d->write(*storage, SettingsImplPrivate::DefaultLanguage, QStringLiteral("defaultLanguage"), d->defaultLanguage);
    d->write(*storage, SettingsImplPrivate::PreferredLanguages, QStringLiteral("preferredLanguages"), d->preferredLanguages);
    d->write(*storage, SettingsImplPrivate::CheckUppercase, QStringLiteral("checkUppercase"), d->checkUppercase);
    d->write(*storage, SettingsImplPrivate::SkipRunTogether, QStringLiteral("skipRunTogether"), d->skipRunTogether);
    d->write(*storage, SettingsImplPrivate::BackgroundCheckerEnabled, QStringLiteral("backgroundCheckerEnabled"), d->backgroundCheckerEnabled);
    d->write(*storage, SettingsImplPrivate::CheckerEnabledByDefault, QStringLiteral("checkerEnabledByDefault"), d->checkerEnabledByDefault);
    d->write(*storage, SettingsImplPrivate::AutodetectLanguage, QStringLiteral("autodetectLanguage"), d->autodetectLanguage);
    d->write(*storage, SettingsImplPrivate::CheckAllLanguages, QStringLiteral("checkAllLanguages"), d->checkAllLanguages);

    if (d->changed & SettingsImplPrivate::IgnoreList) {
        const QString key = ignoreKey(d->ignoreLanguage);
        if (d->ignoreWords.isEmpty()) {
            if (storage->contains(key)) {
                storage->remove(key);
            }
        } else {
            storage->setValue(key, currentIgnoreList());
        }
    }
    if (d->ignoreLanguage != d->defaultLanguage) {
        d->readIgnoreList(&*storage);
    }
    // Storage that cannot be written (a read-only or broken location) must not make the
    // changes look saved: they stay marked as modified, so a later save() tries again.
    // A file that could not be parsed when it was opened keeps saying so in status(),
    // even once it is rewritten; whether the rewrite held shows when it is opened again
    // (changes that could not be written are then tried again and fail again).
    storage->sync();
    bool stored = storage->status() == QSettings::NoError;
    if (storage->status() == QSettings::FormatError) {
        const std::optional<QSettings> reopened = openStorage();
        stored = reopened && reopened->status() == QSettings::NoError;
    }
    if (stored) {
        d->changed = 0;
        d->modified = false;
    }
}

void SettingsImpl::restore()
{
    const std::optional<QSettings> opened = openStorage();
    // Unusable storage reads as empty storage: every value takes its default.
    const QSettings *storage = opened ? &*opened : nullptr;
    const auto stored = [storage](const char *key) {
        return storedValue(storage, QLatin1String(key));
    };
    {
        const QString client = readString(stored("defaultClient"), QString());
        const QMutexLocker locker(&d->defaultClientMutex);
        d->defaultClient = client;
    }
    d->defaultLanguage = readString(stored("defaultLanguage"), SettingsDefaults::defaultLanguage());
    d->preferredLanguages = readStringList(stored("preferredLanguages"), SettingsDefaults::preferredLanguages());
    d->checkUppercase = readBool(stored("checkUppercase"), !SettingsDefaults::skipUppercase());
    d->skipRunTogether = readBool(stored("skipRunTogether"), SettingsDefaults::skipRunTogether());
    d->backgroundCheckerEnabled = readBool(stored("backgroundCheckerEnabled"), SettingsDefaults::backgroundCheckerEnabled());
    d->checkerEnabledByDefault = readBool(stored("checkerEnabledByDefault"), SettingsDefaults::checkerEnabledByDefault());
    d->disablePercentageWordError = readInt(stored("Orthel_AsYouTypeDisablePercentage"), SettingsDefaults::disablePercentageWordError);
    d->disableWordErrorCount = readInt(stored("Orthel_AsYouTypeDisableWordCount"), SettingsDefaults::disableWordErrorCount);
    d->autodetectLanguage = readBool(stored("autodetectLanguage"), SettingsDefaults::autodetectLanguage());
    d->checkAllLanguages = readBool(stored("checkAllLanguages"), SettingsDefaults::checkAllLanguages());
    d->readIgnoreList(storage);
    // Everything now holds what is stored, so nothing counts as changed by this process.
    d->changed = 0;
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

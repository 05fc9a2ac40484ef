// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The settings store reading an arbitrary configuration file: the first byte picks a
// change to make, the rest is the file. Reading never fails; what was read survives a
// save() of the one change, and the change is read back.

#include "fuzzinput.h"
#include "quietlog.h"

#include "loader.h"
#include "settingsimpl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

using namespace Orthel;

namespace
{
QString configurationPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/NUVO/Orthel.conf");
}

// Everything the store holds, for comparing what it read at two moments.
struct Snapshot
{
    QString defaultClient;
    QString defaultLanguage;
    QStringList preferredLanguages;
    bool checkUppercase;
    bool skipRunTogether;
    bool backgroundCheckerEnabled;
    bool checkerEnabledByDefault;
    bool autodetectLanguage;
    bool checkAllLanguages;
    int disablePercentageWordError;
    int disableWordErrorCount;
    QStringList ignoreList;

    explicit Snapshot(const SettingsImpl &store)
        : defaultClient(store.defaultClient())
        , defaultLanguage(store.defaultLanguage())
        , preferredLanguages(store.preferredLanguages())
        , checkUppercase(store.checkUppercase())
        , skipRunTogether(store.skipRunTogether())
        , backgroundCheckerEnabled(store.backgroundCheckerEnabled())
        , checkerEnabledByDefault(store.checkerEnabledByDefault())
        , autodetectLanguage(store.autodetectLanguage())
        , checkAllLanguages(store.checkAllLanguages())
        , disablePercentageWordError(store.disablePercentageWordError())
        , disableWordErrorCount(store.disableWordErrorCount())
        , ignoreList(store.currentIgnoreList())
    {
    }

    bool operator==(const Snapshot &other) const
    {
        return defaultClient == other.defaultClient && defaultLanguage == other.defaultLanguage && preferredLanguages == other.preferredLanguages
            && checkUppercase == other.checkUppercase && skipRunTogether == other.skipRunTogether && backgroundCheckerEnabled == other.backgroundCheckerEnabled
            && checkerEnabledByDefault == other.checkerEnabledByDefault && autodetectLanguage == other.autodetectLanguage
            && checkAllLanguages == other.checkAllLanguages && disablePercentageWordError == other.disablePercentageWordError
            && disableWordErrorCount == other.disableWordErrorCount && ignoreList == other.ignoreList;
    }
};

// QSettings keeps a parsed file until its size or time stamp changes; every input gets
// a time stamp of its own, so that it is parsed anew even at the size of the last one.
void writeConfiguration(const QByteArray &contents)
{
    static qint64 inputs = 0;
    QFile file(configurationPath());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(contents) == contents.size() && file.flush());
    FUZZ_CHECK(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + 2 * ++inputs), QFileDevice::FileModificationTime));
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    discardMessages();
    // No backend: the store is read and written all the same.
    QCoreApplication::setLibraryPaths({});
    FUZZ_CHECK(Loader::openLoader());
    FUZZ_CHECK(QDir().mkpath(QFileInfo(configurationPath()).absolutePath()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t change = input.byte();
    writeConfiguration(input.rest());

    SettingsImpl *store = Loader::openLoader()->settings();
    store->restore();
    store->setModified(false);
    const Snapshot read(*store);
    FUZZ_CHECK(std::is_sorted(read.ignoreList.cbegin(), read.ignoreList.cend()));
    FUZZ_CHECK(std::adjacent_find(read.ignoreList.cbegin(), read.ignoreList.cend()) == read.ignoreList.cend());

    Snapshot expected = read;
    switch (change % 5) {
    case 0:
        FUZZ_CHECK(store->setCheckUppercase(!read.checkUppercase));
        expected.checkUppercase = !read.checkUppercase;
        break;
    case 1:
        FUZZ_CHECK(store->setAutodetectLanguage(!read.autodetectLanguage));
        expected.autodetectLanguage = !read.autodetectLanguage;
        break;
    case 2:
        FUZZ_CHECK(store->setCheckAllLanguages(!read.checkAllLanguages));
        expected.checkAllLanguages = !read.checkAllLanguages;
        break;
    case 3: {
        QStringList languages = read.preferredLanguages;
        languages.append(QStringLiteral("xx_XX"));
        FUZZ_CHECK(store->setPreferredLanguages(languages));
        expected.preferredLanguages = languages;
        break;
    }
    default:
        if (store->addWordToIgnore(QStringLiteral("Fuzzed"))) {
            expected.ignoreList.append(QStringLiteral("Fuzzed"));
            std::sort(expected.ignoreList.begin(), expected.ignoreList.end());
        }
        break;
    }
    store->save();
    FUZZ_CHECK(!store->modified());

    store->restore();
    FUZZ_CHECK(Snapshot(*store) == expected);
    return 0;
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The settings store on a configuration file that holds a value of the wrong type under
// every key, on one of binary garbage, on storage that cannot be written, and on a
// configuration path that is a FIFO or a device.

#include "loader.h"
#include "settings.h"
#include "settingsimpl.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace
{
QString configurationPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/NUVO/Orthel.conf");
}

Orthel::SettingsImpl *store()
{
    return Orthel::Loader::openLoader()->settings();
}

// Runs @p work on a thread of its own and says whether it finished within ten seconds;
// a store that blocks on its storage must fail the test, not hang it.
template<typename Work>
bool finishesInTime(Work work)
{
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    std::thread(std::move(task)).detach();
    return done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}
}

class SettingsFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wrongTypesGiveDefaults_data();
    void wrongTypesGiveDefaults();
    void unwritableStorageKeepsValuesAndModified();
    void garbageFileIsRewrittenAndSaved_data();
    void garbageFileIsRewrittenAndSaved();
    void storageThatIsNoRegularFileIsNotOpened_data();
    void storageThatIsNoRegularFileIsNotOpened();
};

void SettingsFaultsTest::wrongTypesGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("flagValue");
    QTest::addColumn<QByteArray>("textValue");
    QTest::addColumn<QByteArray>("listValue");

    // What an INI file can hold: text, a list, or a serialised value of another type.
    // Plain text is a valid string, and a valid list of one; it is wrong only for a
    // switch or a number.
    QTest::newRow("text") << QByteArray("maybe") << QByteArray("one, two") << QByteArray("@Rect(1 2 3 4)");
    QTest::newRow("list") << QByteArray("1, 2") << QByteArray("@Size(5 6)") << QByteArray("@Size(5 6)");
    QTest::newRow("other type") << QByteArray("@Point(7 8)") << QByteArray("@Point(7 8)") << QByteArray("@Point(7 8)");
}

void SettingsFaultsTest::wrongTypesGiveDefaults()
{
    QFETCH(QByteArray, flagValue);
    QFETCH(QByteArray, textValue);
    QFETCH(QByteArray, listValue);

    const QString ignoreKey = QStringLiteral("ignore_") + Orthel::Settings::defaultDefaultLanguage();
    QByteArray contents = "[General]\n";
    for (const char *key : {"checkUppercase", "skipRunTogether", "backgroundCheckerEnabled", "checkerEnabledByDefault", "autodetectLanguage",
             "checkAllLanguages", "Orthel_AsYouTypeDisablePercentage", "Orthel_AsYouTypeDisableWordCount"}) {
        contents += key + QByteArray("=") + flagValue + '\n';
    }
    contents += "defaultClient=" + textValue + '\n';
    contents += "defaultLanguage=" + textValue + '\n';
    contents += "preferredLanguages=" + listValue + '\n';
    contents += ignoreKey.toUtf8() + '=' + listValue + '\n';
    QVERIFY(QDir().mkpath(QFileInfo(configurationPath()).absolutePath()));
    QVERIFY(writeFileBytes(configurationPath(), contents));

    Orthel::SettingsImpl *settings = store();
    settings->restore();
    QCOMPARE(settings->defaultClient(), QString());
    QCOMPARE(settings->defaultLanguage(), Orthel::Settings::defaultDefaultLanguage());
    QCOMPARE(settings->preferredLanguages(), Orthel::Settings::defaultPreferredLanguages());
    QCOMPARE(settings->checkUppercase(), !Orthel::Settings::defaultSkipUppercase());
    QCOMPARE(settings->skipRunTogether(), Orthel::Settings::defauktSkipRunTogether());
    QCOMPARE(settings->backgroundCheckerEnabled(), Orthel::Settings::defaultBackgroundCheckerEnabled());
    QCOMPARE(settings->checkerEnabledByDefault(), Orthel::Settings::defaultCheckerEnabledByDefault());
    QCOMPARE(settings->autodetectLanguage(), Orthel::Settings::defaultAutodetectLanguage());
    QCOMPARE(settings->checkAllLanguages(), Orthel::Settings::defaultCheckAllLanguages());
    QCOMPARE(settings->disablePercentageWordError(), 90);
    QCOMPARE(settings->disableWordErrorCount(), 100);
    QStringList defaultIgnore = Orthel::Settings::defaultIgnoreList();
    defaultIgnore.sort();
    QCOMPARE(settings->currentIgnoreList(), defaultIgnore);
    QVERIFY(!settings->modified());
    // Reading changes nothing in the file.
    QCOMPARE(readFileBytes(configurationPath()), contents);
}

void SettingsFaultsTest::unwritableStorageKeepsValuesAndModified()
{
    // Running as root defeats file permissions; a directory where the file belongs does not.
    QFile::remove(configurationPath());
    QVERIFY(QDir().mkpath(configurationPath()));
    Orthel::SettingsImpl *settings = store();
    settings->restore();
    settings->setModified(false);
    QVERIFY(settings->setCheckUppercase(!settings->checkUppercase()));
    const bool changed = settings->checkUppercase();
    QVERIFY(settings->addWordToIgnore(QStringLiteral("Unwritten")));

    settings->save();
    // Nothing could be stored: the store still holds the values and says they are unsaved.
    QVERIFY(QFileInfo(configurationPath()).isDir());
    QCOMPARE(settings->checkUppercase(), changed);
    QVERIFY(settings->ignore(QStringLiteral("Unwritten")));
    QVERIFY(settings->modified());
    QVERIFY(QDir(configurationPath()).removeRecursively());
}

void SettingsFaultsTest::garbageFileIsRewrittenAndSaved_data()
{
    QTest::addColumn<QByteArray>("garbage");
    QTest::addColumn<bool>("beforeRestore");

    QRandomGenerator random(25);
    QByteArray binary(4096, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(binary.data()), binary.size() / int(sizeof(quint32)));
    QTest::newRow("random bytes, read at start") << binary << true;
    QTest::newRow("random bytes, written by another program since") << binary << false;
    QTest::newRow("NUL bytes") << QByteArray(512, '\0') << true;
    QTest::newRow("broken section and escapes") << QByteArray("[General\ncheckUppercase=\\x\xff\xfe\n[\n=\\\n") << true;
}

// What QSettings cannot parse it replaces by the values written; such a save has
// succeeded, so the store must not keep saying that its changes are unsaved.
void SettingsFaultsTest::garbageFileIsRewrittenAndSaved()
{
    QFETCH(QByteArray, garbage);
    QFETCH(bool, beforeRestore);
    QFile::remove(configurationPath());
    QVERIFY(QDir().mkpath(QFileInfo(configurationPath()).absolutePath()));
    Orthel::SettingsImpl *settings = store();
    if (beforeRestore) {
        QVERIFY(writeFileBytes(configurationPath(), garbage));
    }
    settings->restore();
    settings->setModified(false);
    if (!beforeRestore) {
        QVERIFY(writeFileBytes(configurationPath(), garbage));
    }
    const bool changed = !settings->autodetectLanguage();
    QVERIFY(settings->setAutodetectLanguage(changed));

    settings->save();
    QVERIFY(!settings->modified());
    const QSettings rewritten(configurationPath(), QSettings::IniFormat);
    QCOMPARE(rewritten.status(), QSettings::NoError);
    QCOMPARE(rewritten.value(QStringLiteral("autodetectLanguage")).toBool(), changed);
    QFile::remove(configurationPath());
}

void SettingsFaultsTest::storageThatIsNoRegularFileIsNotOpened_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("fifo");

    // A FIFO blocks whoever reads it; /dev/zero never ends. The organization's file is
    // read too, as a fallback.
    QTest::newRow("FIFO") << QStringLiteral("NUVO/Orthel.conf") << true;
    QTest::newRow("link to /dev/zero") << QStringLiteral("NUVO/Orthel.conf") << false;
    QTest::newRow("organization file a FIFO") << QStringLiteral("NUVO.conf") << true;
}

void SettingsFaultsTest::storageThatIsNoRegularFileIsNotOpened()
{
    QFETCH(QString, fileName);
    QFETCH(bool, fifo);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + fileName;
    QFile::remove(configurationPath());
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    if (fifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }

    Orthel::SettingsImpl *settings = store();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a regular file")));
    QVERIFY2(finishesInTime([settings] {
        settings->restore();
    }),
        "restore() blocks on the storage");
    QCOMPARE(settings->checkUppercase(), !Orthel::Settings::defaultSkipUppercase());
    QCOMPARE(settings->defaultLanguage(), Orthel::Settings::defaultDefaultLanguage());

    QVERIFY(settings->setCheckUppercase(!settings->checkUppercase()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a regular file")));
    QVERIFY2(finishesInTime([settings] {
        settings->save();
    }),
        "save() blocks on the storage");
    // Nothing was stored, so the change stays unsaved; the odd file is left as it is.
    QVERIFY(settings->modified());

    // The lists of other languages, which the configuration widget edits, are no exception.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a regular file")));
    QVERIFY2(finishesInTime([settings] {
        settings->storeIgnoreList(QStringLiteral("de_DE"), {QStringLiteral("Wort")});
    }),
        "storeIgnoreList() blocks on the storage");
    const auto read = std::make_shared<QStringList>();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a regular file")));
    QVERIFY2(finishesInTime([settings, read] {
        *read = settings->storedIgnoreList(QStringLiteral("de_DE"));
    }),
        "storedIgnoreList() blocks on the storage");
    QStringList defaults = Orthel::Settings::defaultIgnoreList();
    defaults.sort();
    QCOMPARE(*read, defaults);
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    QVERIFY(QFile::remove(path));
}

QTEST_GUILESS_MAIN(SettingsFaultsTest)

#include "tst_settingsfaults.moc"

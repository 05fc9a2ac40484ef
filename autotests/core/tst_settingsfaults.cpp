// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The settings store on a configuration file that holds a value of the wrong type under
// every key, and on storage that cannot be written.

#include "loader.h"
#include "settings.h"
#include "settingsimpl.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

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
}

class SettingsFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wrongTypesGiveDefaults_data();
    void wrongTypesGiveDefaults();
    void unwritableStorageKeepsValuesAndModified();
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
             "Orthel_AsYouTypeDisablePercentage", "Orthel_AsYouTypeDisableWordCount"}) {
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

QTEST_GUILESS_MAIN(SettingsFaultsTest)

#include "tst_settingsfaults.moc"

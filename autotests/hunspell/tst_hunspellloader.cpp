// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Hunspell backend as the loader sees it. main() points DICPATH at
// autotests/data/dicpath, whose own tiny en_US must win over Debian's.

#include "loader.h"
#include "spellerplugin.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>

class TestHunspellLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void languagesListEveryInstalledDictionaryOnce();
    void dicpathDictionaryIsUsed();
};

void TestHunspellLoader::initTestCase()
{
    // Replaces the whole search path, so that plugins come from the build directory and not from
    // an installed copy. It has to precede the first openLoader().
    QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR)});
    QVERIFY(Orthel::Loader::openLoader());
    QCOMPARE(Orthel::Loader::openLoader()->clients().count(QStringLiteral("Hunspell")), 1);
}

void TestHunspellLoader::languagesListEveryInstalledDictionaryOnce()
{
    const QStringList languages = Orthel::Loader::openLoader()->languages();
    // The set drops duplicates, so equal sizes mean that no language is listed twice.
    QCOMPARE(languages.size(), QSet<QString>(languages.cbegin(), languages.cend()).size());
    const QStringList installed = QDir(QStringLiteral("/usr/share/hunspell")).entryList({QStringLiteral("*.dic")}, QDir::Files);
    // With no dictionary installed the loop below would check nothing and still pass.
    QVERIFY(!installed.isEmpty());
    for (const QString &file : installed) {
        // Cuts off ".dic": de_DE.dic must be listed as de_DE.
        QVERIFY2(languages.contains(file.chopped(4)), qPrintable(file));
    }
}

void TestHunspellLoader::dicpathDictionaryIsUsed()
{
    const std::unique_ptr<Orthel::SpellerPlugin> speller(Orthel::Loader::openLoader()->createSpeller(QStringLiteral("en_US"), QStringLiteral("Hunspell")));
    QVERIFY(speller);
    // The two checks belong together: the made-up word shows that the fixture is read, and the
    // refused "hello" that no fuller en_US is used beside or instead of it.
    QVERIFY(speller->isCorrect(QStringLiteral("orthelfixtureword")));
    QVERIFY(!speller->isCorrect(QStringLiteral("hello")));
    // Other languages still come from the system directories.
    const std::unique_ptr<Orthel::SpellerPlugin> german(Orthel::Loader::openLoader()->createSpeller(QStringLiteral("de_DE"), QStringLiteral("Hunspell")));
    QVERIFY(german);
    // Needs a de_DE dictionary on the system.
    QVERIFY(german->isCorrect(QStringLiteral("Straße")));
}

// Written by hand because QTEST_GUILESS_MAIN leaves no place to set the environment before the
// application and the tests start.
int main(int argc, char **argv)
{
    // Before the loader lists the backends' dictionaries.
    qputenv("DICPATH", ORTHEL_TEST_DATA_DIR "/dicpath");
    QCoreApplication app(argc, argv);
    TestHunspellLoader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hunspellloader.moc"

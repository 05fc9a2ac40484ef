// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The real backends side by side, as the loader sees them. main() points DICPATH at
// autotests/data/dicpath, whose tiny en_US (it knows "orthelfixtureword", not "hello") must
// win over Debian's for the engines that read .aff/.dic files, and at
// autotests/data/dictionaries, whose qaa-latin1 only those engines serve (and whose
// qaa-numflags only Hunspell can read), and the system's dictionaries at those of
// testdictionaries.h. Aspell keeps its own en_US, so a check of these two words tells
// which kind of engine answered.

#include "client.h"
#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"
#include "spellerplugin.h"
#include "test-config.h"
#include "testdictionaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <memory>

namespace
{
const QStringList engines{QStringLiteral("Hunspell"), QStringLiteral("Nuspell"), QStringLiteral("Aspell")};
const QString english = QStringLiteral("en_US");

Orthel::Loader *loader()
{
    return Orthel::Loader::openLoader();
}

Orthel::Client *client(const QString &name)
{
    // The loader loaded the same files, so this is the instance it registered.
    QPluginLoader plugin(QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR "/vf6/orthel/liborthel_") + name.toLower() + QStringLiteral(".so"));
    return qobject_cast<Orthel::Client *>(plugin.instance());
}

// The backend the loader must choose for a language that every engine serves.
QString highestPriority()
{
    QString best;
    for (const QString &name : engines) {
        if (best.isEmpty() || client(name)->priority() > client(best)->priority()) {
            best = name;
        }
    }
    return best;
}

void expectChoice(const QString &name, const QString &language)
{
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Using the \"%1\" plugin for language \"%2\"").arg(name, language)));
}

bool readsAffixFiles(const QString &name)
{
    return name != QLatin1String("Aspell");
}

// One row per engine of @p names, in the column "engine".
void addEngineRows(const QStringList &names)
{
    QTest::addColumn<QString>("engine");
    for (const QString &name : names) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Whether @p speller answers as the engines over the .aff/.dic fixture do.
bool usesTheFixture(const Orthel::Speller &speller)
{
    return speller.isCorrect(QStringLiteral("orthelfixtureword")) && !speller.isCorrect(QStringLiteral("hello"));
}
}

class TestEngineLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void everyEngineIsRegisteredOnce();
    void languagesListEveryInstalledDictionaryOnce();
    void severalEnginesServeOneLanguage();
    void dicpathDictionaryIsUsed_data();
    void dicpathDictionaryIsUsed();
    void highestPriorityServesByDefault();
    void defaultClientServesNewSpellers_data();
    void defaultClientServesNewSpellers();
    void defaultClientWithoutTheLanguageFallsBack();
    void dictionaryOneEngineCannotReadIsServedByTheNext();
    void namedClientWithoutTheLanguageGivesNoSpeller();
    void personalWordsReachEveryEngine_data();
    void personalWordsReachEveryEngine();
};

void TestEngineLoader::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.debug=true"));
    QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR)});
    QVERIFY(loader());
    for (const QString &name : engines) {
        QVERIFY2(client(name), qPrintable(name));
    }
}

void TestEngineLoader::init()
{
    QSettings(QStringLiteral("NUVO"), QStringLiteral("Orthel")).clear();
    loader()->settings()->restore();
    loader()->settings()->setModified(true);
}

void TestEngineLoader::everyEngineIsRegisteredOnce()
{
    for (const QString &name : engines) {
        QCOMPARE(loader()->clients().count(name), 1);
    }
}

void TestEngineLoader::languagesListEveryInstalledDictionaryOnce()
{
    const QStringList languages = loader()->languages();
    QCOMPARE(languages.size(), QSet<QString>(languages.cbegin(), languages.cend()).size());
    // The fixtures' en_US stands for Debian's; a word list without its .aff file is no dictionary.
    QStringList affixDictionaries = TestDictionaries::linked + QStringList{TestDictionaries::alias} + TestDictionaries::fixtures;
    affixDictionaries.sort();
    for (const QString &name : engines) {
        if (readsAffixFiles(name)) {
            QCOMPARE(client(name)->languages(), affixDictionaries);
        }
    }
    for (const QString &name : engines) {
        for (const QString &language : client(name)->languages()) {
            QVERIFY2(languages.contains(language), qPrintable(language));
        }
    }
}

void TestEngineLoader::severalEnginesServeOneLanguage()
{
    for (const char *code : {"en_US", "de_DE", "fr_FR"}) {
        for (const QString &name : engines) {
            QVERIFY2(client(name)->languages().contains(QLatin1String(code)), qPrintable(name + QLatin1Char(' ') + QLatin1String(code)));
        }
    }
}

void TestEngineLoader::dicpathDictionaryIsUsed_data()
{
    QStringList affixEngines = engines;
    affixEngines.removeIf([](const QString &name) {
        return !readsAffixFiles(name);
    });
    addEngineRows(affixEngines);
}

void TestEngineLoader::dicpathDictionaryIsUsed()
{
    QFETCH(QString, engine);
    const std::unique_ptr<Orthel::SpellerPlugin> speller(loader()->createSpeller(english, engine));
    QVERIFY(speller);
    QVERIFY(speller->isCorrect(QStringLiteral("orthelfixtureword")));
    QVERIFY(!speller->isCorrect(QStringLiteral("hello")));
    // Other languages still come from the system directories.
    const std::unique_ptr<Orthel::SpellerPlugin> german(loader()->createSpeller(QStringLiteral("de_DE"), engine));
    QVERIFY(german);
    QVERIFY(german->isCorrect(QStringLiteral("Straße")));
}

void TestEngineLoader::highestPriorityServesByDefault()
{
    const QString best = highestPriority();
    QCOMPARE(loader()->clientsForLanguage(english).constFirst(), best);
    QCOMPARE(loader()->clientsForLanguage(english).size(), engines.size());
    expectChoice(best, english);
    const Orthel::Speller speller(english);
    QVERIFY(speller.isValid());
    QCOMPARE(usesTheFixture(speller), readsAffixFiles(best));
}

void TestEngineLoader::defaultClientServesNewSpellers_data()
{
    addEngineRows(engines);
}

void TestEngineLoader::defaultClientServesNewSpellers()
{
    QFETCH(QString, engine);
    QVERIFY(loader()->settings()->setDefaultClient(engine));
    expectChoice(engine, english);
    const Orthel::Speller speller(english);
    QCOMPARE(usesTheFixture(speller), readsAffixFiles(engine));
    // The other kind of engine, chosen while the handle lives: the handle follows.
    const QString other = readsAffixFiles(engine) ? QStringLiteral("Aspell") : QStringLiteral("Hunspell");
    QVERIFY(loader()->settings()->setDefaultClient(other));
    expectChoice(other, english);
    QCOMPARE(usesTheFixture(speller), readsAffixFiles(other));
}

void TestEngineLoader::defaultClientWithoutTheLanguageFallsBack()
{
    const QString latin1 = QStringLiteral("qaa-latin1");
    QVERIFY(loader()->settings()->setDefaultClient(QStringLiteral("Aspell")));
    QTest::ignoreMessage(QtWarningMsg, "Default client \"Aspell\" doesn't support language: \"qaa-latin1\"");
    const std::unique_ptr<Orthel::SpellerPlugin> speller(loader()->createSpeller(latin1, QString()));
    QVERIFY(speller);
    QVERIFY(speller->isCorrect(QStringLiteral("café")));
}

// Nuspell refuses a flag Hunspell skips (as in Debian's da_DK): Hunspell, first in the
// order, serves the dictionary; Nuspell, asked by name, makes none and its reason is kept.
void TestEngineLoader::dictionaryOneEngineCannotReadIsServedByTheNext()
{
    const QString language = QStringLiteral("qaa-numflags");
    QCOMPARE(loader()->clientsForLanguage(language).mid(0, 2), (QStringList{QStringLiteral("Hunspell"), QStringLiteral("Nuspell")}));
    expectChoice(QStringLiteral("Hunspell"), language);
    const Orthel::Speller speller(language);
    QVERIFY(speller.isValid());
    QVERIFY(speller.isCorrect(QStringLiteral("hej")));
    QVERIFY(!speller.isCorrect(QStringLiteral("hejj")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Orthel: The backend \"Nuspell\" cannot load the dictionary \"qaa-numflags\"")));
    QVERIFY(!loader()->createSpeller(language, QStringLiteral("Nuspell")));
    const QMap<QString, QString> failed = loader()->failedClients(language);
    QCOMPARE(failed.keys(), QStringList{QStringLiteral("Nuspell")});
    QVERIFY2(failed.value(QStringLiteral("Nuspell")).contains(QLatin1String("flag")), qPrintable(failed.value(QStringLiteral("Nuspell"))));
    // Its failure is remembered: it is not asked again (no second warning), and the others still serve.
    QVERIFY(!loader()->createSpeller(language, QStringLiteral("Nuspell")));
    expectChoice(QStringLiteral("Hunspell"), language);
    QVERIFY(std::unique_ptr<Orthel::SpellerPlugin>(loader()->createSpeller(language, QString())));
}

void TestEngineLoader::namedClientWithoutTheLanguageGivesNoSpeller()
{
    QTest::ignoreMessage(QtWarningMsg, "The default client \"Aspell\" has no language dictionaries for the language: \"qaa-latin1\"");
    QVERIFY(!loader()->createSpeller(QStringLiteral("qaa-latin1"), QStringLiteral("Aspell")));
    QTest::ignoreMessage(QtWarningMsg, "The default client \"Hunspell\" has no language dictionaries for the language: \"de_DE-neu\"");
    QVERIFY(!loader()->createSpeller(QStringLiteral("de_DE-neu"), QStringLiteral("Hunspell")));
}

void TestEngineLoader::personalWordsReachEveryEngine_data()
{
    addEngineRows(engines);
}

void TestEngineLoader::personalWordsReachEveryEngine()
{
    QFETCH(QString, engine);
    const QString word = QStringLiteral("orthelwordfrom") + engine.toLower();
    std::vector<std::unique_ptr<Orthel::SpellerPlugin>> spellers;
    for (const QString &name : engines) {
        spellers.emplace_back(loader()->createSpeller(english, name));
        QVERIFY(spellers.back());
        QVERIFY(!spellers.back()->isCorrect(word));
    }
    QVERIFY(spellers.at(engines.indexOf(engine))->addToPersonal(word));
    for (int i = 0; i < engines.size(); ++i) {
        QVERIFY2(spellers.at(i)->isCorrect(word), qPrintable(engines.at(i)));
        QVERIFY2(spellers.at(i)->isCorrect(word.toUpper()), qPrintable(engines.at(i)));
    }
}

int main(int argc, char **argv)
{
    // Before the loader lists the backends' dictionaries.
    qputenv("DICPATH", ORTHEL_TEST_DATA_DIR "/dicpath:" ORTHEL_TEST_DATA_DIR "/dictionaries");
    TestDictionaries::install();
    QCoreApplication app(argc, argv);
    TestEngineLoader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engineloader.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loader.h"
#include "settings.h"
#include "settingsimpl.h"
#include "speller.h"
#include "spellerplugin.h"
#include "test-config.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace
{
// Starts a process whose plugin path holds no backend and checks that the loader, the speller and
// the settings still give defined answers: empty lists, refused changes, words accepted as
// correct. initTestCase() has to run first, because it sets the path before the first openLoader()
// call, and the later slots work on the loader made there. While its threads race, a message
// handler counts the loader's warning, so that a second search would show. The later slots
// announce the dictionary warnings they provoke, and fail if one does not come.
std::atomic<int> noBackendWarnings{0};
QtMessageHandler previousHandler = nullptr;

// Qt calls the handler on whichever thread logs, hence the atomic counter. The counted warning is
// swallowed, and everything else goes on to the handler that was installed before.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The whole text is compared, so a reworded warning would leave the count at 0 and fail
    // initTestCase().
    if (type == QtWarningMsg && message == QLatin1String("Orthel: No speller backends available!")) {
        ++noBackendWarnings;
        return;
    }
    previousHandler(type, context, message);
}
}

// A process whose plugin directories hold no backend at all.
class LoaderNoBackendTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Replaces the whole list of paths, so a backend installed on the machine cannot be found.
        // It must precede the first openLoader(), which runs the search.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/none")});
        previousHandler = qInstallMessageHandler(countingHandler);

        // Sixteen threads race for the first call: one loader is made, one search runs.
        constexpr int threadCount = 16;
        // A starting gate: each thread takes one off and spins until the count is 0. The sixteenth
        // thread brings it from 1 to 0 and so lets all of them call openLoader() at nearly the
        // same moment.
        std::atomic<int> waiting{threadCount};
        // Has its full size before the threads start. Each one writes only its own element and
        // nothing is reallocated, so no lock is needed; the elements are read after wait().
        std::vector<Orthel::Loader *> results(threadCount, nullptr);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < threadCount; ++i) {
            // The index is captured by value because the loop goes on changing it.
            threads.emplace_back(QThread::create([&waiting, &results, i] {
                --waiting;
                while (waiting.load() > 0) {
                    QThread::yieldCurrentThread();
                }
                results[i] = Orthel::Loader::openLoader();
            }));
            threads.back()->start();
        }
        for (const auto &thread : threads) {
            QVERIFY(thread->wait(60000));
        }
        // Hands messages straight back to the test framework's handler, which the ignoreMessage()
        // calls of the later slots rely on.
        qInstallMessageHandler(previousHandler);

        QVERIFY(results.front());
        for (Orthel::Loader *loader : results) {
            QCOMPARE(loader, results.front());
        }
        // A late call on the main thread gets the same loader, and the count below shows that it
        // did not search again.
        QCOMPARE(Orthel::Loader::openLoader(), results.front());
        QCOMPARE(noBackendWarnings.load(), 1);
    }

    void emptyRegistry()
    {
        const Orthel::Loader *loader = Orthel::Loader::openLoader();
        QVERIFY(loader->clients().isEmpty());
        QVERIFY(loader->languages().isEmpty());
        QVERIFY(loader->languageNames().isEmpty());
    }

    void createSpeller_emptyLanguage_fallsBackToEnUsAndFails()
    {
        const Orthel::Loader *loader = Orthel::Loader::openLoader();
        QSignalSpy failed(loader, &Orthel::Loader::loadingDictionaryFailed);
        // Must be registered before the call that warns. The inner quotes belong to the logged
        // text.
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"en_US\"");
        QCOMPARE(loader->createSpeller(QString(), QString()), nullptr);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("en_US"));
    }

    void store_refusesLanguagesAndClients_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("en_US") << QStringLiteral("en_US");
        QTest::newRow("C") << QStringLiteral("C");
    }

    void store_refusesLanguagesAndClients()
    {
        QFETCH(QString, value);
        Orthel::SettingsImpl *settings = Orthel::Loader::openLoader()->settings();
        // The settings belong to the shared loader, so the flag is cleared first; the last check
        // then concerns these two refusals alone.
        settings->setModified(false);
        QVERIFY(!settings->setDefaultLanguage(value));
        QVERIFY(!settings->setDefaultClient(value));
        QVERIFY(!settings->modified());
    }

    void speller_givesNeutralAnswers()
    {
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"en_US\"");
        Orthel::Speller speller;
        QVERIFY(!speller.isValid());
        QVERIFY(speller.isCorrect(QStringLiteral("wrod")));
        QVERIFY(!speller.isMisspelled(QStringLiteral("wrod")));
        QVERIFY(speller.suggest(QStringLiteral("wrod")).isEmpty());
        // Filled beforehand to show that checkAndSuggest() leaves the list as it is, rather than
        // clearing it, when there is no dictionary.
        QStringList suggestions{QStringLiteral("kept")};
        QVERIFY(speller.checkAndSuggest(QStringLiteral("wrod"), suggestions));
        QCOMPARE(suggestions, QStringList{QStringLiteral("kept")});
        QVERIFY(!speller.storeReplacement(QStringLiteral("wrod"), QStringLiteral("word")));
        QVERIFY(!speller.addToPersonal(QStringLiteral("wrod")));
        QVERIFY(!speller.addToSession(QStringLiteral("wrod")));
        QVERIFY(speller.language().isEmpty());
        QVERIFY(speller.availableBackends().isEmpty());
        QVERIFY(speller.availableLanguages().isEmpty());
        QVERIFY(speller.availableLanguageNames().isEmpty());
        QVERIFY(speller.availableDictionaries().isEmpty());
    }

    void speller_preferredDictionariesNeedNoBackend()
    {
        Orthel::SettingsImpl *settings = Orthel::Loader::openLoader()->settings();
        // Accepted without a backend, unlike the default language, which is refused in the same
        // state.
        QVERIFY(settings->setPreferredLanguages({QStringLiteral("de_DE")}));
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"de_DE\"");
        const Orthel::Speller speller(QStringLiteral("de_DE"));
        const QMap<QString, QString> expected{{QStringLiteral("Deutsch (Deutschland)"), QStringLiteral("de_DE")}};
        QCOMPARE(speller.preferredDictionaries(), expected);
    }

    void settings_withoutBackends()
    {
        Orthel::Settings settings;
        QSignalSpy modified(&settings, &Orthel::Settings::modifiedChanged);
        QVERIFY(settings.clients().isEmpty());
        // Compared with itself afterwards, so the test does not depend on which default language
        // is in force.
        const QString language = settings.defaultLanguage();
        settings.setDefaultLanguage(QStringLiteral("en_US"));
        settings.setDefaultClient(QStringLiteral("Test"));
        QCOMPARE(modified.size(), 0);
        QCOMPARE(settings.defaultLanguage(), language);

        // The model's speller asks for the default language, then falls back.
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"en_US\"");
        const QAbstractListModel *model = settings.dictionaryModel();
        QCOMPARE(model->rowCount(), 0);
        // The roles do not depend on rows: the empty model still names all five.
        QCOMPARE(model->roleNames().size(), 5);
        QCOMPARE(model->roleNames().value(Qt::UserRole + 2), QByteArray("isPreferred"));
    }
};

QTEST_GUILESS_MAIN(LoaderNoBackendTest)
#include "tst_loader_nobackend.moc"

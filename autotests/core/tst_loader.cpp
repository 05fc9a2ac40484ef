// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loader.h"
#include "settingsimpl.h"
#include "spellerplugin.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
// The order of the two directories matters: the first is searched first, so its plugin wins when
// both hold the same IID.
const QString firstBase = QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/loader-1");
const QString secondBase = QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/loader-2");

QString pluginPath(const QString &base, const char *target)
{
    // For "tb_loader_f" this gives <base>/vf6/orthel/libtb_loader_f.so. The path must be spelled
    // as the loader prints it, since the expected messages contain it.
    return QDir(base + QStringLiteral("/vf6/orthel")).absoluteFilePath(QStringLiteral("lib%1.so").arg(QLatin1String(target)));
}

QByteArray quoted(const QString &path)
{
    // QDebug writes a QString in double quotes, so an expected message needs them around the path
    // as well.
    return QByteArray('"' + path.toUtf8() + '"');
}

// Call this before the code that writes the message. Each call covers one message with exactly
// this text, and the test fails if it never arrives.
void expectMessage(QtMsgType type, const QByteArray &message)
{
    QTest::ignoreMessage(type, message.constData());
}
}

// Registration and resolution over two base directories (see autotests/core/CMakeLists.txt):
// A (5, en_US xb_XB), B "Tail" (3, en_US), C "Tail" (4, en_US), D (5, xb_XB), a duplicate IID
// in both directories, an unloadable and an invalid plugin each followed by a good one
// with the same IID in the second directory, and a backend without languages.
class LoaderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Switched on before the loader opens, because some of the messages expected below are
        // debug messages and would not arrive with the category off.
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.debug=true"));
        QCoreApplication::setLibraryPaths({firstBase, secondBase});

        // A pattern rather than a fixed text, since the wording of the error comes from the
        // system's dynamic linker. Only the path, escaped for its dots, and the missing symbol are
        // fixed.
        QTest::ignoreMessage(QtDebugMsg,
            QRegularExpression(QLatin1String("^Orthel: Unable to load plugin ")
                + QRegularExpression::escape(QString::fromUtf8(quoted(pluginPath(firstBase, "tb_loader_f"))))
                + QLatin1String(" Error: \".*orthel_testbackend_defined_nowhere.*\"$")));
        expectMessage(QtWarningMsg, "Orthel: Invalid plugin loaded " + quoted(pluginPath(firstBase, "tb_loader_g")));
        // Two files of the second directory are skipped, because their IIDs are taken. The one
        // following the unloadable plugin must load without such a message.
        expectMessage(QtDebugMsg, "Skipping already loaded " + quoted(pluginPath(secondBase, "tb_loader_e2")));
        expectMessage(QtDebugMsg, "Skipping already loaded " + quoted(pluginPath(secondBase, "tb_loader_g2")));
        // The first call registers the plugins and so writes the messages announced above. Later
        // calls find the loader already set up.
        QVERIFY(Orthel::Loader::openLoader());
        // tr() uses this class name as its context, so another name would cut the loader off from
        // its translations.
        QCOMPARE(Orthel::Loader::openLoader()->metaObject()->className(), "Orthel::Loader");
    }

    void registration()
    {
        const Orthel::Loader *loader = Orthel::Loader::openLoader();
        // Early's copy in the second directory is skipped; the unloadable file freed its IID
        // for AfterFailed; the invalid plugin kept its IID, so AfterInvalid is skipped.
        const QStringList clients{QStringLiteral("Alpha"), QStringLiteral("Tail"), QStringLiteral("Tail"), QStringLiteral("Delta"), QStringLiteral("Early"),
            QStringLiteral("Mute"), QStringLiteral("AfterFailed")};
        // One entry for each registered plugin, in order of registration. Names are not merged, so
        // "Tail" stands here twice, and Mute is listed although it serves no language.
        QCOMPARE(loader->clients(), clients);
        const QStringList languages{QStringLiteral("en_US"), QStringLiteral("xb_XB"), QStringLiteral("xe_XE"), QStringLiteral("xf_XF")};
        // Each language appears once, although three plugins serve en_US.
        QCOMPARE(loader->languages(), languages);
        // The list is not sorted by the numbers, as C (4) stays behind B (3). The expected orders
        // fit a newcomer being compared with the first entry alone: 3 and 4 are below A's 5 and go
        // to the end.
        QCOMPARE(loader->clientsForLanguage(QStringLiteral("en_US")), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Tail"), QStringLiteral("Tail")}));
        // D's 5 equals A's 5, and on a tie the later plugin goes to the front.
        QCOMPARE(loader->clientsForLanguage(QStringLiteral("xb_XB")), (QStringList{QStringLiteral("Delta"), QStringLiteral("Alpha")}));
        QCOMPARE(loader->clientsForLanguage(QStringLiteral("xe_XE")), QStringList{QStringLiteral("Early")});
        // Asking for the clients of an unserved or empty language gives an empty list; the
        // fallback to en_US belongs to createSpeller().
        QVERIFY(loader->clientsForLanguage(QStringLiteral("xx_XX")).isEmpty());
        QVERIFY(loader->clientsForLanguage(QString()).isEmpty());
    }

    void resolution_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("client");
        // Each backend knows a word of its own, so the word shows which plugin made the speller
        // even where two share a name.
        QTest::addColumn<QString>("expectedWord");
        QTest::addColumn<QString>("expectedLanguage");

        QTest::newRow("A5 B3 C4: A first") << QStringLiteral("en_US") << QString() << QStringLiteral("fromA") << QStringLiteral("en_US");
        // Had C (4) gone before B (3), the first "Tail" would be C.
        QTest::newRow("A5 B3 C4: B before C") << QStringLiteral("en_US") << QStringLiteral("Tail") << QStringLiteral("fromB") << QStringLiteral("en_US");
        QTest::newRow("A5 D5: later D first") << QStringLiteral("xb_XB") << QString() << QStringLiteral("fromD") << QStringLiteral("xb_XB");
        QTest::newRow("A5 D5: A named") << QStringLiteral("xb_XB") << QStringLiteral("Alpha") << QStringLiteral("fromA") << QStringLiteral("xb_XB");
        QTest::newRow("duplicate IID: earlier directory") << QStringLiteral("xe_XE") << QString() << QStringLiteral("fromEarly") << QStringLiteral("xe_XE");
        QTest::newRow("failed load freed IID") << QStringLiteral("xf_XF") << QString() << QStringLiteral("fromAfterFailed") << QStringLiteral("xf_XF");
        QTest::newRow("C falls back to en_US") << QStringLiteral("C") << QString() << QStringLiteral("fromA") << QStringLiteral("en_US");
        // The fallback changes the language only. The named client still applies, so "Tail" gives
        // B and not A, the first for en_US.
        QTest::newRow("C fallback keeps client") << QStringLiteral("C") << QStringLiteral("Tail") << QStringLiteral("fromB") << QStringLiteral("en_US");
    }

    void resolution()
    {
        QFETCH(QString, language);
        QFETCH(QString, client);
        QFETCH(QString, expectedWord);
        QFETCH(QString, expectedLanguage);
        // Only the "C" rows write this message. Announcing it for the others would fail them, as
        // it would never arrive.
        if (language == QLatin1String("C")) {
            QTest::ignoreMessage(QtDebugMsg, "No language dictionaries for the language: \"C\" trying to load en_US as default");
        }
        // The caller owns the speller that createSpeller() returns, hence the unique_ptr.
        const std::unique_ptr<Orthel::SpellerPlugin> speller(Orthel::Loader::openLoader()->createSpeller(language, client));
        QVERIFY(speller);
        // A speller reports the language it was made for, so a request for "C" must read en_US
        // here.
        QCOMPARE(speller->language(), expectedLanguage);
        QVERIFY(speller->isCorrect(expectedWord));
    }

    void emptyLanguage_usesDefaultOrEnUs()
    {
        Orthel::Loader *loader = Orthel::Loader::openLoader();
        Orthel::SettingsImpl *settings = loader->settings();
        // The default language depends on the settings of the machine, so the message is put
        // together from the current value.
        const QByteArray fallback
            = QByteArray("No language dictionaries for the language: \"" + settings->defaultLanguage().toUtf8() + "\" trying to load en_US as default");
        // The first half needs a default that no test plugin serves; with a served one there would
        // be no fallback and no message.
        QVERIFY(!loader->languages().contains(settings->defaultLanguage()));
        expectMessage(QtDebugMsg, fallback);
        std::unique_ptr<Orthel::SpellerPlugin> speller(loader->createSpeller(QString(), QString()));
        QVERIFY(speller);
        QCOMPARE(speller->language(), QStringLiteral("en_US"));

        QVERIFY(settings->setDefaultLanguage(QStringLiteral("xb_XB")));
        // With a served default no message is announced, and the speller comes from D, the first
        // client for xb_XB.
        speller.reset(loader->createSpeller(QString(), QString()));
        QCOMPARE(speller->language(), QStringLiteral("xb_XB"));
        QVERIFY(speller->isCorrect(QStringLiteral("fromD")));
        // The loader and its settings are shared by all tests of this process, so a changed
        // default would reach the later ones.
        settings->restore();
    }

    void unservedLanguage_failsWithoutFallback_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QByteArray>("warning");
        // The signal reports a language that no backend serves. A named client that lacks a served
        // language only gives a warning.
        QTest::addColumn<bool>("signalled");

        QTest::newRow("unserved language") << QStringLiteral("xx") << QString() << QByteArray("No language dictionaries for the language: \"xx\"") << true;
        // Codes are compared with their case, so "en_us" does not find en_US.
        QTest::newRow("lowercase code") << QStringLiteral("en_us") << QString() << QByteArray("No language dictionaries for the language: \"en_us\"") << true;
        QTest::newRow("named client lacks it") << QStringLiteral("en_US") << QStringLiteral("Delta")
                                               << QByteArray("The default client \"Delta\" has no language dictionaries for the language: \"en_US\"") << false;
        // Mute is registered but serves nothing, and Nobody in the next row is not registered at
        // all; both end in the same warning.
        QTest::newRow("languageless client") << QStringLiteral("en_US") << QStringLiteral("Mute")
                                             << QByteArray("The default client \"Mute\" has no language dictionaries for the language: \"en_US\"") << false;
        QTest::newRow("unknown client") << QStringLiteral("en_US") << QStringLiteral("Nobody")
                                        << QByteArray("The default client \"Nobody\" has no language dictionaries for the language: \"en_US\"") << false;
    }

    void unservedLanguage_failsWithoutFallback()
    {
        QFETCH(QString, language);
        QFETCH(QString, client);
        QFETCH(QByteArray, warning);
        QFETCH(bool, signalled);
        const Orthel::Loader *loader = Orthel::Loader::openLoader();
        // The spy must be connected before createSpeller() runs, as it records only signals sent
        // after that.
        QSignalSpy failed(loader, &Orthel::Loader::loadingDictionaryFailed);
        expectMessage(QtWarningMsg, warning);
        // Unlike an empty language or "C", a code given outright is never replaced by en_US: the
        // caller gets null.
        QCOMPARE(loader->createSpeller(language, client), nullptr);
        QCOMPARE(failed.count(), signalled ? 1 : 0);
        // Without a signal the spy is empty, and reading its first entry would be out of range.
        if (signalled) {
            QCOMPARE(failed.at(0).at(0).toString(), language);
        }
    }

    void defaultClient_choosesOrWarns_data()
    {
        QTest::addColumn<QString>("defaultClient");
        QTest::addColumn<QString>("expectedWord");
        QTest::addColumn<QByteArray>("warning");

        // The default client goes before the order of the list: B (3) answers although A (5)
        // stands first.
        QTest::newRow("serves the language") << QStringLiteral("Tail") << QStringLiteral("fromB") << QByteArray();
        // A default that lacks the language is only a preference, so the loader warns and takes A.
        // The same client named in the call gives null, as tested above.
        QTest::newRow("does not serve it") << QStringLiteral("Delta") << QStringLiteral("fromA")
                                           << QByteArray("Default client \"Delta\" doesn't support language: \"en_US\"");
    }

    void defaultClient_choosesOrWarns()
    {
        QFETCH(QString, defaultClient);
        QFETCH(QString, expectedWord);
        QFETCH(QByteArray, warning);
        Orthel::Loader *loader = Orthel::Loader::openLoader();
        // Setting the default succeeds for Delta too; whether it serves a language matters only
        // when a speller is made.
        QVERIFY(loader->settings()->setDefaultClient(defaultClient));
        if (!warning.isEmpty()) {
            expectMessage(QtWarningMsg, warning);
        }
        const std::unique_ptr<Orthel::SpellerPlugin> speller(loader->createSpeller(QStringLiteral("en_US"), QString()));
        // Restored before the checks, because a failing QVERIFY returns and would leave the
        // changed default to the next test.
        loader->settings()->restore();
        QVERIFY(speller);
        QVERIFY(speller->isCorrect(expectedWord));
    }

    void cachedSpeller_entriesPerRequestedString()
    {
        Orthel::Loader *loader = Orthel::Loader::openLoader();
        loader->clearSpellerCache();
        // Makes the empty string and "en_US" mean the same language, so that only the requested
        // string can tell the two entries apart.
        QVERIFY(loader->settings()->setDefaultLanguage(QStringLiteral("en_US")));

        const QSharedPointer<Orthel::SpellerPlugin> byDefault = loader->cachedSpeller(QString());
        const QSharedPointer<Orthel::SpellerPlugin> byCode = loader->cachedSpeller(QStringLiteral("en_US"));
        QVERIFY(byDefault);
        QVERIFY(byCode);
        // The cache goes by the string asked for, not by the language it resolves to, so "" and
        // "en_US" get a speller each.
        QVERIFY(byDefault != byCode);
        QCOMPARE(byDefault->language(), QStringLiteral("en_US"));
        QCOMPARE(byCode->language(), QStringLiteral("en_US"));
        QCOMPARE(loader->cachedSpeller(QStringLiteral("en_US")), byCode);
        QCOMPARE(loader->cachedSpeller(QString()), byDefault);

        // The strong pointer is a temporary that dies with this statement. From then on only the
        // cache keeps the speller alive, which the next check proves.
        QWeakPointer<Orthel::SpellerPlugin> watched = loader->cachedSpeller(QStringLiteral("xb_XB")).toWeakRef();
        QVERIFY(!watched.isNull());
        loader->clearSpellerCache();
        // Nobody else holds this speller, so clearing the cache destroys it at once.
        QVERIFY(watched.isNull());
        // byCode still holds the old speller, so its address cannot be used again and a different
        // pointer does mean a new object.
        QVERIFY(loader->cachedSpeller(QStringLiteral("en_US")) != byCode);
        // Clearing drops only the cache's own reference; a speller that someone still holds goes
        // on working.
        QCOMPARE(byCode->language(), QStringLiteral("en_US"));
        loader->settings()->restore();
    }

    void cachedSpeller_retriesNullEntry()
    {
        Orthel::Loader *loader = Orthel::Loader::openLoader();
        QSignalSpy failed(loader, &Orthel::Loader::loadingDictionaryFailed);
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"xx\"");
        // Announced twice because each announcement covers one message, and both requests must
        // warn.
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"xx\"");
        QVERIFY(loader->cachedSpeller(QStringLiteral("xx")).isNull());
        QVERIFY(loader->cachedSpeller(QStringLiteral("xx")).isNull());
        // A failure is not remembered: the second request tries again and signals again, so a null
        // entry never passes for a cached speller.
        QCOMPARE(failed.count(), 2);
    }

    // The language guesser makes spellers on a thread of its own, and the user may pick
    // another default backend meanwhile: each speller comes whole from the old default or
    // the new one. Each name is a string of its own, freed as the next one replaces it, and
    // the threads share nothing else that orders them, so that the sanitized runs see a
    // default read as it is replaced.
    void createSpeller_onAnotherThreadWhileTheDefaultClientChanges()
    {
        Orthel::Loader *loader = Orthel::Loader::openLoader();
        // Each speller would write its choice of backend.
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.debug=false"));
        std::atomic<bool> stop{false};
        std::atomic<int> made{0};
        std::atomic<int> wrong{0};
        // The thread only counts, and the checks run on the main thread after the join.
        std::thread loading([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                const std::unique_ptr<Orthel::SpellerPlugin> speller(loader->createSpeller(QStringLiteral("en_US"), QString()));
                // The two words must give different answers: Alpha's speller knows only "fromA",
                // Tail's only "fromB". Knowing both, neither, or getting no speller counts as
                // wrong.
                const bool fromEither = speller && (speller->isCorrect(QStringLiteral("fromA")) != speller->isCorrect(QStringLiteral("fromB")));
                wrong.fetch_add(fromEither ? 0 : 1, std::memory_order_relaxed);
                made.fetch_add(1, std::memory_order_relaxed);
            }
        });
        bool accepted = true;
        // Runs until the other thread has made 1000 spellers, so the changes go on during its
        // work. Failed attempts count too, so that failures cannot keep the loop going.
        for (int i = 0; made.load(std::memory_order_relaxed) < 1000; ++i) {
            // The setter stands before "&& accepted" so that it runs in every round; the other way
            // round, one refusal would end all further changes.
            accepted = loader->settings()->setDefaultClient(QString::fromLatin1(i % 2 == 0 ? "Alpha" : "Tail")) && accepted;
        }
        stop.store(true, std::memory_order_relaxed);
        // Joined before any check, because a failing check returns, and destroying a std::thread
        // that is still joinable ends the program.
        loading.join();
        loader->settings()->restore();
        // Later tests may expect debug messages again, so the category is switched back on before
        // the checks can return.
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.debug=true"));
        QVERIFY(accepted);
        QCOMPARE(wrong.load(), 0);
    }

    // Spellers ask the ignore list on the threads where they check words while the user
    // adds words or the list is replaced: a word in every list is always ignored. Each list
    // is a map of its own, freed as the next one replaces it, so that the sanitized runs see
    // a list read as it is replaced.
    void ignore_onAnotherThreadWhileTheListChanges()
    {
        Orthel::SettingsImpl *settings = Orthel::Loader::openLoader()->settings();
        std::atomic<bool> stop{false};
        std::atomic<int> asked{0};
        std::atomic<int> wrong{0};
        std::thread checking([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                wrong.fetch_add(settings->ignore(QStringLiteral("Orthel")) ? 0 : 1, std::memory_order_relaxed);
                asked.fetch_add(1, std::memory_order_relaxed);
            }
        });
        for (int i = 0; asked.load(std::memory_order_relaxed) < 1000; ++i) {
            // The running number makes each list differ from the one before. Replacing the list
            // also drops the word added in the last round, so it does not grow beyond three words.
            settings->setCurrentIgnoreList({QStringLiteral("Orthel"), QStringLiteral("word%1").arg(i)});
            settings->addWordToIgnore(QStringLiteral("added%1").arg(i));
        }
        stop.store(true, std::memory_order_relaxed);
        // The other thread uses the settings and the counters, so it has to end before the
        // settings are restored and the result is read.
        checking.join();
        settings->restore();
        QCOMPARE(wrong.load(), 0);
    }
};

// The slots run in the order of their declaration after initTestCase(), all in one process and
// with the one loader opened there.
QTEST_GUILESS_MAIN(LoaderTest)
#include "tst_loader.moc"

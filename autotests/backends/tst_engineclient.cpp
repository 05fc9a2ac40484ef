// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// What every backend does around its engine (EngineClient, Engine), over a fake engine
// that throws where real ones do on hostile dictionaries (Hunspell's std::bad_alloc on
// "REP 2000000000", Nuspell's parse errors): nothing escapes, the dictionary is refused
// and not read again, and locale names of one dictionary share one engine. A dictionary
// whose load the test holds shows that a load holds no other caller of the client.

#include "engine.h"
#include "engineclient.h"
#include "loader.h"
#include "spellerplugin.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <atomic>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

namespace
{
class FakeEngine : public Orthel::Engine
{
public:
    FakeEngine()
        : Engine(Orthel::WordEncoder(QStringLiteral("UTF-8"), utf8WordLimit), QStringLiteral("fake dictionary"))
    {
    }

protected:
    bool engineAccepts(const std::string &word) override
    {
        if (word == "throw") {
            throw std::runtime_error("check failed");
        }
        if (word == "slow") {
            slowWordBegan.release();
            QThread::msleep(1500);
        }
        return word == "good";
    }

    bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) override
    {
        if (word == "throw") {
            throw std::length_error("suggest failed");
        }
        suggestions = {"good"};
        return true;
    }

public:
    // Released as the engine begins the word that costs it seconds.
    static inline QSemaphore slowWordBegan{0};
};

// xx_OK and xx_ALIAS name one dictionary; xx_BAD's engine throws while it loads. The load
// of xx_HELD waits until the test lets it go on, and then succeeds or, with heldLoadFails,
// throws.
class FakeClient : public Orthel::EngineClient
{
public:
    FakeClient()
        : EngineClient(nullptr)
    {
    }

    int priority() const override
    {
        return 1;
    }

    QStringList languages() const override
    {
        return {QStringLiteral("xx_ALIAS"), QStringLiteral("xx_BAD"), QStringLiteral("xx_HELD"), QStringLiteral("xx_OK")};
    }

    QString name() const override
    {
        return QStringLiteral("Fake");
    }

    std::atomic<int> loads{0};
    std::atomic<int> heldLoads{0};
    bool heldLoadFails = false;
    // Released as a request for xx_HELD asks for its dictionary, and as its load begins.
    mutable QSemaphore heldAsked;
    QSemaphore heldLoadBegan;
    // Released by the test to let a load of xx_HELD end.
    QSemaphore heldLoadGoesOn;

protected:
    QString dictionaryKey(const QString &language) const override
    {
        if (language == QLatin1String("xx_BAD")) {
            return QStringLiteral("bad");
        }
        if (language == QLatin1String("xx_HELD")) {
            heldAsked.release();
            return QStringLiteral("held");
        }
        return languages().contains(language) ? QStringLiteral("ok") : QString();
    }

    std::shared_ptr<Orthel::Engine> loadEngine(const QString &language, QString &) override
    {
        ++loads;
        if (language == QLatin1String("xx_BAD")) {
            throw std::bad_alloc();
        }
        if (language == QLatin1String("xx_HELD")) {
            ++heldLoads;
            heldLoadBegan.release();
            heldLoadGoesOn.acquire();
            if (heldLoadFails) {
                throw std::runtime_error("held load failed");
            }
        }
        return std::make_shared<FakeEngine>();
    }
};

std::unique_ptr<Orthel::SpellerPlugin> speller(FakeClient &client, const char *language)
{
    return std::unique_ptr<Orthel::SpellerPlugin>(client.createSpeller(QLatin1String(language)));
}
}

class TestEngineClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The spellers ask the loader for the user's ignore list; no backend is needed for it.
        QCoreApplication::setLibraryPaths({m_noPlugins.path()});
        QTest::ignoreMessage(QtWarningMsg, "Orthel: No speller backends available!");
        QVERIFY(Orthel::Loader::openLoader());
    }

    void engineThrowingWhileLoadingIsRefusedOnce()
    {
        FakeClient client;
        QVERIFY(!speller(client, "xx_BAD"));
        QVERIFY2(
            client.loadError(QStringLiteral("xx_BAD")).contains(QLatin1String("the engine failed")), qPrintable(client.loadError(QStringLiteral("xx_BAD"))));
        QVERIFY(!speller(client, "xx_BAD"));
        QCOMPARE(client.loads.load(), 1);
        QVERIFY(!speller(client, "xx_NONE"));
        QCOMPARE(client.loadError(QStringLiteral("xx_NONE")), QStringLiteral("no dictionary"));
        QVERIFY(speller(client, "xx_OK"));
        QVERIFY(client.loadError(QStringLiteral("xx_OK")).isEmpty());
    }

    void engineThrowingOnAWordAnswersNeutrally()
    {
        FakeClient client;
        const auto checker = speller(client, "xx_OK");
        QVERIFY(checker);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The engine of \"fake dictionary\" failed to check a word: check failed$")));
        QVERIFY(!checker->isCorrect(QStringLiteral("throw")));
        QVERIFY(!checker->isCorrect(QStringLiteral("throw")));
        QVERIFY(checker->isCorrect(QStringLiteral("good")));
        // One warning per engine: the suggestion's fault is not reported again.
        QVERIFY(checker->suggest(QStringLiteral("throw")).isEmpty());
        QStringList suggestions{QStringLiteral("stale")};
        QVERIFY(!checker->checkAndSuggest(QStringLiteral("throw"), suggestions));
        QVERIFY(suggestions.isEmpty());
        QCOMPARE(checker->suggest(QStringLiteral("bad")), QStringList{QStringLiteral("good")});
    }

    void localeNamesOfOneDictionaryShareItsEngine()
    {
        FakeClient client;
        {
            const auto first = speller(client, "xx_OK");
            const auto second = speller(client, "xx_ALIAS");
            QVERIFY(first && second);
            QCOMPARE(second->language(), QStringLiteral("xx_ALIAS"));
            QCOMPARE(client.loads.load(), 1);
        }
        // Released with its last speller, and loaded again when asked for.
        QVERIFY(speller(client, "xx_ALIAS"));
        QCOMPARE(client.loads.load(), 2);
    }

    void loadHoldsNoOtherCaller_data()
    {
        QTest::addColumn<bool>("loadFails");
        QTest::newRow("the dictionary loads") << false;
        QTest::newRow("the engine refuses it") << true;
    }

    // While one thread loads a dictionary, another loads a second one, gets a speller that
    // shares it and hears why a third failed, without waiting for the load;
    // a caller that wants the dictionary being loaded waits for that load and gets its outcome.
    void loadHoldsNoOtherCaller()
    {
        QFETCH(bool, loadFails);
        FakeClient client;
        client.heldLoadFails = loadFails;
        QVERIFY(!speller(client, "xx_BAD"));

        std::unique_ptr<Orthel::SpellerPlugin> first;
        std::thread loading([&client, &first] {
            first = speller(client, "xx_HELD");
        });
        client.heldLoadBegan.acquire();
        client.heldAsked.acquire();

        std::unique_ptr<Orthel::SpellerPlugin> sharing;
        std::unique_ptr<Orthel::SpellerPlugin> other;
        QString refusal;
        QSemaphore answered;
        std::thread asking([&] {
            other = speller(client, "xx_OK");
            sharing = speller(client, "xx_ALIAS");
            refusal = client.loadError(QStringLiteral("xx_BAD"));
            answered.release();
        });
        // Not a measure of time: these calls end only if the held load lets them, which it
        // would not before the test releases it.
        const bool answeredDuringTheLoad = answered.tryAcquire(1, 30000);

        std::unique_ptr<Orthel::SpellerPlugin> second;
        std::thread waiting([&client, &second] {
            second = speller(client, "xx_HELD");
        });
        client.heldAsked.acquire();
        // A moment to reach the wait; if it comes only after the load, it finds the outcome
        // all the same.
        QThread::msleep(20);
        // Enough for two loads, so that a second load, if one were begun, would not hang the test.
        client.heldLoadGoesOn.release(2);
        loading.join();
        waiting.join();
        asking.join();

        QVERIFY(answeredDuringTheLoad);
        QVERIFY(sharing);
        QVERIFY(other);
        QVERIFY2(refusal.contains(QLatin1String("the engine failed")), qPrintable(refusal));
        QCOMPARE(client.heldLoads.load(), 1);
        QCOMPARE(client.loads.load(), 3);
        QCOMPARE(bool(first), !loadFails);
        QCOMPARE(bool(second), !loadFails);
        const QString heldError = client.loadError(QStringLiteral("xx_HELD"));
        QCOMPARE(heldError.isEmpty(), !loadFails);
        if (loadFails) {
            QCOMPARE(heldError, QStringLiteral("the engine failed: held load failed"));
            QVERIFY(!speller(client, "xx_HELD"));
            QCOMPARE(client.heldLoads.load(), 1);
        }
    }

    // An engine held by a word that costs it seconds: the other callers do not wait for it
    // beyond the limit, and the words it answered before need no engine.
    void engineHeldByAWordHoldsNoOtherCaller()
    {
        FakeClient client;
        const auto checker = speller(client, "xx_OK");
        QVERIFY(checker->isCorrect(QStringLiteral("good")));
        std::unique_ptr<QThread> holder(QThread::create([&checker] {
            checker->isCorrect(QStringLiteral("slow"));
        }));
        holder->start();
        // Past the limit of a check once the engine is at the word, however late the thread began.
        FakeEngine::slowWordBegan.acquire();
        QThread::msleep(200);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(checker->isCorrect(QStringLiteral("good")));
        QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
        // Unknown, and the engine busy past the limit: not flagged, at once.
        QVERIFY(checker->isCorrect(QStringLiteral("unknown")));
        QVERIFY(checker->suggest(QStringLiteral("unknown")).isEmpty());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(holder->wait(10000));
        // Not remembered: asked again once the engine is free.
        QVERIFY(!checker->isCorrect(QStringLiteral("unknown")));
    }

private:
    QTemporaryDir m_noPlugins;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEngineClient test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engineclient.moc"

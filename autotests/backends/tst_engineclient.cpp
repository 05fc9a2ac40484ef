// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// What every backend does around its engine (EngineClient, Engine), over a fake engine
// that throws where real ones do on hostile dictionaries (Hunspell's std::bad_alloc on
// "REP 2000000000", Nuspell's parse errors): nothing escapes, the dictionary is refused
// and not read again, and locale names of one dictionary share one engine.

#include "engine.h"
#include "engineclient.h"
#include "loader.h"
#include "spellerplugin.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <memory>
#include <new>
#include <stdexcept>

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
};

// xx_OK and xx_ALIAS name one dictionary; xx_BAD's engine throws while it loads.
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
        return {QStringLiteral("xx_ALIAS"), QStringLiteral("xx_BAD"), QStringLiteral("xx_OK")};
    }

    QString name() const override
    {
        return QStringLiteral("Fake");
    }

    int loads = 0;

protected:
    QString dictionaryKey(const QString &language) const override
    {
        if (language == QLatin1String("xx_BAD")) {
            return QStringLiteral("bad");
        }
        return languages().contains(language) ? QStringLiteral("ok") : QString();
    }

    std::shared_ptr<Orthel::Engine> loadEngine(const QString &language, QString &) override
    {
        ++loads;
        if (language == QLatin1String("xx_BAD")) {
            throw std::bad_alloc();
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
        QCOMPARE(client.loads, 1);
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
            QCOMPARE(client.loads, 1);
        }
        // Released with its last speller, and loaded again when asked for.
        QVERIFY(speller(client, "xx_ALIAS"));
        QCOMPARE(client.loads, 2);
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

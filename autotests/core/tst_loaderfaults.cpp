// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The loader opened from 16 threads at once, on a backend directory full of things
// that are not backends: a file of random bytes, one of random bytes behind an ELF
// header, an empty file, a directory named like a plugin, a shared library that is no
// Qt plugin, a Qt plugin whose instance is no Client, and a Client that makes no
// spellers. Only the one good backend and the speller-less one are registered.

#include "loader.h"
#include "speller.h"

#include "test-config.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace
{
// The loader's warnings, written by its threads, read by the test when they are done.
// Qt warns of its own about the empty file ("failed to map to memory"); that is not ours.
QMutex messagesMutex;
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && qstrcmp(context.category, "vf.orthel.core") == 0) {
        const QMutexLocker locker(&messagesMutex);
        warnings.append(message);
    }
}

QByteArray randomBytes(quint32 seed, int size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes) {
        byte = char(generator.bounded(256));
    }
    return bytes;
}
}

class LoaderFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void openLoaderFromSixteenThreadsGivesOneLoader();
    void onlyRealClientsAreRegistered();
    void goodBackendStillChecks();
    void spellerlessClientGivesNeutralHandle();

private:
    QTemporaryDir m_base;
};

void LoaderFaultsTest::initTestCase()
{
    // Junk first in name order, so that the search must go on past it to the backends.
    const QString built = QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/loaderfaults/vf6/orthel/");
    QVERIFY(m_base.isValid());
    const QString directory = m_base.path() + QStringLiteral("/vf6/orthel/");
    QVERIFY(QDir().mkpath(directory));
    QVERIFY(writeFileBytes(directory + QStringLiteral("aa-random.so"), randomBytes(1, 4096)));
    QVERIFY(writeFileBytes(directory + QStringLiteral("ab-elf-junk.so"),
        QByteArray("\x7f"
                   "ELF\x02\x01\x01",
            7)
            + randomBytes(2, 4096)));
    QVERIFY(writeFileBytes(directory + QStringLiteral("ac-empty.so"), QByteArray()));
    QVERIFY(QDir().mkpath(directory + QStringLiteral("ad-directory.so")));
    const QStringList plugins = QDir(built).entryList(QDir::Files);
    QCOMPARE(plugins.size(), 4);
    for (const QString &plugin : plugins) {
        QVERIFY(QFile::copy(built + plugin, directory + plugin));
    }
    QCoreApplication::setLibraryPaths({m_base.path()});
    qInstallMessageHandler(collectWarnings);
}

void LoaderFaultsTest::openLoaderFromSixteenThreadsGivesOneLoader()
{
    constexpr int threadCount = 16;
    QSemaphore ready;
    QSemaphore go;
    std::vector<Orthel::Loader *> loaders(threadCount, nullptr);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back(QThread::create([&, i] {
            ready.release();
            go.acquire();
            loaders[i] = Orthel::Loader::openLoader();
        }));
        threads.back()->start();
    }
    // All threads wait at the gate, then call at once.
    ready.acquire(threadCount);
    go.release(threadCount);
    for (const auto &thread : threads) {
        QVERIFY(thread->wait(60000));
    }
    QVERIFY(loaders.front());
    for (Orthel::Loader *loader : loaders) {
        QCOMPARE(loader, loaders.front());
    }
    QCOMPARE(Orthel::Loader::openLoader(), loaders.front());
}

void LoaderFaultsTest::onlyRealClientsAreRegistered()
{
    Orthel::Loader *loader = Orthel::Loader::openLoader();
    QCOMPARE(loader->clients(), (QStringList{QStringLiteral("Good"), QStringLiteral("Null")}));
    QCOMPARE(loader->languages(), (QStringList{QStringLiteral("en_US"), QStringLiteral("nl_NL")}));
    // The search ran once: one warning for the one instance that is no Client, nothing else.
    const QMutexLocker locker(&messagesMutex);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.constFirst().startsWith(QLatin1String("Orthel: Invalid plugin loaded")));
    QVERIFY(warnings.constFirst().contains(QLatin1String("tb_fault_notclient")));
}

void LoaderFaultsTest::goodBackendStillChecks()
{
    Orthel::Speller speller(QStringLiteral("en_US"));
    QVERIFY(speller.isValid());
    QVERIFY(speller.isCorrect(QStringLiteral("hello")));
    QVERIFY(speller.isMisspelled(QStringLiteral("helo")));
}

void LoaderFaultsTest::spellerlessClientGivesNeutralHandle()
{
    Orthel::Speller speller(QStringLiteral("nl_NL"));
    QVERIFY(!speller.isValid());
    QVERIFY(speller.isCorrect(QStringLiteral("anything")));
    QVERIFY(speller.suggest(QStringLiteral("anything")).isEmpty());
    QStringList untouched{QStringLiteral("kept")};
    QVERIFY(speller.checkAndSuggest(QStringLiteral("anything"), untouched));
    QCOMPARE(untouched, QStringList{QStringLiteral("kept")});
    QVERIFY(!speller.addToPersonal(QStringLiteral("woord")));
    QVERIFY(!speller.addToSession(QStringLiteral("woord")));
    QVERIFY(!speller.storeReplacement(QStringLiteral("a"), QStringLiteral("b")));
}

QTEST_GUILESS_MAIN(LoaderFaultsTest)

#include "tst_loaderfaults.moc"

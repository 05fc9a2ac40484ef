// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A backend that lists a language but cannot load it ("Broken", as Nuspell with Debian's
// da_DK) is passed over for the next one, asked once until the configuration changes, and
// reported once per process (see autotests/core/CMakeLists.txt for the layout).

#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"
#include "spellerplugin.h"
#include "test-config.h"

#include "mock/testbackendchecks.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
const QString danish = QStringLiteral("da_DK");
const QString broken = QStringLiteral("Broken");

Orthel::Loader *loader()
{
    return Orthel::Loader::openLoader();
}

const QRegularExpression brokenWarning(QStringLiteral("^Orthel: The backend \"Broken\" cannot load the dictionary"));
}

class LoaderFallbackTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/loaderfallback")});
        QVERIFY(loader());
        QCOMPARE(loader()->clientsForLanguage(danish), (QStringList{broken, QStringLiteral("Working")}));
    }

    void nextBackendServesTheLanguage()
    {
        QTest::ignoreMessage(QtWarningMsg, "Orthel: The backend \"Broken\" cannot load the dictionary \"da_DK\" \"no speller\"");
        const Orthel::Speller speller(danish);
        QVERIFY(speller.isValid());
        QCOMPARE(speller.language(), danish);
        QVERIFY(speller.isCorrect(QStringLiteral("hej")));
        QVERIFY(speller.isMisspelled(QStringLiteral("hejj")));
        QCOMPARE(TestBackendChecks::creations(), 1);
        QCOMPARE(loader()->failedClients(danish), (QMap<QString, QString>{{broken, QStringLiteral("no speller")}}));
        QVERIFY(loader()->failedClients(QStringLiteral("en_US")).isEmpty());
    }

    // The language guesser asks for a speller of every candidate of every sentence.
    void failedBackendIsNotAskedAgain()
    {
        QTest::failOnWarning(brokenWarning);
        for (int i = 0; i < 20; ++i) {
            QVERIFY(loader()->cachedSpeller(danish));
            QVERIFY(std::unique_ptr<Orthel::SpellerPlugin>(loader()->createSpeller(danish, QString())));
            QVERIFY(Orthel::Speller(danish).isValid());
        }
        QCOMPARE(TestBackendChecks::creations(), 1);
    }

    // A backend the caller or the configuration names gets no substitute.
    void namedBackendGetsNoSubstitute()
    {
        QTest::failOnWarning(brokenWarning);
        QVERIFY(!loader()->createSpeller(danish, broken));
        QVERIFY(loader()->settings()->setDefaultClient(broken));
        QVERIFY(!Orthel::Speller(danish).isValid());
        QSettings(QStringLiteral("NUVO"), QStringLiteral("Orthel")).clear();
        loader()->settings()->restore();
        QVERIFY(loader()->settings()->defaultClient().isEmpty());
        QVERIFY(Orthel::Speller(danish).isValid());
    }

    // Every backend failed: a null speller, without the signal meant for unserved languages.
    void noBackendLeftGivesNullSpeller()
    {
        const QSignalSpy failed(loader(), &Orthel::Loader::loadingDictionaryFailed);
        QTest::ignoreMessage(QtWarningMsg, "Orthel: The backend \"Broken\" cannot load the dictionary \"en_US\" \"no speller\"");
        QVERIFY(!loader()->createSpeller(QStringLiteral("en_US"), QString()));
        QVERIFY(!loader()->createSpeller(QStringLiteral("en_US"), QString()));
        QCOMPARE(failed.count(), 0);
    }

    // A changed configuration may have mended what failed: the backend is asked again,
    // but the failure is not reported a second time.
    void configurationChangeAsksAgainQuietly()
    {
        QTest::failOnWarning(brokenWarning);
        const int before = TestBackendChecks::creations();
        loader()->clearSpellerCache();
        QVERIFY(loader()->failedClients(danish).isEmpty());
        QVERIFY(Orthel::Speller(danish).isValid());
        QCOMPARE(TestBackendChecks::creations(), before + 1);
        QVERIFY(Orthel::Speller(danish).isValid());
        QCOMPARE(TestBackendChecks::creations(), before + 1);
    }
};

QTEST_GUILESS_MAIN(LoaderFallbackTest)

#include "tst_loaderfallback.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// No word holds a checker: a backend whose engine takes 2 s over a word (see
// autotests/core/CMakeLists.txt) costs the caller no more than the time limit, the word is
// given up and not asked again, and the other words are still checked. One language per
// test, so that each test has an engine of its own to hold.

#include "loader.h"
#include "speller.h"
#include "test-config.h"

#include "mock/testbackendchecks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace
{
const QString slowCheck = QStringLiteral("orthelslowwordfortesting");
const QString slowSuggestion = QStringLiteral("orthelslowsuggestionword");
// Far above the limits (100 and 300 ms), far below the engine's 2 s: a loaded machine
// does not fail the test, an engine that holds the caller does.
constexpr qint64 heldMs = 1500;
}

class SpellerGuardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/spellerguard")});
        QVERIFY(Orthel::Loader::openLoader());
    }

    void slowCheckIsGivenUpAndOtherWordsAreStillChecked()
    {
        const Orthel::Speller speller(QStringLiteral("en_US"));
        QVERIFY(speller.isValid());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(speller.isCorrect(slowCheck));
        QVERIFY2(clock.elapsed() < heldMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(speller.isTooSlow(slowCheck));
        // The engine is still at the slow word: short words are still answered.
        QVERIFY(speller.isCorrect(QStringLiteral("hello")));
        QVERIFY(speller.isMisspelled(QStringLiteral("helo")));
        // A long word cannot be answered now: not flagged, and not given up for good.
        const QString otherLong = QStringLiteral("orthelunknownlongwordtoo");
        QVERIFY(speller.isCorrect(otherLong));
        QVERIFY(!speller.isTooSlow(otherLong));
        QVERIFY2(clock.elapsed() < heldMs, qPrintable(QString::number(clock.elapsed())));
        // Given up for the process: the engine is not asked about the word again.
        const int checks = TestBackendChecks::count();
        QVERIFY(speller.isCorrect(slowCheck));
        QVERIFY(Orthel::Speller(QStringLiteral("en_US")).isCorrect(slowCheck));
        QCOMPARE(TestBackendChecks::count(), checks);
        QVERIFY(speller.suggest(slowCheck).isEmpty());
        // Once the engine is free, long words are checked again.
        QTRY_VERIFY_WITH_TIMEOUT(speller.isMisspelled(otherLong), 10000);
    }

    // The language vote lends the words of its text without a copy (QString::fromRawData):
    // what the guard keeps of a word after the call, and what its worker still reads, is its own.
    void wordLentWithoutACopy_keptAsItWas()
    {
        const Orthel::Speller speller(QStringLiteral("it_IT"));
        QVERIFY(speller.isValid());
        QString text = slowCheck;
        text.detach();
        QVERIFY(speller.isCorrect(QString::fromRawData(text.constData(), text.size())));
        // The caller's text changes once the call is over, here in place.
        text.fill(QLatin1Char('x'));
        QVERIFY(speller.isTooSlow(slowCheck));
        QVERIFY(!speller.isTooSlow(text));
    }

    void suggestionsArriveLaterOrNotAtAll()
    {
        const Orthel::Speller speller(QStringLiteral("de_DE"));
        QObject context;
        QStringList quick{QStringLiteral("unset")};
        bool slowAnswered = false;
        QStringList slow{QStringLiteral("unset")};
        QElapsedTimer clock;
        clock.start();
        speller.suggestLater(QStringLiteral("wrold"), &context, [&quick](const QStringList &suggestions) {
            quick = suggestions;
        });
        QTRY_COMPARE(quick, QStringList{QStringLiteral("world")});
        speller.suggestLater(slowSuggestion, &context, [&](const QStringList &suggestions) {
            slow = suggestions;
            slowAnswered = true;
        });
        QVERIFY2(clock.elapsed() < heldMs, "suggestLater() blocked its caller");
        QTRY_VERIFY_WITH_TIMEOUT(slowAnswered, 5000);
        QVERIFY2(clock.elapsed() < heldMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(slow.isEmpty());
        QVERIFY(speller.isTooSlow(slowSuggestion));
        // The late answer of the engine calls nobody back a second time.
        slowAnswered = false;
        QTest::qWait(2500);
        QVERIFY(!slowAnswered);
    }

    void slowSuggestionsGiveUpWithinTheLimit()
    {
        const Orthel::Speller speller(QStringLiteral("fr_FR"));
        QElapsedTimer clock;
        clock.start();
        QStringList suggestions{QStringLiteral("stale")};
        QVERIFY(!speller.checkAndSuggest(QStringLiteral("wrold"), suggestions));
        QCOMPARE(suggestions, QStringList{QStringLiteral("world")});
        QVERIFY(speller.suggest(slowSuggestion).isEmpty());
        QVERIFY2(clock.elapsed() < heldMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(speller.isTooSlow(slowSuggestion));
    }

    // A context destroyed before the answer: nothing is called.
    void noCallbackAfterTheContextIsGone()
    {
        const Orthel::Speller speller(QStringLiteral("fr_FR"));
        bool called = false;
        {
            QObject context;
            speller.suggestLater(QStringLiteral("wrold"), &context, [&called](const QStringList &) {
                called = true;
            });
        }
        QTest::qWait(500);
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(SpellerGuardTest)

#include "tst_spellerguard.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// GuessLanguage on text no sentence brings: lone surrogates, NUL and other control
// characters, a single line of ten megabytes, a word of 100,000 letters. The answer is
// an installed dictionary, the caller's suggestion, or nothing; never a crash.

#include "guesslanguage.h"
#include "loader.h"

#include "test-config.h"

#include <QCoreApplication>
#include <QTest>

class GuessFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/guesslanguage")});
        QVERIFY(Orthel::Loader::openLoader());
        QVERIFY(Orthel::Loader::openLoader()->languages().contains(QStringLiteral("en_US")));
    }

    void oddText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Only the French dictionary knows these words, so odd characters around them
        // must not keep the vote from finding it.
        const QString maison = QStringLiteral("maison");
        QTest::newRow("lone surrogates") << QString(QChar(0xd800) + maison + QChar(0xdc00) + QStringLiteral(" chat ") + QChar(0xdbff))
                                         << QStringLiteral("fr_FR");
        QTest::newRow("NUL and control characters") << QString(maison + QChar(0) + QStringLiteral("\x01\x1b\x7f chat") + QChar(0x85) + QChar(0x2028)
            + QChar(0xfeff)) << QStringLiteral("fr_FR");
        QTest::newRow("only control characters") << QString(QStringLiteral("\x01\x02\x03\x04\x05\x06") + QChar(0)) << QStringLiteral("de_DE");
        QTest::newRow("only surrogates") << QString(QChar(0xd800) + QString(QChar(0xdc01)) + QChar(0xdfff) + QChar(0xd800)) << QStringLiteral("de_DE");
        QTest::newRow("word of 100,000 letters") << QString(100000, QLatin1Char('x')) << QStringLiteral("de_DE");
        // "maison" alone: "chat" is an English word of the software messages the word models
        // are made from, and on a line this long it would leave French too far to be asked.
        QTest::newRow("ten megabyte line") << QStringLiteral("maison, ").repeated(10 * 1024 * 1024 / 2 / 8) << QStringLiteral("fr_FR");
    }

    void oddText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString original = text;
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        QCOMPARE(guesser.identify(text, {QStringLiteral("de_DE")}), expected);
        // The guesser works on the caller's text and leaves it as it was.
        QCOMPARE(text, original);
    }
};

QTEST_GUILESS_MAIN(GuessFaultsTest)

#include "tst_guessfaults.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "apostrophes.h"

#include <QTest>

class TestApostrophes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void alternative_data();
    void alternative();
    void matchWritten_data();
    void matchWritten();
};

void TestApostrophes::alternative_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringLiteral("dont") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("typographic") << QStringLiteral("rock’n’roll") << QStringLiteral("rock'n'roll");
    QTest::newRow("ascii") << QStringLiteral("rock'n'roll") << QStringLiteral("rock’n’roll");
    QTest::newRow("mixed goes to ascii") << QStringLiteral("rock’n'roll") << QStringLiteral("rock'n'roll");
}

void TestApostrophes::alternative()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    const QString result = Orthel::Apostrophes::alternative(word);
    QCOMPARE(result, expected);
    QCOMPARE(result.isNull(), expected.isNull());
}

void TestApostrophes::matchWritten_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QStringList>("expected");
    const QStringList engine{QStringLiteral("doesn't"), QStringLiteral("doesn’t"), QStringLiteral("does")};
    QTest::newRow("typographic") << QStringLiteral("doesnt’") << engine << QStringList{QStringLiteral("doesn’t"), QStringLiteral("does")};
    QTest::newRow("ascii") << QStringLiteral("doesnt'") << engine << QStringList{QStringLiteral("doesn't"), QStringLiteral("does")};
    QTest::newRow("no apostrophe keeps the list") << QStringLiteral("doesnt") << engine << engine;
    QTest::newRow("both kinds keep the list") << QStringLiteral("d’oesnt'") << engine << engine;
}

void TestApostrophes::matchWritten()
{
    QFETCH(QString, word);
    QFETCH(QStringList, suggestions);
    QFETCH(QStringList, expected);
    Orthel::Apostrophes::matchWritten(word, suggestions);
    QCOMPARE(suggestions, expected);
}

QTEST_GUILESS_MAIN(TestApostrophes)

#include "tst_apostrophes.moc"

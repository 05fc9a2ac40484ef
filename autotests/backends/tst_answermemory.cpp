// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "answermemory.h"

#include <QTest>

using Orthel::AnswerMemory;

class TestAnswerMemory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keepsWhatWasAnswered_data();
    void keepsWhatWasAnswered();
    void wordsApartByCaseLengthAndTail();
    void emptiedWhenFull();
};

void TestAnswerMemory::keepsWhatWasAnswered_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("kept");
    QTest::newRow("ASCII") << QStringLiteral("house") << true;
    QTest::newRow("one letter") << QStringLiteral("a") << true;
    QTest::newRow("outside the BMP") << QStringLiteral("a\U0001D538b") << true;
    QTest::newRow("longest kept") << QString(AnswerMemory::maxLength, u'x') << true;
    QTest::newRow("longer than a slot") << QString(AnswerMemory::maxLength + 1, u'x') << true;
    QTest::newRow("a long compound") << QStringLiteral("Donaudampfschifffahrtsgesellschaft") << true;
    QTest::newRow("empty") << QString() << false;
}

void TestAnswerMemory::keepsWhatWasAnswered()
{
    QFETCH(QString, word);
    QFETCH(bool, kept);
    AnswerMemory memory;
    QCOMPARE(memory.find(word), std::nullopt);
    memory.insert(word, false);
    QCOMPARE(memory.find(word), kept ? std::optional<bool>(false) : std::nullopt);
    memory.insert(word, true);
    QCOMPARE(memory.find(word), kept ? std::optional<bool>(true) : std::nullopt);
}

// Words that share a start, differ in case or in their last letter are answers of their own.
void TestAnswerMemory::wordsApartByCaseLengthAndTail()
{
    AnswerMemory memory;
    memory.insert(QStringLiteral("form"), true);
    memory.insert(QStringLiteral("Form"), false);
    memory.insert(QStringLiteral("forms"), false);
    memory.insert(QStringLiteral("forn"), true);
    QCOMPARE(memory.find(QStringLiteral("form")), std::optional<bool>(true));
    QCOMPARE(memory.find(QStringLiteral("Form")), std::optional<bool>(false));
    QCOMPARE(memory.find(QStringLiteral("forms")), std::optional<bool>(false));
    QCOMPARE(memory.find(QStringLiteral("forn")), std::optional<bool>(true));
    QCOMPARE(memory.find(QStringLiteral("for")), std::nullopt);
    // A view into a longer text finds the word it shows.
    const QString text = QStringLiteral("a forms b");
    QCOMPARE(memory.find(QStringView(text).mid(2, 4)), std::optional<bool>(true));
}

// The memory holds a bounded number of answers: past it, it starts again empty, and
// every word asked meanwhile is found until then.
void TestAnswerMemory::emptiedWhenFull()
{
    AnswerMemory memory;
    for (int i = 0; i < AnswerMemory::capacity; ++i) {
        memory.insert(QString::number(i), i % 2 == 0);
    }
    for (int i = 0; i < AnswerMemory::capacity; ++i) {
        QCOMPARE(memory.find(QString::number(i)), std::optional<bool>(i % 2 == 0));
    }
    memory.insert(QStringLiteral("next"), true);
    QCOMPARE(memory.find(QStringLiteral("next")), std::optional<bool>(true));
    QCOMPARE(memory.find(QStringLiteral("0")), std::nullopt);
    // Long words count towards the capacity and go with the rest.
    const QString longWord(AnswerMemory::maxLength + 1, u'y');
    memory.insert(longWord, false);
    for (int i = 2; i < AnswerMemory::capacity; ++i) {
        memory.insert(QString::number(i), true);
    }
    QCOMPARE(memory.find(longWord), std::optional<bool>(false));
    memory.insert(QStringLiteral("last"), true);
    QCOMPARE(memory.find(longWord), std::nullopt);
}

QTEST_GUILESS_MAIN(TestAnswerMemory)

#include "tst_answermemory.moc"

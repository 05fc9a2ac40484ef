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
    void usedWordsOutliveTheRest_data();
    void usedWordsOutliveTheRest();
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
    QTest::newRow("longest kept apart") << QString(AnswerMemory::maxLongLength - 1, u'x') << true;
    // Every engine refuses it before any work: nothing to save.
    QTest::newRow("too long to keep") << QString(AnswerMemory::maxLongLength, u'x') << false;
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

void TestAnswerMemory::usedWordsOutliveTheRest_data()
{
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("count");
    // Several times what the memory holds of each kind of word.
    const int longWords = 4 * AnswerMemory::longWordBudget / (AnswerMemory::maxLength + 6);
    QTest::newRow("short words") << QStringLiteral("the") << QString() << 4 * AnswerMemory::capacity;
    QTest::newRow("longest short word") << QString(AnswerMemory::maxLength, u'x') << QStringLiteral("w") << 4 * AnswerMemory::capacity;
    QTest::newRow("long words") << QStringLiteral("Donaudampfschifffahrt") << QString(AnswerMemory::maxLength, u'y') << longWords;
}

// A word asked again and again stays however many other words come and go; the memory
// stays bounded, so a word asked once is forgotten; and what it answers is always the
// answer it was given.
void TestAnswerMemory::usedWordsOutliveTheRest()
{
    QFETCH(QString, used);
    QFETCH(QString, prefix);
    QFETCH(int, count);
    AnswerMemory memory;
    memory.insert(used, false);
    const auto other = [&prefix](int i) -> QString {
        return prefix + QString::number(i);
    };
    for (int i = 0; i < count; ++i) {
        memory.insert(other(i), i % 3 == 0);
        QCOMPARE(memory.find(used), std::optional<bool>(false));
    }
    QCOMPARE(memory.find(other(0)), std::nullopt);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (const std::optional<bool> answer = memory.find(other(i))) {
            QCOMPARE(*answer, i % 3 == 0);
            ++kept;
        }
    }
    // The latest words are there, up to what the memory holds.
    QVERIFY(kept > count / 8);
    QVERIFY(kept < count);
    QVERIFY(memory.find(other(count - 1)).has_value());
}

QTEST_GUILESS_MAIN(TestAnswerMemory)

#include "tst_answermemory.moc"

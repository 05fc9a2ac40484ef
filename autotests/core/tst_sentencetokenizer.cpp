// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sentencetokenizer.h"

#include "tokenlist.h"

#include <QTest>

#include <memory>

using Orthel::AbstractTokenizer;
using Orthel::SentenceTokenizer;
using Orthel::Token;

// Expected tokens are written as "position:text", the form tokenList() gives, so each comparison
// covers both where a sentence starts and what it contains. Positions count UTF-16 code units in
// the buffer.
class SentenceTokenizerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void walk_data();
    void walk();
    void nullTokenAtTheEnd();
    void setBufferRestartsTheWalk();
    void replaceKeepsTheWalkInStep();
};

void SentenceTokenizerTest::walk_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QStringList>("tokens");

    QTest::newRow("empty") << QString() << QStringList();
    // The space after a full stop belongs to the sentence before it: "One. " takes units 0 to 4,
    // so "Two." starts at 5.
    QTest::newRow("trailing space in the first sentence") << QStringLiteral("One. Two.") << QStringList{QStringLiteral("0:One. "), QStringLiteral("5:Two.")};
    QTest::newRow("punctuation only") << QStringLiteral(" ... ") << QStringList{QStringLiteral("0: ... ")};
    // U+10400 is a surrogate pair, so the first sentence is 2 + 2 = 4 units long.
    QTest::newRow("outside the BMP counts 2") << QStringLiteral("\U00010400. Yes?") << QStringList{QStringLiteral("0:\U00010400. "), QStringLiteral("4:Yes?")};
    QTest::newRow("control characters and lone surrogate")
        << QString(QStringLiteral("A\x01. B") + QChar(0xD800)) << QStringList{QStringLiteral("0:A\x01. "), QString(QStringLiteral("4:B") + QChar(0xD800))};
}

void SentenceTokenizerTest::walk()
{
    QFETCH(QString, buffer);
    QFETCH(QStringList, tokens);
    // Consumers hold the tokenizer through its interface.
    std::unique_ptr<AbstractTokenizer> sentences = std::make_unique<SentenceTokenizer>(buffer);
    QCOMPARE(tokenList(*sentences), tokens);
    QCOMPARE(sentences->buffer(), buffer);
}

void SentenceTokenizerTest::nullTokenAtTheEnd()
{
    SentenceTokenizer sentences(QStringLiteral("Only one."));
    QCOMPARE(sentences.next().toString(), QStringLiteral("Only one."));
    // hasNext() turns false as soon as the last sentence is returned. Calling next() beyond that
    // is allowed and keeps giving null tokens.
    QVERIFY(!sentences.hasNext());
    const Token end = sentences.next();
    QVERIFY(end.isNull());
    QCOMPARE(end.position, -1);
    QVERIFY(sentences.next().isNull());
}

void SentenceTokenizerTest::setBufferRestartsTheWalk()
{
    SentenceTokenizer sentences(QStringLiteral("One. Two."));
    sentences.next();
    sentences.setBuffer(QStringLiteral("Three. Four."));
    // The walk had already passed one sentence; starting again at 0 shows that the old position
    // was dropped.
    QCOMPARE(tokenList(sentences), (QStringList{QStringLiteral("0:Three. "), QStringLiteral("7:Four.")}));
}

void SentenceTokenizerTest::replaceKeepsTheWalkInStep()
{
    SentenceTokenizer sentences(QStringLiteral("One teh. Two. Three."));
    const Token first = sentences.next();
    QCOMPARE(first.toString(), QStringLiteral("One teh. "));
    // Replaces "teh" inside the sentence already returned. Three units become ten, so all later
    // text moves by 7.
    sentences.replace(4, 3, QStringLiteral("the longer"));
    QCOMPARE(sentences.buffer(), QStringLiteral("One the longer. Two. Three."));
    // tokenList() goes on from the current position, so the first sentence is not repeated. "Two.
    // " moves from 9 to 16 and "Three." from 14 to 21.
    QCOMPARE(tokenList(sentences), (QStringList{QStringLiteral("16:Two. "), QStringLiteral("21:Three.")}));
}

QTEST_GUILESS_MAIN(SentenceTokenizerTest)

#include "tst_sentencetokenizer.moc"

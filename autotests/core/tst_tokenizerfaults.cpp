// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The tokenizers under input no ordinary text brings: replacements that reach over
// the words after the current one, and a single line of ten megabytes.

#include "sentencetokenizer.h"
#include "wordtokenizer.h"

#include "tokenlist.h"

#include <QTest>

using Orthel::AbstractTokenizer;
using Orthel::SentenceTokenizer;
using Orthel::Token;
using Orthel::WordTokenizer;

class TokenizerFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replaceOverFollowingWordsKeepsPositionsInBuffer_data();
    void replaceOverFollowingWordsKeepsPositionsInBuffer();
    void replaceOverTheCurrentWordFromBefore();
    void tenMegabyteLine();
};

void TokenizerFaultsTest::replaceOverFollowingWordsKeepsPositionsInBuffer_data()
{
    QTest::addColumn<bool>("sentences");
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<int>("walked");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("rest");

    // Words removed whole leave the walk; the part of a word the removal cut into is
    // walked after the replacement; later words move by what the replacement changed.
    QTest::newRow("to the end") << false << QStringLiteral("the teh cat sat") << 1 << 3 << 100 << QString() << QStringList();
    QTest::newRow("over two words") << false << QStringLiteral("the teh cat sat") << 2 << 4 << 7 << QStringLiteral("a") << QStringList{QStringLiteral("6:sat")};
    QTest::newRow("into a word") << false << QStringLiteral("the teh catalog") << 2 << 4 << 6 << QStringLiteral("x") << QStringList{QStringLiteral("5:talog")};
    QTest::newRow("longer replacement") << false << QStringLiteral("a b c d") << 1 << 0 << 5 << QStringLiteral("one two three")
                                        << QStringList{QStringLiteral("14:d")};
    QTest::newRow("sentences") << true << QStringLiteral("One. Two. Three. Four.") << 1 << 0 << 12 << QStringLiteral("X")
                               << QStringList{QStringLiteral("1:ree. "), QStringLiteral("6:Four.")};
}

void TokenizerFaultsTest::replaceOverFollowingWordsKeepsPositionsInBuffer()
{
    QFETCH(bool, sentences);
    QFETCH(QString, buffer);
    QFETCH(int, walked);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, replacement);
    QFETCH(QStringList, rest);

    std::unique_ptr<AbstractTokenizer> tokenizer;
    if (sentences) {
        tokenizer = std::make_unique<SentenceTokenizer>(buffer);
    } else {
        tokenizer = std::make_unique<WordTokenizer>(buffer);
    }
    for (int i = 0; i < walked; ++i) {
        QVERIFY(!tokenizer->next().isNull());
    }
    tokenizer->replace(position, length, replacement);
    const QString changed = tokenizer->buffer();
    QCOMPARE(changed, buffer.replace(position, qMin(length, int(buffer.size()) - position), replacement));
    // Every token the walk still yields is a real one, inside the buffer.
    QStringList tokens;
    while (tokenizer->hasNext()) {
        const Token token = tokenizer->next();
        QVERIFY(!token.isNull());
        QVERIFY(token.position + token.length() <= changed.size());
        QCOMPARE(token.text, QStringView(changed).mid(token.position, token.length()));
        tokens.append(QString::number(token.position) + QLatin1Char(':') + token.text);
    }
    QCOMPARE(tokens, rest);
}

void TokenizerFaultsTest::replaceOverTheCurrentWordFromBefore()
{
    // The words removed include the one just returned: the walk goes on after them.
    WordTokenizer words(QStringLiteral("the teh cat sat"));
    words.next();
    words.next();
    words.next();
    words.replace(0, 11, QStringLiteral("a"));
    QCOMPARE(tokenList(words), QStringList{QStringLiteral("2:sat")});
}

void TokenizerFaultsTest::tenMegabyteLine()
{
    // Ten megabytes of UTF-16 without a line end or a full stop; nothing is dropped.
    const QString unit = QStringLiteral("wörd, ");
    const qsizetype repeats = 10 * 1024 * 1024 / 2 / unit.size();
    const QString line = unit.repeated(repeats);

    WordTokenizer words(line);
    qsizetype count = 0;
    Token last;
    while (words.hasNext()) {
        last = words.next();
        ++count;
    }
    QCOMPARE(count, repeats);
    QCOMPARE(last.position, int(line.size() - unit.size()));
    QCOMPARE(last.text, QStringLiteral("wörd"));
    QVERIFY(words.isSpellcheckable());
    QCOMPARE(words.buffer(), line);

    SentenceTokenizer sentences(line);
    QVERIFY(sentences.hasNext());
    QCOMPARE(sentences.next().length(), int(line.size()));
    QVERIFY(!sentences.hasNext());
}

QTEST_GUILESS_MAIN(TokenizerFaultsTest)

#include "tst_tokenizerfaults.moc"

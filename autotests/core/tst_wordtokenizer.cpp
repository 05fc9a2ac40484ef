// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wordtokenizer.h"

#include "tokenlist.h"

#include <QTest>

#include <memory>

using Orthel::Token;
using Orthel::WordTokenizer;

namespace
{
// Every word as "word" when spell-checkable and "(word)" when not.
QStringList checkability(WordTokenizer &words)
{
    // Walks from the current position to the end, so the tokenizer has no words left afterwards.
    QStringList result;
    while (words.hasNext()) {
        // The word has to be fetched first, because isSpellcheckable() answers for the word that
        // next() returned last.
        const QString word = words.next().toString();
        result.append(words.isSpellcheckable() ? word : QLatin1Char('(') + word + QLatin1Char(')'));
    }
    return result;
}
}

// Checks how a buffer is split into words, which of them are worth spell-checking, and how the
// walk goes on after the text is changed. The tests compare whole walks as string lists: tokenList
// gives "position:word", checkability puts unchecked words in parentheses. Each test builds its
// own tokenizer, so no state passes between rows.
class WordTokenizerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void walk_data();
    void walk();
    void nullTokenAtTheEnd();
    void spellcheckable_data();
    void spellcheckable();
    void addressMode_data();
    void addressMode();
    void addressModeSurvivesSetBuffer();
    void setBufferRestartsTheWalk();
    void replace_data();
    void replace();
    void replaceBeforeTheWalk();
    void replaceOutsideTheBuffer();
    void tokenOutlivesItsText();
    void oddInput_data();
    void oddInput();
};

void WordTokenizerTest::walk_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QStringList>("tokens");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("two words") << QStringLiteral("foo bar") << QStringList{QStringLiteral("0:foo"), QStringLiteral("4:bar")};
    QTest::newRow("punctuation only") << QStringLiteral(" -- ... ") << QStringList();
    // Positions count UTF-16 units: the emoji takes 0 and 1, the space 2, the two Deseret letters
    // 3 to 6 and the next space 7, which puts "ok" at 8.
    QTest::newRow("outside the BMP counts 2") << QStringLiteral("\U0001F600 \U00010400\U00010428 ok")
                                              << QStringList{QStringLiteral("3:\U00010400\U00010428"), QStringLiteral("8:ok")};
    // A change of script ends a word even where no space or punctuation stands between the two.
    QTest::newRow("Latin then katakana, no space") << QStringLiteral("abc\u30C6\u30B9\u30C8")
                                                   << QStringList{QStringLiteral("0:abc"), QStringLiteral("3:\u30C6\u30B9\u30C8")};
}

void WordTokenizerTest::walk()
{
    QFETCH(QString, buffer);
    QFETCH(QStringList, tokens);
    WordTokenizer words(buffer);
    QCOMPARE(tokenList(words), tokens);
    // Walking must leave the text itself untouched.
    QCOMPARE(words.buffer(), buffer);
}

void WordTokenizerTest::nullTokenAtTheEnd()
{
    WordTokenizer words(QString{});
    // With an empty buffer there is no current word, yet next() may still be called and gives a
    // null token with position -1.
    QVERIFY(!words.hasNext());
    QVERIFY(!words.isSpellcheckable());
    Token token = words.next();
    QVERIFY(token.isNull());
    QCOMPARE(token.position, -1);
    QVERIFY(token.text.isNull());
    QCOMPARE(token.length(), 0);

    words.setBuffer(QStringLiteral("word"));
    // Setting a buffer doesn't select a word: until next() is called there is nothing to check.
    QVERIFY(!words.isSpellcheckable());
    QCOMPARE(words.next().toString(), QStringLiteral("word"));
    QVERIFY(words.isSpellcheckable());
    // Calling next() past the end is allowed any number of times. It neither starts over nor keeps
    // the last word as the current one.
    for (int i = 0; i < 3; ++i) {
        token = words.next();
        QVERIFY(token.isNull());
        QCOMPARE(token.position, -1);
        QVERIFY(!words.isSpellcheckable());
    }
}

// The second flag is the answer expected once upper-case words are ignored.
void WordTokenizerTest::spellcheckable_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checkableIgnoringUppercase");

    QTest::newRow("lower case") << QStringLiteral("word") << true << true;
    QTest::newRow("NASA") << QStringLiteral("NASA") << true << false;
    QTest::newRow("ÉTÉ") << QStringLiteral("\u00C9T\u00C9") << true << false;
    // Only letters are looked at, so M and P make this an upper-case word in spite of the 3.
    QTest::newRow("MP3, digits are not letters") << QStringLiteral("MP3") << true << false;
    QTest::newRow("NaSA, mixed case") << QStringLiteral("NaSA") << true << true;
    // A leading digit rules the word out whatever the upper-case setting, unlike the digit at the
    // end of MP3.
    QTest::newRow("3rd starts with a digit") << QStringLiteral("3rd") << false << false;
    QTest::newRow("one letter") << QStringLiteral("a") << true << true;
    // A single capital counts as an upper-case word too, so "I" is skipped when those are ignored.
    QTest::newRow("one capital") << QStringLiteral("I") << true << false;
    // The first character is a titlecase digraph, neither upper nor lower case, so the word isn't
    // all capitals although the other letters are.
    QTest::newRow("titlecase is not uppercase") << QStringLiteral("\u01C5EMAL") << true << true;
    // Case has to be judged on whole code points: the halves of a surrogate pair have no case of
    // their own.
    QTest::newRow("Adlam capitals, outside the BMP") << QStringLiteral("\U0001E900\U0001E901") << true << false;
    QTest::newRow("Adlam small letters, outside the BMP") << QStringLiteral("\U0001E922\U0001E923") << true << true;
    QTest::newRow("Greek capitals") << QStringLiteral("\u0391\u0398\u0397\u039D\u0391") << true << false;
}

void WordTokenizerTest::spellcheckable()
{
    QFETCH(QString, word);
    QFETCH(bool, checkable);
    QFETCH(bool, checkableIgnoringUppercase);

    WordTokenizer words(word);
    QCOMPARE(words.next().toString(), word);
    QCOMPARE(words.isSpellcheckable(), checkable);
    // The setting applies at once to the current word, in both directions, without another call to
    // next().
    words.setIgnoreUppercase(true);
    QCOMPARE(words.isSpellcheckable(), checkableIgnoringUppercase);
    words.setIgnoreUppercase(false);
    QCOMPARE(words.isSpellcheckable(), checkable);
}

void WordTokenizerTest::addressMode_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QStringList>("words");

    // Address mode starts with the word glued to the "@": a dotted local part's first word is still checked.
    QTest::newRow("e-mail address") << QStringLiteral("mail john.doe@example.com today")
                                    << QStringList{QStringLiteral("mail"), QStringLiteral("john"), QStringLiteral("(doe)"), QStringLiteral("(example)"),
                                           QStringLiteral("(com)"), QStringLiteral("today")};
    // The word before "://" already belongs to the address, and the slashes inside don't end it.
    // White space does, so "now" is checked again.
    QTest::newRow("URL") << QStringLiteral("see https://example.org/some/path now")
                         << QStringList{QStringLiteral("see"), QStringLiteral("(https)"), QStringLiteral("(example)"), QStringLiteral("(org)"),
                                QStringLiteral("(some)"), QStringLiteral("(path)"), QStringLiteral("now")};
    QTest::newRow("at sign after a space is no address") << QStringLiteral("meet @ noon") << QStringList{QStringLiteral("meet"), QStringLiteral("noon")};
    QTest::newRow("colon without slashes is no address") << QStringLiteral("note: fine") << QStringList{QStringLiteral("note"), QStringLiteral("fine")};
    // The "@" is the last character here, so it must be recognized without anything following it.
    QTest::newRow("address at the very end") << QStringLiteral("to me@") << QStringList{QStringLiteral("to"), QStringLiteral("(me)")};
}

void WordTokenizerTest::addressMode()
{
    QFETCH(QString, buffer);
    QFETCH(QStringList, words);
    WordTokenizer tokenizer(buffer);
    QCOMPARE(checkability(tokenizer), words);
}

void WordTokenizerTest::addressModeSurvivesSetBuffer()
{
    // The text ends inside the address, so the tokenizer is still in address mode when the walk is
    // over.
    WordTokenizer words(QStringLiteral("write to jane@example"));
    QCOMPARE(checkability(words), (QStringList{QStringLiteral("write"), QStringLiteral("to"), QStringLiteral("(jane)"), QStringLiteral("(example)")}));
    // The next buffer carries on in the address: its first word has no white space before it.
    words.setBuffer(QStringLiteral("org is where"));
    QCOMPARE(checkability(words), (QStringList{QStringLiteral("(org)"), QStringLiteral("is"), QStringLiteral("where")}));
    // The space after "org" had ended the address, so this buffer starts in normal mode.
    words.setBuffer(QStringLiteral("plain words"));
    QCOMPARE(checkability(words), (QStringList{QStringLiteral("plain"), QStringLiteral("words")}));

    // A buffer that ends in white space after the address ended it: the next sentence's
    // first word is checked.
    words.setBuffer(QStringLiteral("see https://example.org. "));
    QCOMPARE(checkability(words), (QStringList{QStringLiteral("see"), QStringLiteral("(https)"), QStringLiteral("(example)"), QStringLiteral("(org)")}));
    words.setBuffer(QStringLiteral("AppStream is"));
    QCOMPARE(checkability(words), (QStringList{QStringLiteral("AppStream"), QStringLiteral("is")}));
}

void WordTokenizerTest::setBufferRestartsTheWalk()
{
    WordTokenizer words(QStringLiteral("one two three"));
    QCOMPARE(words.next().toString(), QStringLiteral("one"));
    QCOMPARE(words.next().toString(), QStringLiteral("two"));
    // The walk is cut off before "three". That word is dropped, and positions count from 0 in the
    // new text.
    words.setBuffer(QStringLiteral("four five"));
    QCOMPARE(words.buffer(), QStringLiteral("four five"));
    QCOMPARE(tokenList(words), (QStringList{QStringLiteral("0:four"), QStringLiteral("5:five")}));
}

// In each row "teh" at 4 is replaced after it was returned. The word "cat" starts at 8 and moves
// by the difference in length: "them" gives 8 + 4 - 3 = 9, "a" gives 8 + 1 - 3 = 6.
void WordTokenizerTest::replace_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QStringList>("rest");

    QTest::newRow("same length") << QStringLiteral("the") << QStringLiteral("the the cat") << QStringList{QStringLiteral("8:cat")};
    QTest::newRow("longer") << QStringLiteral("them") << QStringLiteral("the them cat") << QStringList{QStringLiteral("9:cat")};
    QTest::newRow("shorter") << QStringLiteral("a") << QStringLiteral("the a cat") << QStringList{QStringLiteral("6:cat")};
    // The replaced word keeps its one span: its new words are not walked again.
    QTest::newRow("several words") << QStringLiteral("big fat") << QStringLiteral("the big fat cat") << QStringList{QStringLiteral("12:cat")};
    // An empty replacement deletes the word but leaves the spaces on both sides, so "cat" lands at
    // 8 - 3 = 5.
    QTest::newRow("removed") << QString() << QStringLiteral("the  cat") << QStringList{QStringLiteral("5:cat")};
}

void WordTokenizerTest::replace()
{
    QFETCH(QString, replacement);
    QFETCH(QString, buffer);
    QFETCH(QStringList, rest);

    WordTokenizer words(QStringLiteral("the teh cat"));
    words.next();
    // Position and length are those of the buffer as it stands now, so they fit the replace() call
    // below.
    const Token typo = words.next();
    QCOMPARE(typo.toString(), QStringLiteral("teh"));
    QCOMPARE(typo.position, 4);
    words.replace(typo.position, typo.length(), replacement);
    QCOMPARE(words.buffer(), buffer);
    // The walk resumes behind the replaced word, so only "cat" is left, at its moved position.
    QCOMPARE(tokenList(words), rest);
}

void WordTokenizerTest::replaceBeforeTheWalk()
{
    WordTokenizer words(QStringLiteral("the teh cat"));
    // Nothing has been walked yet, so the replacement is split like other text and both of its
    // words turn up. Replacing the current word instead would skip them.
    words.replace(4, 3, QStringLiteral("big fat"));
    QCOMPARE(tokenList(words), (QStringList{QStringLiteral("0:the"), QStringLiteral("4:big"), QStringLiteral("8:fat"), QStringLiteral("12:cat")}));
}

void WordTokenizerTest::replaceOutsideTheBuffer()
{
    WordTokenizer words(QStringLiteral("the teh cat"));
    words.next();
    // The buffer is 11 units long, so -1 and 12 both lie outside it. Such calls change nothing,
    // and the walk stays where it was.
    words.replace(-1, 3, QStringLiteral("x"));
    words.replace(12, 3, QStringLiteral("x"));
    QCOMPARE(words.buffer(), QStringLiteral("the teh cat"));
    // A length past the end is cut there, and the spans move by what was really removed.
    words.replace(8, 100, QStringLiteral("dog"));
    QCOMPARE(words.buffer(), QStringLiteral("the teh dog"));
    // The walk goes on after "the". The replaced word lay ahead of it, so "dog" is still returned.
    QCOMPARE(tokenList(words), (QStringList{QStringLiteral("4:teh"), QStringLiteral("8:dog")}));
}

void WordTokenizerTest::tokenOutlivesItsText()
{
    // Held by pointer so that the tokenizer can be destroyed while the token is still in use.
    auto words = std::make_unique<WordTokenizer>(QStringLiteral("the teh cat"));
    words->next();
    const Token typo = words->next();
    // The text is taken away in three steps: the word is overwritten, the buffer exchanged, and
    // then the tokenizer itself deleted. A token that merely pointed into the buffer would not
    // survive this.
    words->replace(4, 3, QStringLiteral("the"));
    words->setBuffer(QStringLiteral("something else"));
    words.reset();
    // The token still shows its word as it was when it was returned.
    QCOMPARE(typo.toString(), QStringLiteral("teh"));
    QCOMPARE(typo.position, 4);
}

void WordTokenizerTest::oddInput_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QStringList>("words");

    // None of the three surrogates has its partner: a low one comes first, a high one stands
    // before a space and another ends the text. They must neither join a word nor upset the walk.
    QTest::newRow("lone surrogates") << QString(QChar(0xDC00) + QStringLiteral("ab") + QChar(0xD800) + QStringLiteral(" c") + QChar(0xDBFF))
                                     << QStringList{QStringLiteral("ab"), QStringLiteral("c")};
    // The literal is split after each escape because a hex escape takes in all hex digits that
    // follow: "\x01c" would be read as one character, 0x1C. The zero character must separate
    // words, not end the text.
    QTest::newRow("control characters") << QString(QStringLiteral("a") + QChar(0)
        + QStringLiteral("b\x01"
                         "c\x7F"
                         "d\x1B")) << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    // A word has no length limit here: all 100000 letters come back as one token.
    QTest::newRow("very long word") << QString(100000, QLatin1Char('y')) << QStringList{QString(100000, QLatin1Char('y'))};
}

void WordTokenizerTest::oddInput()
{
    QFETCH(QString, buffer);
    QFETCH(QStringList, words);
    WordTokenizer tokenizer(buffer);
    // Makes isSpellcheckable() look at the case of the letters as well, so that check also runs on
    // the odd input. The expected words are lower case and therefore stay checkable.
    tokenizer.setIgnoreUppercase(true);
    QCOMPARE(checkability(tokenizer), words);
}

// Starts a QCoreApplication rather than a GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(WordTokenizerTest)

#include "tst_wordtokenizer.moc"

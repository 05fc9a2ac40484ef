// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "textbreaks.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBoundaryFinder>

using Orthel::TextBreaks;
using Orthel::TextSpans;

namespace
{
// "start+length" for every span, so that a failed comparison shows the spans.
QString format(const TextSpans &spans)
{
    // Two spans {0, 3} and {4, 3} become "0+3 4+3", the notation of the expected values in the
    // data rows; no spans give an empty string.
    QStringList parts;
    for (const auto &span : spans) {
        parts.append(QString::number(span.start) + QLatin1Char('+') + QString::number(span.length));
    }
    return parts.join(QLatin1Char(' '));
}

// What every result must satisfy, whatever the text: non-empty spans inside the text,
// in ascending order and without overlaps.
void verifySpans(const TextSpans &spans, const QString &text)
{
    // End of the previous span. The next one may start exactly there, as in "0+3 3+3", but not
    // before it.
    int end = 0;
    for (const auto &span : spans) {
        // By default a failed QVERIFY2 leaves just this helper: the failure is recorded and the
        // calling test goes on.
        QVERIFY2(span.length >= 1, qPrintable(format(spans)));
        QVERIFY2(span.start >= end, qPrintable(format(spans)));
        end = span.start + span.length;
        QVERIFY2(end <= text.size(), qPrintable(format(spans)));
    }
}

// Words as QTextBoundaryFinder itself reports them: each stretch that starts at a
// boundary opening an item, up to the next boundary.
TextSpans finderWords(const QString &text)
{
    TextSpans spans;
    // Serves as the reference for the randomised tests, so it uses one finder over the whole text
    // and no shortcut.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int position = 0;
    while (position < text.size()) {
        // Has to be read before toNextBoundary(), which moves the finder on to another boundary.
        const bool opens = finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        const int next = int(finder.toNextBoundary());
        // The finder returns -1 when there is no further boundary; without the break, position
        // would become negative and the loop would go on.
        if (next < 0) {
            break;
        }
        // For "foo bar", boundaries 0 and 4 open an item and give 0+3 and 4+3. Boundary 3 merely
        // ends one, so the space is skipped.
        if (opens) {
            spans.append({position, next - position});
        }
        // Moves on after skipped stretches too, so position stays in step with the finder.
        position = next;
    }
    return spans;
}

// Long enough to show a recursion per character or a length kept in 16 bits.
QString longWord()
{
    return QString(200000, QLatin1Char('x'));
}

QString oddText()
{
    // Lone surrogates of both kinds, NUL and other control characters between letters.
    return QChar(0xD800) + QStringLiteral("ab") + QChar(0xDC00) + QStringLiteral(" c") + QChar(0) + QStringLiteral("d\x01\te\r\nf") + QChar(0xDBFF);
}
}

class TextBreaksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest pairs a test with the function of the same name plus _data and runs it once per row.
    // The two boundary finder comparisons have no rows: they make up their own texts.
    void words_data();
    void words();
    void wordDirectlyAfterWord_data();
    void wordDirectlyAfterWord();
    void sentences_data();
    void sentences();
    void memberForms_data();
    void memberForms();
    void asciiText_sameWordsAsTheBoundaryFinder();
    void mixedText_sameWordsAsTheBoundaryFinder();
    void oddInput_data();
    void oddInput();
};

// Positions and lengths count UTF-16 code units, as QString does, and separators between words
// belong to no span.
void TextBreaksTest::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spans");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("two words") << QStringLiteral("foo bar") << QStringLiteral("0+3 4+3");
    QTest::newRow("spaces and punctuation only") << QStringLiteral("  ,.; !? -- ") << QString();
    // "foo" starts at 2, after two spaces; the comma and two more spaces fill 5 to 7, so "bar"
    // starts at 8.
    QTest::newRow("leading and trailing space") << QStringLiteral("  foo,  bar. ") << QStringLiteral("2+3 8+3");
    // An apostrophe between letters and a full stop between digits stay inside the word, but a
    // full stop between letters parts it: "e.g." gives 6+1 and 8+1.
    QTest::newRow("apostrophe, abbreviation, number") << QStringLiteral("can't e.g. 3.14") << QStringLiteral("0+5 6+1 8+1 11+4");
    // The emoji takes units 1 and 2 and is no word, so "b" is at 3. The two Deseret letters after
    // the space take two units each, hence 5+4.
    QTest::newRow("outside the BMP counts 2") << QStringLiteral("a\U0001F600b \U00010400\U00010428") << QStringLiteral("0+1 3+1 5+4");
    QTest::newRow("e-mail address, full stops part words") << QStringLiteral("x@y.org") << QStringLiteral("0+1 2+1 4+3");
}

// Exact spans first, then the general rules, which hold for any text.
void TextBreaksTest::words()
{
    QFETCH(QString, text);
    QFETCH(QString, spans);
    const TextSpans result = TextBreaks::wordBreaks(text);
    QCOMPARE(format(result), spans);
    verifySpans(result, text);
}

// Words with nothing between them used to lose every second one.
void TextBreaksTest::wordDirectlyAfterWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spans");

    // The first span ends at 3 and the second starts at 3: a single boundary both closes a word
    // and opens the next.
    QTest::newRow("Latin then katakana") << QStringLiteral("abc\u30C6\u30B9\u30C8") << QStringLiteral("0+3 3+3");
    QTest::newRow("katakana then Latin") << QStringLiteral("\u30C6\u30B9\u30C8abc") << QStringLiteral("0+3 3+3");
    // ภาษาไทยง่ายนิดเดียว ("Thai is very easy"), written without spaces as Thai is.
    QTest::newRow("Thai") << QStringLiteral(
        "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22\u0E19\u0E34\u0E14\u0E40\u0E14\u0E35\u0E22\u0E27")
                          << QStringLiteral("0+4 4+3 7+4");
}

void TextBreaksTest::wordDirectlyAfterWord()
{
    QFETCH(QString, text);
    QFETCH(QString, spans);
    // Thai has no spaces, so its word boundaries need a dictionary that Qt may not have at run
    // time. Fewer than two words means it is missing, and the row is skipped; the other rows are
    // not affected. at(0) needs a non-empty text, which every row has.
    if (text.at(0).script() == QChar::Script_Thai && TextBreaks::wordBreaks(text).size() < 2) {
        QSKIP("Qt finds no Thai word boundaries here (it needs libthai0 at run time)");
    }
    const TextSpans result = TextBreaks::wordBreaks(text);
    QCOMPARE(format(result), spans);
    verifySpans(result, text);
}

// Unlike words, sentences leave no gaps: spaces, punctuation and line breaks after a sentence
// belong to it, so the spans of a row add up to the length of its text.
void TextBreaksTest::sentences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spans");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("trailing space belongs to the sentence") << QStringLiteral("One. Two.") << QStringLiteral("0+5 5+4");
    QTest::newRow("one sentence without final stop") << QStringLiteral("foo bar") << QStringLiteral("0+7");
    QTest::newRow("spaces and punctuation only") << QStringLiteral("  ,;: -- ") << QStringLiteral("0+9");
    // Both spaces after "Because!" go with it: 8 + 2 = 10 units from 5, so "Fine." starts at 15.
    QTest::newRow("question and exclamation") << QStringLiteral("Why? Because!  Fine.") << QStringLiteral("0+5 5+10 15+5");
    QTest::newRow("outside the BMP counts 2") << QStringLiteral("\U0001F600 a. B.") << QStringLiteral("0+6 6+2");
    // Hard-wrapped plain text: one line break inside a paragraph is a space, a blank line
    // (spaces between the breaks too) ends the paragraph and with it the sentence.
    QTest::newRow("wrapped sentence is one") << QStringLiteral("Der folgende Absatz\nist auf Deutsch.") << QStringLiteral("0+36");
    // CR LF counts as one line break but as two units: 12 + 2 + 7 = 21.
    QTest::newRow("wrapped with CR LF") << QStringLiteral("Der folgende\r\nAbsatz.") << QStringLiteral("0+21");
    QTest::newRow("wrapped with spaces around the break") << QStringLiteral("Der folgende \n  Absatz.") << QStringLiteral("0+23");
    // The single break acts as the space after the full stop and belongs to the first sentence, 4
    // + 1 = 5.
    QTest::newRow("wrapped after a full stop") << QStringLiteral("One.\nTwo.") << QStringLiteral("0+5 5+4");
    // The first break ends the heading's span at 8, and the blank line is a span of its own, 8+1.
    // No full stop is needed for the split.
    QTest::newRow("blank line ends the paragraph") << QStringLiteral("Heading\n\nBody text.") << QStringLiteral("0+8 8+1 9+10");
    // The blank line with its space, tab and break makes the middle span, 8+3.
    QTest::newRow("blank line of spaces ends it") << QStringLiteral("Heading\n \t\nBody.") << QStringLiteral("0+8 8+3 11+5");
    QTest::newRow("blank CR LF line ends it") << QStringLiteral("Heading\r\n\r\nBody.") << QStringLiteral("0+9 9+2 11+5");
    // U+2028 is treated like a single line break, U+2029 in the next row like the end of a
    // paragraph.
    QTest::newRow("line separator inside a paragraph") << QStringLiteral("Der folgende\u2028Absatz.") << QStringLiteral("0+20");
    QTest::newRow("paragraph separator ends it") << QStringLiteral("Heading\u2029Body.") << QStringLiteral("0+8 8+5");
}

void TextBreaksTest::sentences()
{
    QFETCH(QString, text);
    QFETCH(QString, spans);
    const TextSpans result = TextBreaks::sentenceBreaks(text);
    QCOMPARE(format(result), spans);
    verifySpans(result, text);
    // An empty text has no spans, and last() must not be called on an empty list; the covered
    // length is then 0.
    const int covered = result.isEmpty() ? 0 : result.last().start + result.last().length;
    QCOMPARE(covered, text.size());
}

void TextBreaksTest::memberForms_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("sentences") << QStringLiteral("One. Two, three four. Five?");
    QTest::newRow("Latin then katakana") << QStringLiteral("abc\u30C6\u30B9\u30C8 x");
}

// The object starts with another text, so spans kept from before setText() would differ from those
// of the static functions, most clearly in the empty row.
void TextBreaksTest::memberForms()
{
    QFETCH(QString, text);
    TextBreaks breaks(QStringLiteral("something else entirely."));
    breaks.setText(text);
    QCOMPARE(breaks.text(), text);
    QCOMPARE(format(breaks.wordBreaks()), format(TextBreaks::wordBreaks(text)));
    QCOMPARE(format(breaks.sentenceBreaks()), format(TextBreaks::sentenceBreaks(text)));

    // The constructor is a second way to set the text and is checked without a setText() call.
    const TextBreaks constructed(text);
    QCOMPARE(format(constructed.wordBreaks()), format(TextBreaks::wordBreaks(text)));
}

// Plain ASCII takes a path of its own; it must find exactly the words Qt finds, for every
// mix of the characters the word-boundary rules treat specially.
void TextBreaksTest::asciiText_sameWordsAsTheBoundaryFinder()
{
    // Letters, digits, the marks that may join them (colon, comma, full stop, apostrophe,
    // underscore), line breaks of several kinds and some plain separators.
    const QString alphabet = QStringLiteral("aZe09:,;.'_\r\n\v\f \t\"!-@/#x");
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    QRandomGenerator random(20261222);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // 0 to 23 characters: the empty text is included, and short texts put the special
        // characters at the start and end often.
        const int length = int(random.bounded(24));
        for (int i = 0; i < length; ++i) {
            text.append(alphabet.at(int(random.bounded(alphabet.size()))));
        }
        // Added to both sides, so it does not affect the comparison; a failure then shows the
        // text, with control characters readable as percent codes.
        const QString shown = QString::fromLatin1(text.toLatin1().toPercentEncoding()) + QStringLiteral(": ");
        QCOMPARE(shown + format(TextBreaks::wordBreaks(text)), shown + format(finderWords(text)));
    }
    // Longer than the random texts, with the usual combinations: contractions, decimals,
    // abbreviations, grouped digits and a CR LF.
    const QString prose = QStringLiteral("It's 3.14, isn't it? e.g. U.S.A. foo_bar 1,000,000 a:b \"quoted\" end.\r\nNext  line");
    QCOMPARE(format(TextBreaks::wordBreaks(prose)), format(finderWords(prose)));
}

// ASCII text with other characters here and there goes to the boundary finder only around
// them; the words must be those of one finder over the whole text, however the
// characters that extend, join or end words meet the places where the text is cut.
void TextBreaksTest::mixedText_sameWordsAsTheBoundaryFinder()
{
    // The first 15 pieces are ASCII and the loop below relies on that: a new ASCII piece goes
    // before the accented letter and raises the number there. Some pieces, such as the combining
    // accent U+0301 and the joiner U+200D, act on whatever piece happens to precede them.
    const QStringList pieces = {
        QStringLiteral("a"),
        QStringLiteral("Zq"),
        QStringLiteral("09"),
        QStringLiteral(" "),
        QStringLiteral("  "),
        QStringLiteral("\t"),
        QStringLiteral("\n"),
        QStringLiteral("\r\n"),
        QStringLiteral("."),
        QStringLiteral("'"),
        QStringLiteral(","),
        QStringLiteral(":"),
        QStringLiteral("_"),
        QStringLiteral("-"),
        QStringLiteral("\""),
        QStringLiteral("\u00e9"),
        QStringLiteral("\u00a0"),
        QStringLiteral("\u2010"),
        QStringLiteral("\u2019"),
        QStringLiteral("\u201c"),
        QStringLiteral("\u0301"),
        QStringLiteral("\u200d"),
        QStringLiteral("\u00ad"),
        QStringLiteral("\u4e2d"),
        QStringLiteral("\u30ab\u30bf"),
        QStringLiteral("\u0e01\u0e32\u0e23"),
        QStringLiteral("\u0e81\u0eb2"),
        QStringLiteral("\u1780\u17b6"),
        QStringLiteral("\u1019\u103c"),
        QStringLiteral("\u05d0\u05f4"),
        QStringLiteral("\u0434\u0430"),
        QStringLiteral("\U0001F600"),
        QStringLiteral("\U0001F1E9\U0001F1EA"),
        QStringLiteral("\U0001F1EB"),
        QStringLiteral("\u2028"),
        QStringLiteral("\u3000"),
        QStringLiteral("\uff0e"),
    };
    QRandomGenerator random(20261225);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = int(random.bounded(40));
        for (int i = 0; i < length; ++i) {
            // Mostly ASCII, as in the texts this path is for, so that long ASCII stretches occur.
            const qsizetype limit = random.bounded(4) == 0 ? pieces.size() : 15;
            // One draw in four takes from the whole list and can still hit an ASCII piece, so
            // about one piece in seven is not ASCII.
            text.append(pieces.at(random.bounded(limit)));
        }
        // UTF-8 here, as Latin-1 could not hold most of these characters.
        const QString shown = QString::fromLatin1(text.toUtf8().toPercentEncoding()) + QStringLiteral(": ");
        QCOMPARE(shown + format(TextBreaks::wordBreaks(text)), shown + format(finderWords(text)));
    }
    // The run of 100 letters is a long ASCII stretch with other characters on both sides, so the
    // text is cut and joined again around it.
    const QString prose = QStringLiteral("The \u201cquoted\u201d caf\u00e9\u2019s co\u2010operation, ") + QString(100, u'x')
        + QStringLiteral(" na\u0131ve \u0434\u0430 \u4e2d\u6587 end.\r\n\u00a0Next");
    QCOMPARE(format(TextBreaks::wordBreaks(prose)), format(finderWords(prose)));
}

void TextBreaksTest::oddInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");

    // Lone surrogates sit at 0, 3 and 14, NUL at 6 and the other control characters at 8, 9, 11
    // and 12. The letters between them are the words: "ab" at 1, then "c", "d", "e" and "f" at 5,
    // 7, 10 and 13.
    QTest::newRow("lone surrogates and control characters") << oddText() << QStringLiteral("1+2 5+1 7+1 10+1 13+1");
    QTest::newRow("very long word") << longWord() << QStringLiteral("0+200000");
    // No word, but still a sentence: oddInput() demands at least one for every row.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << QString();
}

void TextBreaksTest::oddInput()
{
    QFETCH(QString, text);
    QFETCH(QString, words);
    const TextSpans wordSpans = TextBreaks::wordBreaks(text);
    QCOMPARE(format(wordSpans), words);
    verifySpans(wordSpans, text);
    const TextSpans sentenceSpans = TextBreaks::sentenceBreaks(text);
    verifySpans(sentenceSpans, text);
    // Guards the last() calls below. Every row has a non-empty text, so an empty result would be
    // wrong in itself.
    QVERIFY(!sentenceSpans.isEmpty());
    // The sentences reach the end of the text, even when it ends in half a surrogate pair.
    QCOMPARE(sentenceSpans.last().start + sentenceSpans.last().length, text.size());
}

QTEST_GUILESS_MAIN(TextBreaksTest)

#include "tst_textbreaks.moc"

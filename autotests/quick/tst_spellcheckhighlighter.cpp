// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// SpellcheckHighlighter as QML uses it: created by the engine from the module in the
// build tree, bound to a TextEdit, driven through its properties and invokable methods.

#include "quickfixture.h"
#include "test-config.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>

namespace
{
// A TextEdit wired to a highlighter the way an application does it. With followRequests
// false the edit ignores the highlighter's requests to move its cursor.
const QByteArray boundEdit = R"(
import QtQuick
import org.nuvo.orthel
TextEdit {
    id: edit
    width: 400
    height: 300
    property bool followRequests: true
    property SpellcheckHighlighter highlighter: SpellcheckHighlighter {
        document: edit.textDocument
        cursorPosition: edit.cursorPosition
        selectionStart: edit.selectionStart
        selectionEnd: edit.selectionEnd
        onChangeCursorPosition: (start, end) => { if (edit.followRequests) edit.select(start, end) }
    }
}
)";

// An edit and a highlighter that only shares its document, so tests set the cursor
// properties themselves.
const QByteArray documentOnly = R"(
import QtQuick
import org.nuvo.orthel
TextEdit {
    id: edit
    readOnly: true
    property SpellcheckHighlighter highlighter: SpellcheckHighlighter { document: edit.textDocument }
}
)";

// Here the highlighter is the root object and has no document. Tests reach it through the root
// itself, as highlighter() finds no such property on it.
const QByteArray standalone = R"(
import org.nuvo.orthel
SpellcheckHighlighter {}
)";

// Without @p max the argument is left out of the call, so the method's own default applies. A call
// that fails leaves the result empty, which looks the same as having no suggestions.
QStringList invokeSuggestions(QObject *highlighter, int position, std::optional<int> max = std::nullopt)
{
    QStringList result;
    if (max) {
        QMetaObject::invokeMethod(highlighter, "suggestions", Q_RETURN_ARG(QStringList, result), Q_ARG(int, position), Q_ARG(int, *max));
    } else {
        QMetaObject::invokeMethod(highlighter, "suggestions", Q_RETURN_ARG(QStringList, result), Q_ARG(int, position));
    }
    return result;
}

// Takes the first QTimer found among the highlighter's children, by type alone. A second timer in
// the highlighter would make it uncertain which one the tests look at.
QTimer *rehighlightTimer(QObject *highlighter)
{
    return highlighter->findChild<QTimer *>();
}

// @p misspelled unknown words followed by @p correct known ones.
QString wordsText(int misspelled, int correct)
{
    // A count of zero adds no words and no stray space: wordsText(2, 1) gives "xq xq fine".
    return (QStringList(misspelled, QStringLiteral("xq")) + QStringList(correct, QStringLiteral("fine"))).join(QLatin1Char(' '));
}
}

// Each test builds its QML object through edit() or createFromQml and keeps it in m_edit, from
// which highlighter() and doc() find the rest; both need a root that was created. init() resets
// the storage before, and cleanup() destroys the object after, each test function and each data
// row. Timers and slots are often checked before the event loop runs again, so an added settle()
// can change what a test proves.
class SpellcheckHighlighterTest : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    // The root of the current test: a TextEdit that holds its highlighter, or a highlighter alone.
    // Assigning a new root destroys the one before it.
    std::unique_ptr<QObject> m_edit;

    // A bound edit showing @p text with the cursor at @p cursor, highlighted.
    QObject *edit(const QString &text, int cursor, const QByteArray &qml = boundEdit)
    {
        m_edit = createFromQml(*m_engine, qml);
        if (!m_edit) {
            return nullptr;
        }
        // The text goes in before the cursor, since a TextEdit ignores a cursor position past the
        // end of its text.
        m_edit->setProperty("text", text);
        m_edit->setProperty("cursorPosition", cursor);
        settle();
        return m_edit.get();
    }

    QObject *highlighter() const
    {
        return m_edit->property("highlighter").value<QObject *>();
    }

    QTextDocument *doc() const
    {
        return textDocumentOf(m_edit.get());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The plugin directories are set before the engine exists and before a test creates a
        // highlighter.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/quick")});
        m_engine = new QQmlEngine(this);
    }

    void init()
    {
        resetStorageWithoutLanguageGuessing();
    }

    void cleanup()
    {
        // Runs even when a check ended the test early, so the edit and its highlighter are gone
        // before the next init() resets the storage.
        m_edit.reset();
    }

    // In "hello wrold and more" the word covers the characters 6 to 10, so the cursor positions 6
    // to 11 touch it, both ends included. Position 12 is already the start of "and", and 15 is the
    // end of that word.
    void misspelledFormats_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("atCursor");
        QTest::newRow("cursor on another word") << 15 << false;
        QTest::newRow("cursor inside the word") << 8 << true;
        QTest::newRow("cursor before the first letter") << 6 << true;
        QTest::newRow("cursor after the last letter") << 11 << true;
        QTest::newRow("cursor one past the word") << 12 << false;
    }

    void misspelledFormats()
    {
        QFETCH(int, cursor);
        QFETCH(bool, atCursor);
        QVERIFY(edit(QStringLiteral("hello wrold and more"), cursor));

        // A known word may have no format or one without underline, as the underline is what marks
        // a word as misspelled.
        QVERIFY(!formatRangeAt(doc(), 0) || formatRangeAt(doc(), 0)->format.underlineStyle() == QTextCharFormat::NoUnderline);
        const auto range = formatRangeAt(doc(), 7);
        QVERIFY(range);
        QCOMPARE(range->start, 6);
        QCOMPARE(range->length, 5);
        const QTextCharFormat format = range->format;
        QCOMPARE(format.foreground(), QBrush(Qt::red));
        QCOMPARE(format.underlineStyle(), QTextCharFormat::SingleUnderline);
        QCOMPARE(format.underlineColor(), QColor(Qt::red));
        // The word at the cursor keeps its colour and underline and gets a faint background in
        // addition. Elsewhere no background may be set at all.
        if (atCursor) {
            QColor faint(Qt::red);
            faint.setAlphaF(0.1f);
            QCOMPARE(format.background(), QBrush(faint));
        } else {
            QCOMPARE(format.background().style(), Qt::NoBrush);
        }
    }

    void quotedLineIsGreyAndNotChecked()
    {
        QVERIFY(edit(QStringLiteral("hello\n> wrold quoted\nend"), 0));
        const QTextBlock quoted = doc()->findBlockByNumber(1);
        // Offset 3 of the line is the "r" of "wrold", so the range found there would be the
        // misspelled one if the line were checked.
        const auto range = formatRangeAt(doc(), quoted.position() + 3);
        QVERIFY(range);
        QCOMPARE(range->start, 0);
        // The length of a block counts its separator, so the 14 characters of "> wrold quoted"
        // give 15.
        QCOMPARE(range->length, quoted.length() - 1);
        QCOMPARE(range->format.foreground(), QBrush(QColor(QStringLiteral("#7f8c8d"))));
        QCOMPARE(range->format.underlineStyle(), QTextCharFormat::NoUnderline);
        // One range alone shows that no misspelled format was laid over the grey, and the lack of
        // user data that the line was not checked.
        QCOMPARE(quoted.layout()->formats().size(), 1);
        QVERIFY(!quoted.userData());
    }

    void blankBlocksAreLeftAlone()
    {
        QVERIFY(edit(QStringLiteral("hello wrold\n \t \n\nend"), 0));
        // Block 1 holds white space only and block 2 is empty; neither may get formats or user
        // data.
        for (int number : {1, 2}) {
            const QTextBlock block = doc()->findBlockByNumber(number);
            QVERIFY(block.layout()->formats().isEmpty());
            QVERIFY(!block.userData());
        }
        // The counterpart to the loop: a block with words does carry user data, so its absence
        // above means something.
        QVERIFY(doc()->findBlockByNumber(0).userData());
    }

    void misspelledColorAppliesToBlocksHighlightedLater()
    {
        QVERIFY(edit(QStringLiteral("wrold one\nwrold two"), 0));
        QObject *h = highlighter();
        QSignalSpy changed(h, SIGNAL(misspelledColorChanged()));
        h->setProperty("misspelledColor", QColor(Qt::blue));
        QCOMPARE(changed.size(), 1);
        // Setting the colour it already has is no change and emits nothing.
        h->setProperty("misspelledColor", QColor(Qt::blue));
        QCOMPARE(changed.size(), 1);
        // Nothing is highlighted again by the change itself.
        QCOMPARE(formatRangeAt(doc(), 12)->format.foreground(), QBrush(Qt::red));

        // Moving the cursor leads to a new pass, which takes the new colour to both blocks.
        // Position 12 lies in the second "wrold", as the first line and its separator take 10
        // characters, while cursor 3 puts the first "wrold" under the cursor.
        m_edit->setProperty("cursorPosition", 3);
        settle();
        const QTextCharFormat plain = formatRangeAt(doc(), 12)->format;
        QCOMPARE(plain.foreground(), QBrush(Qt::blue));
        QCOMPARE(plain.underlineColor(), QColor(Qt::blue));
        QColor faint(Qt::blue);
        faint.setAlphaF(0.1f);
        QCOMPARE(formatRangeAt(doc(), 1)->format.background(), QBrush(faint));
    }

    void cursorAndSelectionProperties()
    {
        m_edit = createFromQml(*m_engine, standalone);
        QObject *h = m_edit.get();
        QVERIFY(h);
        // Lets work pending from the creation finish, so that a timer active later was started by
        // the properties set here.
        settle();
        QTimer *timer = rehighlightTimer(h);
        QVERIFY(timer);
        QVERIFY(!timer->isActive());

        QSignalSpy cursorChanged(h, SIGNAL(cursorPositionChanged()));
        QSignalSpy startChanged(h, SIGNAL(selectionStartChanged()));
        QSignalSpy endChanged(h, SIGNAL(selectionEndChanged()));

        h->setProperty("selectionStart", 2);
        h->setProperty("selectionEnd", 4);
        QCOMPARE(startChanged.size(), 1);
        QCOMPARE(endChanged.size(), 1);
        // A changed selection is announced but starts no pass; only the cursor position below
        // does.
        QVERIFY(!timer->isActive());

        // 0 is the value the property starts with, so neither a signal nor a pass may follow.
        h->setProperty("cursorPosition", 0);
        QCOMPARE(cursorChanged.size(), 0);
        QVERIFY(!timer->isActive());

        h->setProperty("cursorPosition", 5);
        QCOMPARE(cursorChanged.size(), 1);
        QVERIFY(timer->isActive());
        // An interval of 0 fires at the next turn of the event loop. The test does not return to
        // the loop before this point, so the timer is still active.
        QCOMPARE(timer->interval(), 0);

        // The same three values again: the counts stay at one each.
        h->setProperty("selectionStart", 2);
        h->setProperty("selectionEnd", 4);
        h->setProperty("cursorPosition", 5);
        QCOMPARE(startChanged.size(), 1);
        QCOMPARE(endChanged.size(), 1);
        QCOMPARE(cursorChanged.size(), 1);
    }

    void suggestionsAreCut_data()
    {
        // An empty optional stands for a call without the argument, which is not the same as -1,
        // the value that asks for the whole list.
        QTest::addColumn<std::optional<int>>("max");
        QTest::addColumn<int>("count");
        QTest::newRow("default of five") << std::optional<int>() << 5;
        QTest::newRow("-1 gives all") << std::optional<int>(-1) << 6;
        QTest::newRow("0 gives none") << std::optional<int>(0) << 0;
        QTest::newRow("more than there are") << std::optional<int>(10) << 6;
    }

    void suggestionsAreCut()
    {
        QFETCH(std::optional<int>, max);
        QFETCH(int, count);
        QVERIFY(edit(QStringLiteral("hello wrold"), 0));
        QObject *h = highlighter();
        const QStringList result = invokeSuggestions(h, 8, max);
        // Position 8 is inside "wrold", for which the test dictionary has six suggestions in this
        // order. The expected result is the first count of them, so the cut must keep the order.
        QCOMPARE(result,
            QStringList({QStringLiteral("world"), QStringLiteral("would"), QStringLiteral("wold"), QStringLiteral("word"), QStringLiteral("worlds"),
                            QStringLiteral("old")})
                .mid(0, count));
        QCOMPARE(h->property("wordUnderMouse").toString(), QStringLiteral("wrold"));
        QVERIFY(h->property("wordIsMisspelled").toBool());
        // The edit's cursor was moved to the queried position.
        QCOMPARE(m_edit->property("cursorPosition").toInt(), 8);
    }

    void suggestionsForACorrectWord()
    {
        QVERIFY(edit(QStringLiteral("hello wrold"), 0));
        QObject *h = highlighter();
        QSignalSpy misspelledChanged(h, SIGNAL(wordIsMisspelledChanged()));
        QVERIFY(invokeSuggestions(h, 2).isEmpty());
        QCOMPARE(h->property("wordUnderMouse").toString(), QStringLiteral("hello"));
        QVERIFY(!h->property("wordIsMisspelled").toBool());
        // suggestionsInsideSelection expects one signal as well, for a misspelled word, so a first
        // query announces its outcome whichever way it turns out.
        QCOMPARE(misspelledChanged.size(), 1);
    }

    void suggestionsInsideSelection()
    {
        QVERIFY(edit(QStringLiteral("hello wrold end"), 0));
        // If the edit followed the request to move the cursor, its selection would be replaced and
        // the query would no longer fall inside it.
        m_edit->setProperty("followRequests", false);
        QMetaObject::invokeMethod(m_edit.get(), "select", Q_ARG(int, 6), Q_ARG(int, 11));
        QObject *h = highlighter();
        QCOMPARE(h->property("selectionStart").toInt(), 6);

        QSignalSpy wordChanged(h, SIGNAL(wordUnderMouseChanged()));
        QSignalSpy misspelledChanged(h, SIGNAL(wordIsMisspelledChanged()));
        // Position 8 lies in the selection from 6 to 11. The list is empty, yet the word and its
        // state are still worked out and announced.
        QVERIFY(invokeSuggestions(h, 8).isEmpty());
        QCOMPARE(wordChanged.size(), 1);
        QCOMPARE(misspelledChanged.size(), 1);
        QCOMPARE(h->property("wordUnderMouse").toString(), QStringLiteral("wrold"));
        QVERIFY(h->property("wordIsMisspelled").toBool());

        // Outside the selection the same word is offered its suggestions.
        QMetaObject::invokeMethod(m_edit.get(), "select", Q_ARG(int, 12), Q_ARG(int, 15));
        // With "end" selected, position 8 is outside, and the default limit cuts the six
        // suggestions to five.
        QCOMPARE(invokeSuggestions(h, 8).size(), 5);
    }

    void suggestionsOnQuotedWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // The opening mark is at 4 and the word runs from 5 to 9, so position 5 is the first
        // letter, right behind the mark, and 7 is in the middle.
        QTest::newRow("apostrophes, inside") << QStringLiteral("say 'wrold' now") << 7;
        QTest::newRow("apostrophes, first letter") << QStringLiteral("say 'wrold' now") << 5;
        QTest::newRow("quotation marks") << QStringLiteral("say \"wrold\" now") << 7;
    }

    void suggestionsOnQuotedWord()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QVERIFY(edit(text, 0));
        QObject *h = highlighter();
        // value(0) gives an empty string for an empty list, so a missing suggestion fails the
        // comparison instead of stopping the program.
        QCOMPARE(invokeSuggestions(h, position).value(0), QStringLiteral("world"));
        QCOMPARE(h->property("wordUnderMouse").toString(), QStringLiteral("wrold"));
    }

    void suggestionsWithoutDocument()
    {
        m_edit = createFromQml(*m_engine, standalone);
        QObject *h = m_edit.get();
        QVERIFY(h);
        QSignalSpy moveRequested(h, SIGNAL(changeCursorPosition(int, int)));
        QSignalSpy wordChanged(h, SIGNAL(wordUnderMouseChanged()));
        QSignalSpy misspelledChanged(h, SIGNAL(wordIsMisspelledChanged()));
        // With no document there is no word to find: the call returns an empty list and neither
        // asks for a cursor move nor touches the word properties.
        QVERIFY(invokeSuggestions(h, 3).isEmpty());
        QCOMPARE(moveRequested.size(), 0);
        QCOMPARE(wordChanged.size(), 0);
        QCOMPARE(misspelledChanged.size(), 0);
    }

    void replaceWordKeepsQuotationMarks()
    {
        QVERIFY(edit(QStringLiteral("he said \"wrold\" loudly"), 0));
        QObject *h = highlighter();
        QCOMPARE(invokeSuggestions(h, 11).value(0), QStringLiteral("world"));
        // No position is given, so the word replaced is the one just queried at position 11. It
        // runs from 9 to 13, and the marks at 8 and 14 must stay.
        QMetaObject::invokeMethod(h, "replaceWord", Q_ARG(QString, QStringLiteral("world")));
        QCOMPARE(m_edit->property("text").toString(), QStringLiteral("he said \"world\" loudly"));
        settle();
        QVERIFY(!hasUnderline(doc()));
    }

    void replaceWordAtPosition()
    {
        QVERIFY(edit(QStringLiteral("'wrold' and wrold"), 0));
        // Position 14 is in the last word, from 12 to 16, and position 3 in the first, from 1 to
        // 5. The cursor was set to 0, so the argument has to decide. Both words have five letters,
        // so no position shifts between the calls.
        QMetaObject::invokeMethod(highlighter(), "replaceWord", Q_ARG(QString, QStringLiteral("world")), Q_ARG(int, 14));
        QCOMPARE(m_edit->property("text").toString(), QStringLiteral("'wrold' and world"));
        QMetaObject::invokeMethod(highlighter(), "replaceWord", Q_ARG(QString, QStringLiteral("world")), Q_ARG(int, 3));
        QCOMPARE(m_edit->property("text").toString(), QStringLiteral("'world' and world"));
    }

    void ignoreWordRemovesEveryUnderline()
    {
        QVERIFY(edit(QStringLiteral("zorp and zorp\nzorp end"), 0));
        QObject *h = highlighter();
        QVERIFY(hasUnderline(doc()));
        bool misspelled = false;
        QMetaObject::invokeMethod(h, "isWordMisspelled", Q_RETURN_ARG(bool, misspelled), Q_ARG(QString, QStringLiteral("zorp")));
        QVERIFY(misspelled);

        QMetaObject::invokeMethod(h, "ignoreWord", Q_ARG(QString, QStringLiteral("zorp")));
        // There is no settle() after the call, so the underlines in both blocks must be gone by
        // the time ignoreWord returns.
        QVERIFY(!hasUnderline(doc()));
        QMetaObject::invokeMethod(h, "isWordMisspelled", Q_RETURN_ARG(bool, misspelled), Q_ARG(QString, QStringLiteral("zorp")));
        QVERIFY(!misspelled);
    }

    void addWordToDictionaryRemovesEveryUnderline()
    {
        QVERIFY(edit(QStringLiteral("qwix end\nand qwix"), 0));
        QVERIFY(hasUnderline(doc()));
        QMetaObject::invokeMethod(highlighter(), "addWordToDictionary", Q_ARG(QString, QStringLiteral("qwix")));
        // As with ignoreWord, both blocks are expected to be clear right after the call, without a
        // turn of the event loop.
        QVERIFY(!hasUnderline(doc()));
    }

    void setActiveEmitsBothSignals()
    {
        QVERIFY(edit(QStringLiteral("hello wrold"), 0));
        QObject *h = highlighter();
        QStringList emitted;
        // The signatures written out choose between the two signals of the same name. Both lead
        // into one list, as two separate spies could not show which signal came first.
        connect(h, SIGNAL(activeChanged()), this, SLOT(recordActive()));
        connect(h, SIGNAL(activeChanged(QString)), this, SLOT(recordActive(QString)));
        m_record = &emitted;

        h->setProperty("active", false);
        // The empty string comes from the signal without argument, which has to precede the one
        // with the description.
        QCOMPARE(emitted, QStringList({QString(), QStringLiteral("As-you-type spell checking disabled.")}));
        QVERIFY(!hasUnderline(doc()));
        // Setting the same state again emits neither signal, so the list keeps its two entries.
        h->setProperty("active", false);
        QCOMPARE(emitted.size(), 2);

        h->setProperty("active", true);
        QCOMPARE(emitted.mid(2), QStringList({QString(), QStringLiteral("As-you-type spell checking enabled.")}));
        QVERIFY(hasUnderline(doc()));
        m_record = nullptr;
    }

    void qmlHandlerReceivesTheDescription()
    {
        m_edit = createFromQml(*m_engine,
            "import org.nuvo.orthel\n"
            "SpellcheckHighlighter {\n"
            "    property var told: []\n"
            "    onActiveChanged: (description) => told = told.concat([String(description)])\n"
            "}\n");
        QVERIFY(m_edit);
        m_edit->setProperty("active", false);
        // Exactly one entry: although two signals named activeChanged are emitted, the handler
        // runs once, for the one that carries the description.
        QCOMPARE(m_edit->property("told").toStringList(), QStringList({QStringLiteral("As-you-type spell checking disabled.")}));
    }

    // The share of misspelled words alone does not switch checking off: 9 of 10 is 90 percent and
    // stays on, while 110 of 120, about 92 percent, goes off. Nor does the number alone: 110 of
    // 300 is about 37 percent and stays on.
    void automaticSwitch_data()
    {
        QTest::addColumn<int>("misspelled");
        QTest::addColumn<int>("correct");
        QTest::addColumn<bool>("staysActive");
        QTest::newRow("nine of ten misspelled") << 9 << 1 << true;
        QTest::newRow("a hundred and ten of a hundred and twenty") << 110 << 10 << false;
        QTest::newRow("a hundred and ten of three hundred") << 110 << 190 << true;
    }

    void automaticSwitch()
    {
        QFETCH(int, misspelled);
        QFETCH(int, correct);
        QFETCH(bool, staysActive);
        QVERIFY(edit(wordsText(misspelled, correct), 0));
        QObject *h = highlighter();
        QSignalSpy described(h, SIGNAL(activeChanged(QString)));
        QSignalSpy activeChanged(h, SIGNAL(activeChanged()));
        // Turning the automatic switch on evaluates the text at once, as the state is compared
        // without waiting.
        h->setProperty("automatic", true);
        QCOMPARE(h->property("active").toBool(), staysActive);
        QCOMPARE(described.size(), staysActive ? 0 : 1);
        QCOMPARE(activeChanged.size(), staysActive ? 0 : 1);
        if (!staysActive) {
            QCOMPARE(described.at(0).at(0).toString(), QStringLiteral("Too many misspelled words. As-you-type spell checking disabled."));
            QTimer *timer = rehighlightTimer(h);
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 100);
            // Calling the slot directly spares the test the 100 ms of the timer.
            QMetaObject::invokeMethod(h, "slotRehighlight");
            QVERIFY(!hasUnderline(doc()));
        }
    }

    // Regression: once switched off, the switch never turned checking back on, as nothing
    // was counted while it was off. Words are counted, unformatted, meanwhile.
    void automaticSwitch_turnsBackOnWhenShareFalls()
    {
        QVERIFY(edit(wordsText(110, 10), 0));
        QObject *h = highlighter();
        QSignalSpy described(h, SIGNAL(activeChanged(QString)));
        QSignalSpy activeChanged(h, SIGNAL(activeChanged()));
        h->setProperty("automatic", true);
        QVERIFY(!h->property("active").toBool());

        // Now one of the 21 words in the first line is unknown, where it was 110 of 120. The
        // quoted line is there to show how such a line looks while checking is off and after it is
        // back.
        m_edit->setProperty("text", QString(wordsText(1, 20) + QStringLiteral("\n> xq xq quoted")));
        QMetaObject::invokeMethod(h, "slotRehighlight");
        // While checking is off no block may have a format, the quoted one included, although the
        // pass has gone over the text.
        for (QTextBlock block = doc()->begin(); block.isValid(); block = block.next()) {
            QVERIFY(block.layout()->formats().isEmpty());
        }
        settle();
        QVERIFY(h->property("active").toBool());
        // Two descriptions in all: the one for switching off at the start and the one for coming
        // back.
        QCOMPARE(described.size(), 2);
        QCOMPARE(described.at(1).at(0).toString(), QStringLiteral("As-you-type spell checking enabled."));
        QCOMPARE(activeChanged.size(), 2);
        QTimer *timer = rehighlightTimer(h);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);
        QMetaObject::invokeMethod(h, "slotRehighlight");
        // Position 0 is the "xq" that wordsText puts first. It is underlined again after the pass,
        // and the quoted line below is grey again.
        QCOMPARE(formatRangeAt(doc(), 0)->format.underlineStyle(), QTextCharFormat::SingleUnderline);
        const QTextBlock quoted = doc()->findBlockByNumber(1);
        QCOMPARE(formatRangeAt(doc(), quoted.position())->format.foreground(), QBrush(QColor(QStringLiteral("#7f8c8d"))));
    }

    // Regression: checking that the application switched off was switched on again by the
    // automatic switch at its next evaluation.
    void automaticSwitch_keepsApplicationsSwitchOff()
    {
        QVERIFY(edit(wordsText(1, 20), 0));
        QObject *h = highlighter();
        h->setProperty("automatic", true);
        // With 1 unknown word among 21 the automatic switch has no reason of its own to keep
        // checking off, so only the application's choice can. The spy is created afterwards and
        // thus hears nothing of this change.
        h->setProperty("active", false);
        QSignalSpy described(h, SIGNAL(activeChanged(QString)));
        // Evaluation and pass are both called directly, and settle() then lets anything they
        // scheduled run. None of it may turn checking on.
        QMetaObject::invokeMethod(h, "slotAutoDetection");
        QMetaObject::invokeMethod(h, "slotRehighlight");
        settle();
        QVERIFY(!h->property("active").toBool());
        QCOMPARE(described.size(), 0);
        QVERIFY(!hasUnderline(doc()));
    }

    void navigationAfterTypingSchedulesCompletePass_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("schedules");
        QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << true;
        // Return counts as leaving the word, like the arrow keys. Control with a letter does too,
        // but with Shift added the key is treated as typing.
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+E types") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("a letter types") << int(Qt::Key_X) << Qt::KeyboardModifiers() << false;
    }

    void navigationAfterTypingSchedulesCompletePass()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, schedules);
        // This edit is read-only and its cursor is not bound to the highlighter, so a key neither
        // changes the text nor reports a new cursor position. A running timer can then only come
        // from the key itself.
        QVERIFY(edit(QStringLiteral("hello wrold"), 0, documentOnly));
        QTimer *timer = rehighlightTimer(highlighter());
        QVERIFY(!timer->isActive());

        // Navigating without having typed schedules nothing.
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(m_edit.get(), &left);
        QVERIFY(!timer->isActive());

        // The typed letter is what makes the next navigation key count. sendEvent delivers at
        // once, so the timer can be checked without running the event loop.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(m_edit.get(), &typed);
        QKeyEvent pressed(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(m_edit.get(), &pressed);
        QCOMPARE(timer->isActive(), schedules);
        if (schedules) {
            // A key waits half a second before the complete pass, while the mouse press in the
            // next test asks for it with no delay.
            QCOMPARE(timer->interval(), 500);
        }
    }

    void mousePressAfterTypingSchedulesCompletePass()
    {
        QVERIFY(edit(QStringLiteral("hello wrold"), 0, documentOnly));
        QTimer *timer = rehighlightTimer(highlighter());
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(m_edit.get(), &typed);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_edit.get(), &press);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 0);
    }

    void textEditGoneWhileHighlighterLives()
    {
        // This highlighter is a root of its own, outside m_edit, so it survives when the edit is
        // destroyed below.
        std::unique_ptr<QObject> h = createFromQml(*m_engine, standalone);
        QVERIFY(edit(QStringLiteral("hello wrold"), 0, documentOnly));
        h->setProperty("document", m_edit->property("textDocument"));
        QVERIFY(h->property("document").value<QObject *>());
        settle();

        m_edit.reset();
        // The property must read as null once the edit has taken its document along, not keep
        // pointing at the destroyed object.
        QVERIFY(!h->property("document").value<QObject *>());
        QVERIFY(invokeSuggestions(h.get(), 3).isEmpty());
        // From here on the calls have no result to compare; the test passes if the highlighter
        // gets through them without a document.
        QMetaObject::invokeMethod(h.get(), "replaceWord", Q_ARG(QString, QStringLiteral("world")));
        h->setProperty("cursorPosition", 4);
        settle();
        // The session word list outlives the document; a word no other test uses.
        QMetaObject::invokeMethod(h.get(), "ignoreWord", Q_ARG(QString, QStringLiteral("blorf")));
    }

    void documentSetToNullDetaches()
    {
        QVERIFY(edit(QStringLiteral("hello wrold"), 0));
        QObject *h = highlighter();
        QVERIFY(hasUnderline(doc()));
        QSignalSpy documentChanged(h, SIGNAL(documentChanged()));
        // The null pointer is wrapped with its own type so that the variant matches the type of
        // the property.
        h->setProperty("document", QVariant::fromValue<QQuickTextDocument *>(nullptr));
        QCOMPARE(documentChanged.size(), 1);
        // Detaching also takes away the formats already set, before the event loop runs again.
        QVERIFY(!hasUnderline(doc()));

        // The edit lives on with new misspelled text, which the detached highlighter must neither
        // mark nor answer queries about.
        m_edit->setProperty("text", QStringLiteral("wrold again"));
        settle();
        QVERIFY(!hasUnderline(doc()));
        QVERIFY(invokeSuggestions(h, 2).isEmpty());
    }

public Q_SLOTS:
    // The two overloads match the two activeChanged signals. This one adds an empty string, which
    // keeps the place of the signal without argument in the recorded order.
    void recordActive()
    {
        if (m_record) {
            m_record->append(QString());
        }
    }

    void recordActive(const QString &description)
    {
        if (m_record) {
            m_record->append(description);
        }
    }

private:
    // Null until setActiveEmitsBothSignals points it at its own local list; while it is null,
    // recordActive drops what it receives.
    QStringList *m_record = nullptr;
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
QTEST_MAIN(SpellcheckHighlighterTest)

#include "tst_spellcheckhighlighter.moc"

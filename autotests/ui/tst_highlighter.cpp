// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "highlighter.h"
#include "languagecache.h"
#include "loader.h"
#include "sentencetokenizer.h"
#include "speller.h"

#include "highlighting.h"
#include "personalwords.h"
#include "highlighting/highlightertables.h"
#include "widgetsubject.h"
#include "test-config.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>
#include <utility>

using namespace Orthel;
using namespace Highlighting;

namespace
{
// The argument of activeChanged() is compared with these texts to the letter. The third one tells
// an automatic switch-off from a call of setActive(false).
const QString enabledText = QStringLiteral("As-you-type spell checking enabled.");
const QString disabledText = QStringLiteral("As-you-type spell checking disabled.");
const QString tooManyText = QStringLiteral("Too many misspelled words. As-you-type spell checking disabled.");

// The highlighter's cache of @p block; the test compiles the class in, so the object the
// library attached is reached by a static cast.
LanguageCache *cacheOf(const QTextBlock &block)
{
    // Null for a block without user data, such as a blank paragraph; the cast keeps the null. Look
    // at the cache only after a pass has gone over the block.
    return static_cast<LanguageCache *>(block.userData());
}

// One paragraph of @p misspelled unknown words followed by @p correct known ones.
QString wordsText(int misspelled, int correct)
{
    // wordsText(1, 2) gives "wrold hello hello.". The single full stop at the end makes the whole
    // paragraph one sentence, and so one cache entry.
    QStringList words;
    for (int i = 0; i < misspelled; ++i) {
        words << QStringLiteral("wrold");
    }
    for (int i = 0; i < correct; ++i) {
        words << QStringLiteral("hello");
    }
    return words.join(QLatin1Char(' ')) + QLatin1Char('.');
}

// Sends only the press, and without a text, so a letter key inserts nothing into the editor. What
// the tests see is the highlighter's reaction to the key alone.
void sendKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &press);
}

}

// Drives a Highlighter on real text editors. A typical test fills an editor, attaches a
// highlighter, lets settle() finish the pending pass, changes one thing and then looks at the
// underlines, the rehighlight timer or activeChanged(). Underlines are written as range(start,
// length) within the paragraph, with the paragraph's number in front when the whole document is
// asked. Several tests overwrite a paragraph's LanguageCache entry, which separates the choice of
// a language from the checking in it.
class HighlighterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/highlighter")});
        QVERIFY(Loader::openLoader());
        // The tests build on exactly these two: en_GB as the configured language, de_DE as the
        // other one, and xx_XX as a code without a dictionary.
        QCOMPARE(Loader::openLoader()->languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_GB")}));
    }

    // Runs before each test function and each data row, so a new highlighter starts in en_GB.
    void init()
    {
        resetConfiguration(QStringLiteral("en_GB"));
    }

    void formats_underlineExactlyMisspelledWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one misspelled word") << QStringLiteral("Hello wrold.") << QStringList{range(6, 5)};
        QTest::newRow("correct words stay unformatted") << QStringLiteral("Thsi is a fine sentense.") << QStringList{range(0, 4), range(15, 8)};
        // The first sentence and its space take 13 characters and "The cat sat on the " 19 more,
        // so the word starts at 32 in the paragraph, though at 19 in its sentence.
        QTest::newRow("positions relative to the paragraph in a later sentence")
            << QStringLiteral("Hello world. The cat sat on the mta.") << QStringList{range(32, 3)};
        QTest::newRow("words in capitals are checked") << QStringLiteral("Hello WROLD.") << QStringList{range(6, 5)};
        QTest::newRow("correct text") << QStringLiteral("Hello world.") << QStringList();
        // "Orthel" at 0 must stay unmarked; only the word after it, at 7, is underlined.
        QTest::newRow("a word of the ignore list") << QStringLiteral("Orthel wrold.") << QStringList{range(7, 5)};
    }

    // Every row runs on both editor classes, as the highlighter accepts either and must mark the
    // same ranges in both.
    void formats_underlineExactlyMisspelledWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QTextEdit richEdit;
        richEdit.setPlainText(text);
        Highlighter richHighlighter(&richEdit);
        settle(richHighlighter);
        QCOMPARE(underlined(richEdit.document()->firstBlock()), expected);

        QPlainTextEdit plainEdit;
        plainEdit.setPlainText(text);
        Highlighter plainHighlighter(&plainEdit);
        settle(plainHighlighter);
        QCOMPARE(underlined(plainEdit.document()->firstBlock()), expected);
    }

    // A change of the user's words, here or in another application, highlights again.
    void personalWords_changeHighlightsAgain()
    {
        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello orthelwrold."));
        Highlighter highlighter(&edit);
        settle(highlighter);
        QCOMPARE(underlined(edit.document()->firstBlock()), QStringList{range(6, 11)});
        // The backend accepts the word from now on, and nothing tells the highlighter...
        Speller speller(QStringLiteral("en_GB"));
        QVERIFY(speller.addToSession(QStringLiteral("orthelwrold")));
        // Gives a notification that might be queued the chance to arrive before the underline is
        // found unchanged.
        QCoreApplication::processEvents();
        QCOMPARE(underlined(edit.document()->firstBlock()), QStringList{range(6, 11)});
        // ... until the user's words change.
        PersonalWords words;
        // A different word from the one in the text. If the underline disappears, the whole text
        // was checked again and the backend asked anew.
        QVERIFY(words.addWord(QStringLiteral("en_GB"), QStringLiteral("orthelother")));
        // The news of the changed words may need the event loop, so the test waits for the timer
        // to start before it lets the pass finish.
        QTRY_VERIFY(rehighlightTimer(highlighter)->isActive());
        settle(highlighter);
        QCOMPARE(underlined(edit.document()->firstBlock()), QStringList());
    }

    void formats_colour_data()
    {
        QTest::addColumn<QColor>("given");
        QTest::addColumn<QColor>("expected");
        // A default-constructed QColor is invalid, and the highlighter falls back to red for it.
        QTest::newRow("invalid colour: red") << QColor() << QColor(Qt::red);
        QTest::newRow("chosen colour") << QColor(Qt::blue) << QColor(Qt::blue);
    }

    void formats_colour()
    {
        QFETCH(QColor, given);
        QFETCH(QColor, expected);
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello wrold."));
        Highlighter highlighter(&edit, given);
        settle(highlighter);
        const QList<QTextLayout::FormatRange> formats = edit.document()->firstBlock().layout()->formats();
        // One misspelled word gives one format range; the correct word has none.
        QCOMPARE(formats.size(), 1);
        QCOMPARE(formats.first().format.underlineColor(), expected);
    }

    void blankParagraphs_getNoFormatsAndNoCache()
    {
        QTextEdit edit;
        // Four paragraphs: text, white space only, empty, and text again. The numbers 0 and 3 in
        // the expected underlines are those of the outer two.
        edit.setPlainText(QStringLiteral("Hello wrold.\n \t \n\nHello wrold."));
        Highlighter highlighter(&edit);
        settle(highlighter);
        QCOMPARE(underlined(edit.document()), (QStringList{QStringLiteral("0:") + range(6, 5), QStringLiteral("3:") + range(6, 5)}));
        for (int blank : {1, 2}) {
            const QTextBlock block = edit.document()->findBlockByNumber(blank);
            QVERIFY(block.layout()->formats().isEmpty());
            QVERIFY(!block.userData());
        }
        // Shows that a paragraph with text does have a cache, without which the null checks in the
        // loop would prove little.
        QVERIFY(cacheOf(edit.document()->firstBlock()));
    }

    // The cache says German for an English sentence: the speller follows the cache, so the
    // filter was not asked again.
    void unchangedParagraph_takesLanguagesFromCache()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello world."));
        Highlighter highlighter(&edit);
        settle(highlighter);
        const QTextBlock block = edit.document()->firstBlock();
        // A sentence is looked up by its start and length, here 12 with the full stop. An empty
        // optional means that nothing is stored, which differs from a stored empty language, the
        // mark of a sentence without a dictionary.
        QCOMPARE(cacheOf(block)->lookup(0, 12), std::optional<QString>(QStringLiteral("en_GB")));
        QVERIFY(underlined(block).isEmpty());

        cacheOf(block)->store(0, 12, QStringLiteral("de_DE"));
        highlighter.rehighlightBlock(block);
        // Both words are unknown in German, so both are marked, although the text has not changed
        // and is correct English.
        QCOMPARE(underlined(block), (QStringList{range(0, 5), range(6, 5)}));
        // The current language moves along with the sentence that was checked last.
        QCOMPARE(highlighter.currentLanguage(), QStringLiteral("de_DE"));
    }

    void autoDetectionDisabled_checksInCurrentLanguageWithoutEntries()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hallo Welt."));
        Highlighter highlighter(&edit);
        // Set before the first pass is settled, so that no language is detected and stored for the
        // sentence.
        highlighter.setAutoDetectLanguageDisabled(true);
        settle(highlighter);
        const QTextBlock block = edit.document()->firstBlock();
        QCOMPARE(underlined(block), (QStringList{range(0, 5), range(6, 4)}));
        QVERIFY(cacheOf(block));
        // The cache object exists, but holds no entry for the 11 characters of the sentence, since
        // nothing was detected.
        QVERIFY(!cacheOf(block)->lookup(0, 11));
        QCOMPARE(highlighter.currentLanguage(), QStringLiteral("en_GB"));
    }

    // 100 misspelled words would switch checking off if they were counted.
    void sentenceWithoutDictionary_neitherUnderlinedNorCounted_data()
    {
        QTest::addColumn<QString>("cachedLanguage");
        QTest::addColumn<bool>("switchedOff");
        QTest::newRow("without dictionary") << QString() << false;
        QTest::newRow("with dictionary") << QStringLiteral("en_GB") << true;
    }

    // With the first paragraph counted, 100 of 110 words are misspelled, about 90.9 %, which is
    // enough to switch off. Without it, none of the remaining 10 is.
    void sentenceWithoutDictionary_neitherUnderlinedNorCounted()
    {
        QFETCH(QString, cachedLanguage);
        QFETCH(bool, switchedOff);
        const QString misspelled = wordsText(100, 0);
        QTextEdit edit;
        edit.setPlainText(misspelled + QLatin1Char('\n') + wordsText(0, 10));
        Highlighter highlighter(&edit);
        settle(highlighter);
        const QTextBlock block = edit.document()->firstBlock();
        // Makes sure that the pass stored the sentence under this very start and length. Otherwise
        // the store() below would add an entry that no pass looks up.
        QVERIFY(cacheOf(block)->lookup(0, int(misspelled.size())));
        cacheOf(block)->store(0, int(misspelled.size()), cachedLanguage);
        // Runs the pass at once, so the words are counted anew with the changed cache before
        // setAutomatic() judges them.
        highlighter.slotRehighlight();
        QCOMPARE(underlined(block).isEmpty(), cachedLanguage.isEmpty());

        QSignalSpy spy(&highlighter, &Highlighter::activeChanged);
        highlighter.setAutomatic(true);
        QCOMPARE(spy.count(), switchedOff ? 1 : 0);
        QCOMPARE(highlighter.isActive(), !switchedOff);
    }

    void setActive_removesUnderlinesAndEmitsOnce()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello wrold.\nThe mta sat."));
        Highlighter highlighter(&edit);
        settle(highlighter);
        const QStringList underlines{QStringLiteral("0:") + range(6, 5), QStringLiteral("1:") + range(4, 3)};
        QCOMPARE(underlined(edit.document()), underlines);

        QSignalSpy spy(&highlighter, &Highlighter::activeChanged);
        // The underlines go within the call: no settle() is needed here, nor when checking is
        // switched on again below.
        highlighter.setActive(false);
        QVERIFY(!highlighter.isActive());
        QVERIFY(underlined(edit.document()).isEmpty());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), disabledText);
        highlighter.setActive(false);
        // Asking for the state that already holds emits nothing.
        QCOMPARE(spy.count(), 1);

        highlighter.setActive(true);
        QCOMPARE(underlined(edit.document()), underlines);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), enabledText);
    }

    // Two conditions must both be met: at least 100 misspelled words, and a share of more than 90
    // %. 100 of 111 is 90.09 %, 100 of 112 is 89.3 %. 99 of 99 meets the share but not the number.
    void automaticSwitch_thresholds_data()
    {
        QTest::addColumn<int>("misspelled");
        QTest::addColumn<int>("correct");
        QTest::addColumn<bool>("switchedOff");
        QTest::newRow("nine of ten misspelled: fewer than 100") << 9 << 1 << false;
        QTest::newRow("nine words: too few to judge") << 9 << 0 << false;
        QTest::newRow("99 of 99: fewer than 100") << 99 << 0 << false;
        QTest::newRow("100 of 111: over 90 %") << 100 << 11 << true;
        QTest::newRow("100 of 112: under 90 %") << 100 << 12 << false;
    }

    void automaticSwitch_thresholds()
    {
        QFETCH(int, misspelled);
        QFETCH(int, correct);
        QFETCH(bool, switchedOff);
        QTextEdit edit;
        edit.setPlainText(wordsText(misspelled, correct));
        Highlighter highlighter(&edit);
        // Keeps the check in en_GB, so that the counts do not depend on what a language filter
        // makes of a text of repeated words.
        highlighter.setAutoDetectLanguageDisabled(true);
        settle(highlighter);
        QSignalSpy spy(&highlighter, &Highlighter::activeChanged);
        // Turning the automatic switch on judges the words already counted, without waiting for a
        // key.
        highlighter.setAutomatic(true);
        QCOMPARE(highlighter.isActive(), !switchedOff);
        QCOMPARE(spy.count(), switchedOff ? 1 : 0);
        if (!switchedOff) {
            return;
        }
        QCOMPARE(spy.at(0).at(0).toString(), tooManyText);
        QVERIFY(rehighlightTimer(highlighter)->isActive());
        // Unlike setActive(false), the automatic switch leaves the underlines to a pass 100 ms
        // later. The interval tells this pass from those started by keys, which wait 500 ms.
        QCOMPARE(rehighlightTimer(highlighter)->interval(), 100);
        settle(highlighter);
        QVERIFY(underlined(edit.document()).isEmpty());
        // The pass that clears the underlines does not announce the change a second time.
        QCOMPARE(spy.count(), 1);
    }

    void automaticSwitch_evaluatedAfterSpaceAndReturn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("evaluated");
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("a letter") << int(Qt::Key_X) << false;
    }

    void automaticSwitch_evaluatedAfterSpaceAndReturn()
    {
        QFETCH(int, key);
        QFETCH(bool, evaluated);
        QTextEdit edit;
        Highlighter highlighter(&edit);
        highlighter.setAutoDetectLanguageDisabled(true);
        highlighter.setAutomatic(true);
        settle(highlighter);
        // The text arrives after setAutomatic(), and highlighting it does not switch anything off
        // by itself. Only the key below brings the decision.
        edit.setPlainText(wordsText(100, 0));
        QVERIFY(highlighter.isActive());
        sendKey(&edit, key, Qt::NoModifier);
        // Lets an evaluation queued by the key run, and for the letter shows that none follows.
        QCoreApplication::processEvents();
        QCOMPARE(highlighter.isActive(), !evaluated);
    }

    // A language without a dictionary is refused but not ignored: the old name stays, while the
    // highlighter neither underlines nor follows typing until a served language is set.
    void setCurrentLanguage_withoutDictionary_keepsLanguageAndTurnsInert()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello wrold."));
        Highlighter highlighter(&edit);
        settle(highlighter);
        highlighter.setCurrentLanguage(QStringLiteral("xx_XX"));
        QVERIFY(!highlighter.spellCheckerFound());
        QCOMPARE(highlighter.currentLanguage(), QStringLiteral("en_GB"));
        highlighter.rehighlight();
        QVERIFY(underlined(edit.document()).isEmpty());
        sendKey(&edit, Qt::Key_X, Qt::NoModifier);
        QVERIFY(!highlighter.intraWordEditing());

        highlighter.setCurrentLanguage(QStringLiteral("de_DE"));
        QVERIFY(highlighter.spellCheckerFound());
        // Read before settle(), because a pass moves the current language to that of the sentence
        // it checks.
        QCOMPARE(highlighter.currentLanguage(), QStringLiteral("de_DE"));
        settle(highlighter);
        // One underline and not two: the sentence is still checked as English. In German "Hello"
        // would be marked as well.
        QCOMPARE(underlined(edit.document()).size(), 1);
    }

    // Typing sets the intra-word flag. A key that leaves the word clears it and schedules a pass,
    // but only if the flag was set, as the two rows for Left without modifiers show.
    void keys_leavingTheWordSchedulesCompletePass_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("typedBefore");
        QTest::addColumn<bool>("typingAfter");
        QTest::addColumn<bool>("passScheduled");
        const int none = Qt::NoModifier;
        const int control = Qt::ControlModifier;
        QTest::newRow("a letter is typing") << int(Qt::Key_X) << none << false << true << false;
        QTest::newRow("Left after typing") << int(Qt::Key_Left) << none << true << false << true;
        QTest::newRow("Left without typing") << int(Qt::Key_Left) << none << false << false << false;
        QTest::newRow("Page Down after typing") << int(Qt::Key_PageDown) << none << true << false << true;
        QTest::newRow("Return after typing") << int(Qt::Key_Return) << none << true << false << true;
        QTest::newRow("Ctrl+A is navigation") << int(Qt::Key_A) << control << true << false << true;
        QTest::newRow("Ctrl+E is navigation") << int(Qt::Key_E) << control << true << false << true;
        // Ctrl+A and Ctrl+E count as navigation only with Ctrl alone; with Shift added the same
        // key is typing.
        QTest::newRow("Ctrl+Shift+A is typing") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << true << true << false;
        QTest::newRow("Ctrl+X is typing") << int(Qt::Key_X) << control << false << true << false;
        QTest::newRow("Shift+A is typing") << int(Qt::Key_A) << int(Qt::ShiftModifier) << true << true << false;
    }

    void keys_leavingTheWordSchedulesCompletePass()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, typedBefore);
        QFETCH(bool, typingAfter);
        QFETCH(bool, passScheduled);
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello world."));
        Highlighter highlighter(&edit);
        settle(highlighter);
        // Sets the flag directly instead of sending a letter first, so that the timer can have
        // been started only by the key under test.
        highlighter.setIntraWordEditing(typedBefore);
        sendKey(&edit, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(highlighter.intraWordEditing(), typingAfter);
        QCOMPARE(rehighlightTimer(highlighter)->isActive(), passScheduled);
        if (passScheduled) {
            QCOMPARE(rehighlightTimer(highlighter)->interval(), 500);
        }
    }

    void keys_pushBackRunningPass()
    {
        QTextEdit edit;
        Highlighter highlighter(&edit);
        settle(highlighter);
        // Setting the language again, even the same one, asks for a pass without delay.
        highlighter.setCurrentLanguage(QStringLiteral("en_GB"));
        QCOMPARE(rehighlightTimer(highlighter)->interval(), 0);
        // Nothing was typed, and on an idle highlighter this key would schedule nothing. Here it
        // puts the pass already under way back to 500 ms.
        sendKey(&edit, Qt::Key_Left, Qt::NoModifier);
        QVERIFY(rehighlightTimer(highlighter)->isActive());
        QCOMPARE(rehighlightTimer(highlighter)->interval(), 500);
    }

    void mousePressInViewport_afterTypingSchedulesPassAtOnce()
    {
        QTextEdit edit;
        Highlighter highlighter(&edit);
        settle(highlighter);
        highlighter.setIntraWordEditing(true);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // A text edit gets its mouse events through the viewport, so the press is sent there and
        // not to the editor itself.
        QCoreApplication::sendEvent(edit.viewport(), &press);
        QVERIFY(!highlighter.intraWordEditing());
        QVERIFY(rehighlightTimer(highlighter)->isActive());
        // A click leaves the word for good, so the pass starts without the delay that keys get.
        QCOMPARE(rehighlightTimer(highlighter)->interval(), 0);
    }

    void suggestionsForWord_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("expected");
        // The backend's twelve suggestions in its own order. A limit cuts the list from the end,
        // zero leaves nothing, and a negative number means no limit.
        const QStringList all = QStringLiteral("world would wold word worlds wield weld wild mold bold gold told").split(QLatin1Char(' '));
        QTest::newRow("three") << 3 << all.mid(0, 3);
        QTest::newRow("none") << 0 << QStringList();
        QTest::newRow("negative: all") << -1 << all;
        QTest::newRow("more than there are") << 20 << all;
    }

    void suggestionsForWord()
    {
        QFETCH(int, max);
        QFETCH(QStringList, expected);
        QTextEdit edit;
        Highlighter highlighter(&edit);
        // Without a cursor the current language answers, so neither text nor a finished pass is
        // needed.
        QCOMPARE(highlighter.suggestionsForWord(QStringLiteral("wrold"), max), expected);
    }

    void suggestionsForWord_inCachedLanguageOfSentence()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello wrold.\n\nwrold"));
        Highlighter highlighter(&edit);
        highlighter.setAutoDetectLanguageDisabled(true);
        settle(highlighter);
        // A blank paragraph has no cache, so the current language, en_GB, answers.
        QTextCursor blank(edit.document()->findBlockByNumber(1));
        QCOMPARE(highlighter.suggestionsForWord(QStringLiteral("wrold"), blank, 1), QStringList{QStringLiteral("world")});

        cacheOf(edit.document()->firstBlock())->store(0, 12, QStringLiteral("de_DE"));
        QTextCursor inSentence(edit.document());
        // Position 8 is inside "wrold", in the sentence whose entry now says German.
        inSentence.setPosition(8);
        QCOMPARE(highlighter.suggestionsForWord(QStringLiteral("wrold"), inSentence, -1), QStringList{QStringLiteral("Welt")});
        // Asking for suggestions is not free of side effects: it makes the sentence's language the
        // current one.
        QCOMPARE(highlighter.currentLanguage(), QStringLiteral("de_DE"));
    }

    // Typing in one paragraph forgets its sentences from the typing position on; the
    // other paragraphs keep theirs.
    void contentsChange_forgetsOnlyTheChangedParagraph()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello world. The cat sat.\nHello world. The cat sat.\nHello world."));
        Highlighter highlighter(&edit);
        settle(highlighter);
        const QTextDocument *document = edit.document();
        for (int number = 0; number < 2; ++number) {
            // 13 is "Hello world." with the space after it; a sentence's length includes the white
            // space that follows.
            QVERIFY(cacheOf(document->findBlockByNumber(number))->lookup(0, 13));
        }
        QTextCursor cursor(document->findBlockByNumber(1));
        // Two characters into the second sentence, which starts at 13. The insertion makes it
        // "Thxe cat sat." and so 13 characters long instead of 12.
        cursor.setPosition(cursor.position() + 15);
        cursor.insertText(QStringLiteral("x"));
        const LanguageCache *changed = cacheOf(document->findBlockByNumber(1));
        QVERIFY(changed->lookup(0, 13));
        // The entry under the old length is gone, and the next line finds the new one: the
        // paragraph is highlighted again within the insertion, without settle().
        QVERIFY(!changed->lookup(13, 12));
        QVERIFY(changed->lookup(13, 13));
        QVERIFY(cacheOf(document->findBlockByNumber(0))->lookup(13, 12));
        // The length is 12 here, as no space follows the last sentence of the paragraph.
        QVERIFY(cacheOf(document->findBlockByNumber(2))->lookup(0, 12));
    }

    void regressions_data()
    {
        // The cases are kept in a table of their own. The same table must go to addRows() here and
        // to run() in the test, so that the row names belong to the cases that are run.
        Tables::addRows(Tables::regressions());
    }

    void regressions()
    {
        // A new fixture for each row, so that no editor or highlighter state passes from one case
        // to the next.
        WidgetFixture fixture;
        Tables::run(Tables::regressions(), fixture);
    }

    void asYouType_data()
    {
        Tables::addRows(Tables::asYouType());
    }

    void asYouType()
    {
        WidgetFixture fixture;
        Tables::run(Tables::asYouType(), fixture);
    }
};

// Editors are widgets and need the QApplication this macro creates. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(HighlighterTest)
#include "tst_highlighter.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_HIGHLIGHTERTABLES_H
#define ORTHEL_TEST_HIGHLIGHTERTABLES_H

#include "abstracttokenizer.h"
#include "dictionaryloads.h"
#include "languagecache.h"
#include "personalwords.h"
#include "loader.h"
#include "sentencetokenizer.h"
#include "settingsimpl.h"
#include "speller.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <memory>
#include <vector>

// The faults fixed in one as-you-type highlighter, as a table that the tests of the widget
// highlighter and of the QtQuick highlighter both run, so that a fault fixed on one side is
// checked on the other. The dictionaries are those of the widget highlighter's tests: en_GB
// with "Hello hello world ... The the cat sat on mat", de_DE with "Hallo Welt ...".
namespace Tables
{
// A highlighter that records the block numbers Qt asks it to highlight.
template<typename Highlighter>
class RecordingHighlighter : public Highlighter
{
public:
    using Highlighter::Highlighter;
    QList<int> highlighted;

protected:
    void highlightBlock(const QString &text) override
    {
        highlighted << this->currentBlock().blockNumber();
        Highlighter::highlightBlock(text);
    }
};

// One highlighter on a document, as its test drives it.
class Subject
{
public:
    virtual ~Subject() = default;

    virtual QSyntaxHighlighter *highlighter() = 0;
    virtual QTextDocument *document() = 0;
    /// Runs what the highlighter scheduled, at once instead of after its delays.
    virtual void settle() = 0;
    virtual void setText(const QString &text) = 0;
    /// Places the caret the highlighter sees, selecting from @p anchor to @p position.
    virtual void setCaret(int anchor, int position) = 0;
    /// The caret as the highlighter sees it.
    virtual QTextCursor caret() = 0;
    /// The ranges formatted as misspelled, as "block:start+length".
    virtual QStringList underlined() = 0;
    /// The block numbers highlighted since the last call, in order.
    virtual QList<int> takeHighlighted() = 0;
    /// Types @p text at the caret with real key events.
    virtual void typeText(const QString &text) = 0;
    virtual void pressKey(Qt::Key key) = 0;
    /// A click with the left button at the top left corner of the text.
    virtual void click() = 0;

    virtual bool spellCheckerFound() = 0;
    virtual QString currentLanguage() = 0;
    virtual bool isActive() = 0;
    virtual void setActive(bool active) = 0;
    virtual void setAutomatic(bool automatic) = 0;
    virtual void setAutoDetectLanguageDisabled(bool disabled) = 0;
    virtual void setCurrentLanguage(const QString &language) = 0;
    virtual void slotAutoDetection() = 0;
    virtual void slotRehighlight() = 0;
};

// What a test of one highlighter gives the table.
class Fixture
{
public:
    virtual ~Fixture() = default;
    /// Empties the stored configuration except its default language.
    virtual void resetConfiguration(const QString &defaultLanguage) = 0;
    /// A highlighter on @p text, created after the configuration was set.
    virtual std::unique_ptr<Subject> open(const QString &text) = 0;
};

inline QString at(int block, int start, int length)
{
    return QStringLiteral("%1:%2+%3").arg(block).arg(start).arg(length);
}

// One paragraph of @p misspelled unknown words followed by @p correct known ones.
inline QString wordsText(int misspelled, int correct)
{
    return (QStringList(misspelled, QStringLiteral("wrold")) + QStringList(correct, QStringLiteral("hello"))).join(QLatin1Char(' ')) + QLatin1Char('.');
}

// The highlighter's cache of @p block; the tests build the class in, so a static cast reaches it.
inline Orthel::LanguageCache *cacheOf(const QTextBlock &block)
{
    return static_cast<Orthel::LanguageCache *>(block.userData());
}

const QString enabledText = QStringLiteral("As-you-type spell checking enabled.");

// Checking that the application switched off was switched on again by the automatic
// switch at its next evaluation.
inline void keepsApplicationsSwitchOff(Fixture &fixture, bool)
{
    const auto subject = fixture.open(wordsText(0, 20));
    subject->setAutomatic(true);
    subject->settle();
    subject->setActive(false);
    QSignalSpy described(subject->highlighter(), SIGNAL(activeChanged(QString)));
    subject->slotAutoDetection();
    subject->slotRehighlight();
    subject->settle();
    QVERIFY(!subject->isActive());
    QCOMPARE(described.size(), 0);
    QVERIFY(subject->underlined().isEmpty());
}

// Once switched off, the switch never turned checking back on, as nothing was counted
// while it was off. Words are counted, unformatted, meanwhile.
inline void switchTurnsBackOnWhenShareFalls(Fixture &fixture, bool)
{
    const auto subject = fixture.open(wordsText(100, 11));
    subject->setAutoDetectLanguageDisabled(true);
    subject->settle();
    QSignalSpy described(subject->highlighter(), SIGNAL(activeChanged(QString)));
    subject->setAutomatic(true);
    subject->settle();
    QVERIFY(!subject->isActive());

    subject->setText(wordsText(1, 20));
    subject->slotRehighlight();
    subject->settle();
    QVERIFY(subject->isActive());
    QCOMPARE(described.size(), 2);
    QCOMPARE(described.at(1).at(0).toString(), enabledText);
    QCOMPARE(subject->underlined(), QStringList{at(0, 0, 5)});
}

// A highlighter built without a dictionary kept thresholds of 0, so the switch found any
// text too badly spelled, and a later dictionary checked only the block of the caret.
inline void dictionaryFoundLaterUsesThresholdsAndChecksWholeDocument(Fixture &fixture, bool)
{
    fixture.resetConfiguration(QStringLiteral("fr_FR"));
    const auto subject = fixture.open(QStringLiteral("Hello wrold.\nThe mta sat.\n") + wordsText(0, 10));
    subject->settle();
    QVERIFY(!subject->spellCheckerFound());
    QVERIFY(subject->underlined().isEmpty());

    subject->setCurrentLanguage(QStringLiteral("en_GB"));
    QVERIFY(subject->spellCheckerFound());
    subject->settle();
    QCOMPARE(subject->underlined(), (QStringList{at(0, 6, 5), at(1, 4, 3)}));
    QSignalSpy described(subject->highlighter(), SIGNAL(activeChanged(QString)));
    subject->setAutomatic(true);
    QVERIFY(subject->isActive());
    QCOMPARE(described.size(), 0);
}

// The block was highlighted again before its cached languages were forgotten, so a
// sentence edited without changing its length kept its old language.
inline void sameLengthEditIdentifiesAgain(Fixture &fixture, bool)
{
    const auto subject = fixture.open(QStringLiteral("Hello wrold."));
    subject->settle();
    const QTextBlock block = subject->document()->firstBlock();
    QVERIFY(cacheOf(block));
    cacheOf(block)->store(0, 12, QString());
    subject->highlighter()->rehighlightBlock(block);
    QVERIFY(subject->underlined().isEmpty());

    QTextCursor cursor(subject->document());
    cursor.setPosition(6);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("W"));
    QCOMPARE(subject->underlined(), QStringList{at(0, 6, 5)});
    QCOMPARE(cacheOf(block)->lookup(0, 12), std::optional<QString>(QStringLiteral("en_GB")));
}

// The block of the caret was highlighted again by inserting an empty string, which Qt
// does not report as a change, so nothing was highlighted; had it been, the document
// would have been marked modified.
inline void caretBlockWithoutTouchingDocument(Fixture &fixture, bool modified)
{
    fixture.resetConfiguration(QStringLiteral("fr_FR"));
    const auto subject = fixture.open(QStringLiteral("one\ntwo words\nthree"));
    subject->settle();
    QTextDocument *document = subject->document();
    QTextCursor edited(document);
    edited.movePosition(QTextCursor::End);
    edited.insertText(QStringLiteral(" more"));
    document->setModified(modified);
    const int undoSteps = document->availableUndoSteps();
    subject->setCaret(6, 8);
    subject->takeHighlighted();

    subject->slotRehighlight();
    QCOMPARE(subject->takeHighlighted(), QList<int>{1});
    QCOMPARE(document->isModified(), modified);
    QCOMPARE(document->availableUndoSteps(), undoSteps);
    QCOMPARE(document->toPlainText(), QStringLiteral("one\ntwo words\nthree more"));
    QCOMPARE(subject->caret().anchor(), 6);
    QCOMPARE(subject->caret().position(), 8);
}

// Lets the highlighter run what it scheduled, through the event loop as in an
// application: zero-delay passes, every slice of a complete pass and the passes that follow
// the loads of dictionaries, not the passes that wait for the user to pause.
inline void runUntilIdle(QSyntaxHighlighter *highlighter)
{
    const QTimer *rehighlightTimer = highlighter->findChild<QTimer *>();
    const auto *slices = highlighter->findChild<QTimer *>(QStringLiteral("completePassSlices"));
    const auto busy = [rehighlightTimer, slices] {
        return (rehighlightTimer->isActive() && rehighlightTimer->interval() == 0) || slices->isActive() || dictionariesLoading();
    };
    // A zero-delay call queued while timers are dispatched runs only in the next round.
    for (int quietRounds = 0; quietRounds < 2;) {
        waitForDictionaryLoads();
        QCoreApplication::processEvents();
        quietRounds = busy() ? 0 : quietRounds + 1;
    }
}

// The language cached for each sentence of each block, as "block:language,language".
inline QStringList cachedLanguages(const QTextDocument *document)
{
    QStringList languages;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QStringList found;
        if (const auto *cache = cacheOf(block)) {
            Orthel::SentenceTokenizer sentences(block.text());
            while (sentences.hasNext()) {
                const Orthel::Token sentence = sentences.next();
                found << cache->lookup(sentence.position, sentence.length()).value_or(QStringLiteral("?"));
            }
        }
        languages << QString::number(block.blockNumber()) + QLatin1Char(':') + found.join(QLatin1Char(','));
    }
    return languages;
}

// Paragraphs of English and German sentences with misspellings in both, long enough that a
// complete pass takes several slices.
inline QString prose(int paragraphs)
{
    static const QStringList sentences{
        QStringLiteral("The cat sat on the mta."),
        QStringLiteral("Hallo Welt und das ist ein Satz."),
        QStringLiteral("This is a fine sentense."),
        QStringLiteral("Das ist ein Satzz und das ist ein Satz."),
        QStringLiteral("Hello wrold, the cat sat on the mat."),
    };
    QStringList lines;
    for (int i = 0; i < paragraphs; ++i) {
        lines << sentences.at(i % sentences.size()) + QLatin1Char(' ') + sentences.at((i * 3 + 1) % sentences.size());
    }
    return lines.join(QLatin1Char('\n'));
}

// What a pass leaves: the underlines, the cached languages and the switch's decision.
struct Outcome
{
    QStringList underlined;
    QStringList languages;
};

inline Outcome outcomeOf(Subject &subject)
{
    return {subject.underlined(), cachedLanguages(subject.document())};
}

// The pass a new document gets in slices leaves what the blocking pass leaves.
inline void slicedPassMatchesBlockingPass(Fixture &fixture, bool)
{
    const QString text = prose(1500);
    const auto blocking = fixture.open(text);
    blocking->slotRehighlight();
    const Outcome expected = outcomeOf(*blocking);
    QVERIFY(!expected.underlined.isEmpty());

    const auto sliced = fixture.open(text);
    runUntilIdle(sliced->highlighter());
    const Outcome opened = outcomeOf(*sliced);
    QCOMPARE(opened.underlined, expected.underlined);
    QCOMPARE(opened.languages, expected.languages);

    // A pass the highlighter schedules itself, after a change of language, in slices too.
    sliced->setCurrentLanguage(QStringLiteral("en_GB"));
    runUntilIdle(sliced->highlighter());
    QCOMPARE(sliced->underlined(), expected.underlined);
}

// At the threshold 90 % of the words are misspelled: counting a block twice or not at all
// changes the decision of one of the two rows.
inline void slicedPassCountsAsBlockingPass(Fixture &fixture, bool atThreshold)
{
    QStringList paragraphs(500, wordsText(9, 1));
    if (!atThreshold) {
        paragraphs << wordsText(0, 1);
    }
    const QString text = paragraphs.join(QLatin1Char('\n'));
    const auto blocking = fixture.open(text);
    blocking->setAutoDetectLanguageDisabled(true);
    blocking->slotRehighlight();
    blocking->setAutomatic(true);
    QCOMPARE(blocking->isActive(), !atThreshold);

    const auto sliced = fixture.open(text);
    sliced->setAutoDetectLanguageDisabled(true);
    sliced->setAutomatic(true);
    runUntilIdle(sliced->highlighter());
    QCOMPARE(sliced->isActive(), !atThreshold);
}

// Paragraphs inserted and removed while a pass runs: every paragraph is highlighted, and
// the outcome is that of a blocking pass over the text as it is now.
inline void slicedPassFollowsEdits(Fixture &fixture, bool)
{
    const auto sliced = fixture.open(prose(1500));
    QCoreApplication::processEvents();
    QTextCursor cursor(sliced->document()->findBlockByNumber(700));
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 3);
    cursor.removeSelectedText();
    cursor.setPosition(sliced->document()->findBlockByNumber(3).position());
    cursor.insertText(QStringLiteral("Hello wrold.\nThe mta sat.\n"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\nThsi is the end."));
    runUntilIdle(sliced->highlighter());

    const auto blocking = fixture.open(sliced->document()->toPlainText());
    blocking->slotRehighlight();
    const Outcome expected = outcomeOf(*blocking);
    const Outcome outcome = outcomeOf(*sliced);
    QCOMPARE(outcome.underlined, expected.underlined);
    QCOMPARE(outcome.languages, expected.languages);
}

// "thsi" typed at the end of a paragraph is not marked while it is being typed; the word
// marked before stays marked.
inline std::unique_ptr<Subject> typeMisspelledWord(Fixture &fixture)
{
    auto subject = fixture.open(QStringLiteral("Hello wrold."));
    subject->settle();
    subject->setCaret(12, 12);
    subject->typeText(QStringLiteral(" thsi"));
    runUntilIdle(subject->highlighter());
    if (subject->underlined() != QStringList{at(0, 6, 5)}) {
        qWarning() << "while typing:" << subject->underlined();
        return nullptr;
    }
    return subject;
}

inline void typedWordCheckedOnLeaving(Fixture &fixture, bool byClick)
{
    const auto subject = typeMisspelledWord(fixture);
    QVERIFY(subject);
    if (byClick) {
        subject->click();
    } else {
        subject->pressKey(Qt::Key_Left);
    }
    runUntilIdle(subject->highlighter());
    QCOMPARE(subject->underlined(), (QStringList{at(0, 6, 5), at(0, 13, 4)}));
}

inline void typedWordCheckedAfterSpace(Fixture &fixture, bool)
{
    const auto subject = typeMisspelledWord(fixture);
    QVERIFY(subject);
    subject->typeText(QStringLiteral(" "));
    runUntilIdle(subject->highlighter());
    QCOMPARE(subject->underlined(), (QStringList{at(0, 6, 5), at(0, 13, 4)}));
}

// With all of the user's languages on, a word that only the second language knows is
// not underlined; with the switch off it is.
inline void allLanguagesAcceptWhatAnyAccepts(Fixture &fixture, bool checkAll)
{
    Orthel::SettingsImpl *settings = Orthel::Loader::openLoader()->settings();
    settings->setPreferredLanguages({QStringLiteral("de_DE")});
    settings->setCheckAllLanguages(checkAll);
    // A highlighter reads the stored configuration when it is made.
    settings->save();
    const auto subject = fixture.open(QStringLiteral("hello Welt wrold."));
    subject->setAutoDetectLanguageDisabled(true);
    subject->slotRehighlight();
    runUntilIdle(subject->highlighter());
    const QStringList expected = checkAll ? QStringList{at(0, 11, 5)} : QStringList{at(0, 6, 4), at(0, 11, 5)};
    QCOMPARE(subject->underlined(), expected);
}

// A word the user accepts anywhere in the process (Ignore All in the dialog, Add to
// Dictionary in another window, the configuration's word lists) has every highlighter
// check its document again, without an edit there. (The test backends keep words of their
// own, so what is observed is the pass, not the underline going.)
inline void acceptedWordChecksEveryHighlighterAgain(Fixture &fixture, bool personal)
{
    const auto first = fixture.open(QStringLiteral("Hello zorbled."));
    const auto second = fixture.open(QStringLiteral("The zorbled cat.\nHello wrold."));
    first->settle();
    second->settle();
    first->takeHighlighted();
    second->takeHighlighted();

    Orthel::PersonalWords words;
    const QString word = personal ? QStringLiteral("qwixotic") : QStringLiteral("zorbled");
    QVERIFY(personal ? words.addWord(QStringLiteral("en_GB"), word) : words.addSessionWord(QStringLiteral("en_GB"), word));
    runUntilIdle(second->highlighter());
    QCOMPARE(first->takeHighlighted(), (QList<int>{0}));
    QCOMPARE(second->takeHighlighted(), (QList<int>{0, 1}));
}

// Runs the passes the highlighter scheduled, after a delay too, as the event loop would: in
// slices (Subject::settle() would run them blocking).
inline void runScheduledPasses(QSyntaxHighlighter *highlighter)
{
    auto *rehighlightTimer = highlighter->findChild<QTimer *>();
    for (runUntilIdle(highlighter); rehighlightTimer->isActive(); runUntilIdle(highlighter)) {
        rehighlightTimer->start(0);
    }
}

// After the passes in slices, a blocking pass over every block changes nothing: no block
// whose outcome had changed was left alone, and the words were counted as the blocking pass
// counts them.
inline void blockingPassChangesNothing(Subject &subject)
{
    const Outcome sliced = outcomeOf(subject);
    const bool active = subject.isActive();
    subject.slotRehighlight();
    subject.settle();
    const Outcome blocking = outcomeOf(subject);
    QCOMPARE(sliced.underlined, blocking.underlined);
    QCOMPARE(sliced.languages, blocking.languages);
    QCOMPARE(active, subject.isActive());
}

// A letter typed into the word at @p position, then the caret leaves it: the pass after a word.
inline void typeIntoWordAndLeave(Subject &subject, int position)
{
    subject.setCaret(position, position);
    subject.typeText(QStringLiteral("x"));
    subject.pressKey(Qt::Key_Left);
    runScheduledPasses(subject.highlighter());
}

// The pass after a word left alone the blocks whose outcome changed without an edit there:
// a word the user accepted elsewhere (the flag), or the automatic switch turning checking off.
inline void passAfterWordRedoesWhatChanged(Fixture &fixture, bool wordAccepted)
{
    if (wordAccepted) {
        // Far enough from the first line that an edit there leaves the last one alone.
        const auto subject = fixture.open(QStringLiteral("Hello wrold.\nHello.\nHello.\nThe quorbled cat."));
        runScheduledPasses(subject->highlighter());
        QCOMPARE(subject->underlined(), (QStringList{at(0, 6, 5), at(3, 4, 8)}));
        // The backend accepts the word; the user's words tell every highlighter.
        QVERIFY(Orthel::Speller(QStringLiteral("en_GB")).addToSession(QStringLiteral("quorbled")));
        QVERIFY(Orthel::PersonalWords().addSessionWord(QStringLiteral("en_GB"), QStringLiteral("quorbled")));
        typeIntoWordAndLeave(*subject, 2);
        QCOMPARE(subject->underlined(), (QStringList{at(0, 0, 6), at(0, 7, 5)}));
        blockingPassChangesNothing(*subject);
        return;
    }
    // 179 of 200 words misspelled: one more reaches the switch's 90 %.
    QStringList paragraphs(19, wordsText(9, 1));
    paragraphs << wordsText(8, 2);
    const auto subject = fixture.open(paragraphs.join(QLatin1Char('\n')));
    subject->setAutoDetectLanguageDisabled(true);
    subject->setAutomatic(true);
    runScheduledPasses(subject->highlighter());
    QVERIFY(subject->isActive());
    QVERIFY(!subject->underlined().isEmpty());
    // Into the first "hello" of the last paragraph.
    typeIntoWordAndLeave(*subject, subject->document()->lastBlock().position() + 8 * 6 + 2);
    QVERIFY(!subject->isActive());
    QCOMPARE(subject->underlined(), QStringList());
    blockingPassChangesNothing(*subject);
}

// Checking against all of the user's languages, switched on in the configuration (which
// tells no highlighter in the same process), accepts a word of the second language in every
// block after the next word, not only in the one being edited.
inline void passAfterConfigurationChecksEveryBlock(Fixture &fixture, bool)
{
    // The caret stays in the first line, far from the last one.
    const auto subject = fixture.open(QStringLiteral("The Welt cat.\nhello.\nhello.\nhello Welt wrold."));
    subject->setAutoDetectLanguageDisabled(true);
    runScheduledPasses(subject->highlighter());
    QCOMPARE(subject->underlined(), (QStringList{at(0, 4, 4), at(3, 6, 4), at(3, 11, 5)}));
    Orthel::SettingsImpl *settings = Orthel::Loader::openLoader()->settings();
    settings->setPreferredLanguages({QStringLiteral("de_DE")});
    settings->setCheckAllLanguages(true);
    settings->save();
    // Into "cat".
    typeIntoWordAndLeave(*subject, 10);
    QCOMPARE(subject->underlined(), (QStringList{at(0, 9, 4), at(3, 11, 5)}));
    blockingPassChangesNothing(*subject);
}

// An edit at the end of a line of hard-wrapped text forgets the language of the sentence
// that runs on into the next line: the pass after the word identifies it again there.
inline void passAfterWordRedoesWrappedLines(Fixture &fixture, bool)
{
    const auto subject = fixture.open(QStringLiteral("The cat sat on the\nmat. Hello wrold.\n\nHallo Welt."));
    runScheduledPasses(subject->highlighter());
    const QStringList languages = cachedLanguages(subject->document());
    QVERIFY(!languages.join(QString()).contains(QLatin1Char('?')));
    typeIntoWordAndLeave(*subject, 18);
    QVERIFY(!cachedLanguages(subject->document()).join(QString()).contains(QLatin1Char('?')));
    blockingPassChangesNothing(*subject);
}

// One scenario, run with the flag of its row.
struct Row
{
    const char *name;
    void (*run)(Fixture &fixture, bool flag);
    bool flag;
};
using Rows = std::vector<Row>;

inline const Rows &regressions()
{
    static const Rows table{
        {"application's switch-off survives the automatic switch", keepsApplicationsSwitchOff, false},
        {"automatic switch turns back on when the share falls", switchTurnsBackOnWhenShareFalls, false},
        {"dictionary found later: thresholds and a complete pass", dictionaryFoundLaterUsesThresholdsAndChecksWholeDocument, false},
        {"sentence edited to the same length is identified again", sameLengthEditIdentifiesAgain, false},
        {"caret block without touching a modified document", caretBlockWithoutTouchingDocument, true},
        {"caret block without touching an unmodified document", caretBlockWithoutTouchingDocument, false},
    };
    return table;
}

inline const Rows &asYouType()
{
    static const Rows table{
        {"sliced pass: formats and languages of prose in two languages", slicedPassMatchesBlockingPass, false},
        {"sliced pass: the switch's counts at its threshold", slicedPassCountsAsBlockingPass, true},
        {"sliced pass: the switch's counts just under its threshold", slicedPassCountsAsBlockingPass, false},
        {"sliced pass: starts over where the document changed", slicedPassFollowsEdits, false},
        {"word being typed: checked once the caret leaves by a key", typedWordCheckedOnLeaving, false},
        {"word being typed: checked once the caret leaves by a click", typedWordCheckedOnLeaving, true},
        {"word being typed: checked once a space ends it", typedWordCheckedAfterSpace, false},
        {"session word accepted anywhere: every highlighter checks again", acceptedWordChecksEveryHighlighterAgain, false},
        {"personal word added anywhere: every highlighter checks again", acceptedWordChecksEveryHighlighterAgain, true},
        {"all languages on: a word of the second language is not underlined", allLanguagesAcceptWhatAnyAccepts, true},
        {"all languages off: a word of the second language is underlined", allLanguagesAcceptWhatAnyAccepts, false},
        {"pass after a word: a word accepted elsewhere, in every block", passAfterWordRedoesWhatChanged, true},
        {"pass after a word: the automatic switch turned checking off", passAfterWordRedoesWhatChanged, false},
        {"pass after a word: a change of the configuration, in every block", passAfterConfigurationChecksEveryBlock, false},
        {"pass after a word: the next line of a hard-wrapped sentence", passAfterWordRedoesWrappedLines, false},
    };
    return table;
}

// Run with the dictionaries of the first-load tests: those of the rows above, but the first
// German speller takes 2 s to create, as a real engine's first load of a dictionary takes
// tens of milliseconds. The language guesser's vote must not wait for it on the GUI thread:
// the English sentence ahead of the first German one is checked while the load runs, no
// sentence is checked or cached in a language that may be wrong, the automatic switch does
// not judge what was checked before the dictionary came, and once it came the outcome is
// that of a blocking pass.
inline void dictionaryLoadHoldsNothing(Fixture &fixture)
{
    QCOMPARE(Orthel::Loader::openLoader()->languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("el_GR"), QStringLiteral("en_GB")}));
    QVERIFY(Orthel::DictionaryVoteLoads::instance());
    fixture.resetConfiguration(QStringLiteral("en_GB"));
    // The automatic switch turns checking off at 15 % of the words misspelled: the English
    // paragraph alone has 17 %, with the German one 9 %, and the prose 11 %.
    {
        QSettings stored(QStringLiteral("NUVO"), QStringLiteral("Orthel"));
        stored.setValue(QStringLiteral("Orthel_AsYouTypeDisablePercentage"), 15);
        stored.setValue(QStringLiteral("Orthel_AsYouTypeDisableWordCount"), 1);
    }
    const QString switchText = QStringLiteral("The cat sat on the mta. The cat sat on the mta. The cat sat on the mta.\n"
                                              "Hallo Welt und das ist ein Satz. Hallo Welt und das ist ein Satz.");
    const QString text = prose(40);
    const auto opened = fixture.open(text);
    const auto switching = fixture.open(switchText);
    switching->setAutomatic(true);
    QTRY_VERIFY(cachedLanguages(opened->document()).constFirst().startsWith(QLatin1String("0:en_GB,")));

    // The event loop turned and the first block was checked while the German dictionary loaded.
    QVERIFY(dictionariesLoading());
    const QStringList whileLoading = cachedLanguages(opened->document());
    QVERIFY(!whileLoading.join(QLatin1Char(' ')).contains(QLatin1String("de_DE")));
    QVERIFY(opened->isActive());
    // The switch does not judge the English paragraph alone.
    QTRY_COMPARE(cachedLanguages(switching->document()).constFirst(), QStringLiteral("0:en_GB,en_GB,en_GB"));
    // On a slow machine a slice of the pass may end after the first block.
    QTRY_COMPARE(cachedLanguages(switching->document()).constLast(), QStringLiteral("1:?,?"));
    // What the pass queued runs, well within the load's two seconds.
    QTest::qWait(100);
    QVERIFY(switching->isActive());

    // The load ends on its own thread; the highlighter checks the blocks it left then.
    QTRY_VERIFY_WITH_TIMEOUT(cachedLanguages(opened->document()).join(QLatin1Char(' ')).contains(QLatin1String("de_DE")), 10000);
    runUntilIdle(opened->highlighter());
    runUntilIdle(switching->highlighter());
    QCOMPARE(cachedLanguages(switching->document()).constLast(), QStringLiteral("1:de_DE,de_DE"));
    QVERIFY(switching->isActive());

    // With the dictionary loaded, a blocking pass is what the sliced passes had to reach.
    const auto blocking = fixture.open(text);
    blocking->slotRehighlight();
    const Outcome expected = outcomeOf(*blocking);
    QVERIFY(expected.languages.join(QLatin1Char(' ')).contains(QLatin1String("de_DE")));
    QVERIFY(!expected.languages.join(QLatin1Char(' ')).contains(QLatin1Char('?')));
    const Outcome reached = outcomeOf(*opened);
    QCOMPARE(reached.languages, expected.languages);
    QCOMPARE(reached.underlined, expected.underlined);
    QCOMPARE(opened->isActive(), blocking->isActive());
}

// A sentence whose language the guesser names without a vote, Greek with the only dictionary
// of its script, whose first speller takes 2 s to create: its checking speller is not made on
// the GUI thread while the dictionary loads; the sentence waits for the load as a voted one does.
inline void languageNamedAloneHoldsNothing(Fixture &fixture)
{
    fixture.resetConfiguration(QStringLiteral("en_GB"));
    const QString greek = QStringLiteral("Η γάτα κάθεται στο χαλί και κοιτάζει τον κήπο.");
    const QString text = QStringLiteral("This is a fine sentence.\n") + greek + QStringLiteral("\nThe cat sat on the mat.");
    const auto opened = fixture.open(text);
    QTRY_VERIFY(cachedLanguages(opened->document()).constFirst().startsWith(QLatin1String("0:en_GB")));
    // The event loop turned and the English line was checked while the Greek dictionary loaded.
    QVERIFY(dictionariesLoading());
    QVERIFY(!cachedLanguages(opened->document()).join(QLatin1Char(' ')).contains(QLatin1String("el_GR")));

    QTRY_VERIFY_WITH_TIMEOUT(cachedLanguages(opened->document()).join(QLatin1Char(' ')).contains(QLatin1String("el_GR")), 10000);
    runUntilIdle(opened->highlighter());
    const auto blocking = fixture.open(text);
    blocking->slotRehighlight();
    const Outcome expected = outcomeOf(*blocking);
    const Outcome reached = outcomeOf(*opened);
    QCOMPARE(reached.languages, expected.languages);
    QCOMPARE(reached.underlined, expected.underlined);
}

// The rows of @p rows for a test function's _data() part.
inline void addRows(const Rows &rows)
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTest::newRow(rows[i].name) << int(i);
    }
}

// Runs the current row of @p rows with @p fixture, starting from the configuration the tests share.
inline void run(const Rows &rows, Fixture &fixture)
{
    QFETCH(int, row);
    fixture.resetConfiguration(QStringLiteral("en_GB"));
    const Row &current = rows.at(std::size_t(row));
    current.run(fixture, current.flag);
}
}

#endif

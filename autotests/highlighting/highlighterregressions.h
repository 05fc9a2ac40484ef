// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_HIGHLIGHTERREGRESSIONS_H
#define ORTHEL_TEST_HIGHLIGHTERREGRESSIONS_H

#include "languagecache.h"

#include <QSignalSpy>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <vector>

// The faults fixed in one as-you-type highlighter, as a table that the tests of the widget
// highlighter and of the QtQuick highlighter both run, so that a fault fixed on one side is
// checked on the other. The dictionaries are those of the widget highlighter's tests: en_GB
// with "Hello hello world ... The the cat sat on mat", de_DE with "Hallo Welt ...".
namespace Regressions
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

struct Regression
{
    const char *name;
    void (*run)(Fixture &fixture, bool flag);
    bool flag;
};

inline const std::vector<Regression> &regressions()
{
    static const std::vector<Regression> table{
        {"application's switch-off survives the automatic switch", keepsApplicationsSwitchOff, false},
        {"automatic switch turns back on when the share falls", switchTurnsBackOnWhenShareFalls, false},
        {"dictionary found later: thresholds and a complete pass", dictionaryFoundLaterUsesThresholdsAndChecksWholeDocument, false},
        {"sentence edited to the same length is identified again", sameLengthEditIdentifiesAgain, false},
        {"caret block without touching a modified document", caretBlockWithoutTouchingDocument, true},
        {"caret block without touching an unmodified document", caretBlockWithoutTouchingDocument, false},
    };
    return table;
}

// The rows of a test function's _data() part.
inline void addRows()
{
    QTest::addColumn<int>("regression");
    for (std::size_t i = 0; i < regressions().size(); ++i) {
        QTest::newRow(regressions()[i].name) << int(i);
    }
}

// Runs the current row with @p fixture, starting from the configuration the tests share.
inline void run(Fixture &fixture)
{
    QFETCH(int, regression);
    fixture.resetConfiguration(QStringLiteral("en_GB"));
    const Regression &row = regressions().at(std::size_t(regression));
    row.run(fixture, row.flag);
}
}

#endif

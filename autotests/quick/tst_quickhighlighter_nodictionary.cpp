// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// SpellcheckHighlighter when the default language has no dictionary (only de_DE is
// installed), and what QML cannot observe: which blocks are highlighted again and the
// language cache attached to them. The highlighter is compiled into the test.

#include "languagecache.h"
#include "quickfixture.h"
#include "sentencetokenizer.h"
#include "spellcheckhighlighter.h"
#include "test-config.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTimer>

namespace
{
// Notes the text of a block before the real highlighting runs, so a test can tell which blocks
// were visited while the formats still come out as usual. Blocks with equal text cannot be told
// apart, so tests that read the record need distinct lines.
class RecordingHighlighter : public SpellcheckHighlighter
{
public:
    QStringList highlighted;

protected:
    void highlightBlock(const QString &text) override
    {
        highlighted << text;
        SpellcheckHighlighter::highlightBlock(text);
    }
};

const QByteArray textEdit = "import QtQuick\nTextEdit {}\n";

// Splits a text to get the positions and lengths by which the tests ask the language cache for a
// sentence.
QList<Orthel::Token> sentencesOf(const QString &text)
{
    Orthel::SentenceTokenizer tokenizer(text);
    QList<Orthel::Token> sentences;
    while (tokenizer.hasNext()) {
        sentences << tokenizer.next();
    }
    return sentences;
}
}

// Each test builds its editor and highlighter with attach() and starts with no usable dictionary;
// those that need one switch to de_DE afterwards. init() resets the stored settings and cleanup()
// drops both objects.
class NoDictionaryTest : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QObject> m_edit;
    // Declared after the editor, and so destroyed before it, as the highlighter works on the
    // editor's document.
    std::unique_ptr<RecordingHighlighter> m_highlighter;

    // Returns null when the QML fails to load, which callers must check. Otherwise the first pass
    // over the text has finished by the time it returns, so what a test records later comes from
    // its own steps.
    QTextDocument *attach(const QString &text)
    {
        m_edit = createFromQml(*m_engine, textEdit);
        if (!m_edit) {
            return nullptr;
        }
        m_edit->setProperty("text", text);
        m_highlighter = std::make_unique<RecordingHighlighter>();
        m_highlighter->setQuickTextDocument(m_edit->property("textDocument").value<QQuickTextDocument *>());
        settle();
        return textDocumentOf(m_edit.get());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Replaces the whole list of plugin directories, so dictionaries installed on the machine
        // cannot slip in. It has to come before the loader is first used.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/quick-nodictionary")});
        m_engine = new QQmlEngine(this);
    }

    void init()
    {
        // Repeated for each test because editForgetsCachedSentencesFromTheChange() saves the
        // setting with detection turned on.
        resetStorageWithoutLanguageGuessing();
    }

    void cleanup()
    {
        // The highlighter goes first, while the document it is attached to still exists.
        m_highlighter.reset();
        m_edit.reset();
    }

    void inertWithoutDictionary()
    {
        QTextDocument *doc = attach(QStringLiteral("hello wrold"));
        QVERIFY(doc);
        QVERIFY(!m_highlighter->spellCheckerFound());
        QVERIFY(doc->firstBlock().layout()->formats().isEmpty());
        // No user data means that no language cache was attached to the block either.
        QVERIFY(!doc->firstBlock().userData());

        auto *timer = m_highlighter->findChild<QTimer *>();
        // One key that inserts text and one that only moves the caret: neither may start the timer
        // while there is no dictionary.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(m_edit.get(), &typed);
        QCoreApplication::sendEvent(m_edit.get(), &left);
        QVERIFY(!timer->isActive());
    }

    // Moving the cursor re-highlighted nothing when it was done by inserting an empty
    // string, and would have marked the document modified had it done anything.
    void cursorMoveRehighlightsItsBlockWithoutEditing()
    {
        QTextDocument *doc = attach(QStringLiteral("one\ntwo\nthree"));
        QVERIFY(doc);
        // Clears what setting the text left behind, so the checks below see only the effect of the
        // cursor move.
        doc->setModified(false);
        const int undoSteps = doc->availableUndoSteps();
        QSignalSpy contentsChanged(doc, &QTextDocument::contentsChange);
        m_highlighter->highlighted.clear();

        // "one" and its line break take positions 0 to 3 and "two" starts at 4, so 5 lies inside
        // the second block.
        m_highlighter->setCursorPosition(5);
        settle();
        QCOMPARE(m_highlighter->highlighted, QStringList({QStringLiteral("two")}));
        QVERIFY(!doc->isModified());
        QCOMPARE(doc->availableUndoSteps(), undoSteps);
        QCOMPARE(contentsChanged.size(), 0);
        // Only the highlighter was told of the move; it must not push that position back to the
        // editor, whose caret stays at 0.
        QCOMPARE(m_edit->property("cursorPosition").toInt(), 0);
    }

    // A highlighter that found its dictionary only later kept empty formats, so nothing was
    // visibly marked, and thresholds of 0, so the automatic switch turned checking off after
    // ten words even on a text without a single misspelling.
    void dictionaryFoundLaterMarksAndKeepsThresholds()
    {
        // Twelve words with one expected misspelling: enough to pass the ten words after which the
        // automatic switch may act, but with few errors among them.
        QTextDocument *doc = attach(QStringLiteral("wrold and more text here is a fine short line of words"));
        QVERIFY(doc);
        QSignalSpy languageChanged(m_highlighter.get(), &SpellcheckHighlighter::currentLanguageChanged);
        m_highlighter->setCurrentLanguage(QStringLiteral("de_DE"));
        QVERIFY(m_highlighter->spellCheckerFound());
        QCOMPARE(m_highlighter->currentLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(languageChanged.size(), 1);
        settle();

        // Position 1 is inside "wrold", which covers 0 to 4.
        const auto range = formatRangeAt(doc, 1);
        QVERIFY(range);
        QCOMPARE(range->format.foreground(), QBrush(Qt::red));
        QCOMPARE(range->format.underlineStyle(), QTextCharFormat::SingleUnderline);

        // Lets the highlighter decide for itself whether to stay on; with one misspelling in
        // twelve words it must remain active.
        m_highlighter->setAutomatic(true);
        QVERIFY(m_highlighter->active());
    }

    void languageWithoutDictionaryKeepsPrevious()
    {
        QTextDocument *doc = attach(QStringLiteral("hello wrold"));
        QVERIFY(doc);
        m_highlighter->setCurrentLanguage(QStringLiteral("de_DE"));
        settle();
        // Shows that there are marks to lose, without which the last check would prove nothing.
        QVERIFY(hasUnderline(doc));

        m_highlighter->setCurrentLanguage(QStringLiteral("xx_XX"));
        // The refused language does not replace the name of the old one, yet the highlighter
        // counts as having no dictionary, so the next pass removes the marks.
        QCOMPARE(m_highlighter->currentLanguage(), QStringLiteral("de_DE"));
        QVERIFY(!m_highlighter->spellCheckerFound());
        m_highlighter->rehighlight();
        QVERIFY(!hasUnderline(doc));
    }

    void editForgetsCachedSentencesFromTheChange()
    {
        // init() turned detection off; this test needs it on for languages to be cached by
        // sentence.
        store()->setAutodetectLanguage(true);
        store()->save();
        const QString text = QStringLiteral("Hello world here. Fine short line.");
        QTextDocument *doc = attach(text + QStringLiteral("\nA fine line."));
        QVERIFY(doc);
        m_highlighter->setCurrentLanguage(QStringLiteral("de_DE"));
        settle();

        const QList<Orthel::Token> sentences = sentencesOf(text);
        QCOMPARE(sentences.size(), 2);
        // The block owns its user data. The same pointer is used again after the edit, so the
        // check is that this cache object is updated in place.
        auto *cache = dynamic_cast<LanguageCache *>(doc->firstBlock().userData());
        QVERIFY(cache);
        for (const Orthel::Token &sentence : sentences) {
            QVERIFY(cache->lookup(sentence.position, sentence.length()));
        }
        auto *laterCache = dynamic_cast<LanguageCache *>(doc->lastBlock().userData());
        QVERIFY(laterCache);
        // Positions here count from the start of the last block, so an insertion in the first
        // block does not shift them.
        const QList<Orthel::Token> later = sentencesOf(doc->lastBlock().text());

        QTextCursor cursor(doc);
        // Two characters into the second sentence, so the first one ends before the change and
        // keeps its entry, while the second must lose the one stored under its old position and
        // length.
        cursor.setPosition(sentences.at(1).position + 2);
        cursor.insertText(QStringLiteral("x"));
        QVERIFY(cache->lookup(sentences.at(0).position, sentences.at(0).length()));
        QVERIFY(!cache->lookup(sentences.at(1).position, sentences.at(1).length()));
        QVERIFY(laterCache->lookup(later.at(0).position, later.at(0).length()));
    }
};

QTEST_MAIN(NoDictionaryTest)

#include "tst_quickhighlighter_nodictionary.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_WIDGETSUBJECT_H
#define ORTHEL_TEST_WIDGETSUBJECT_H

// The widget highlighter on a QTextEdit, as the tables both as-you-type highlighters run
// drive it (highlighting/highlightertables.h).

#include "highlighter.h"
#include "highlighting.h"
#include "highlighting/highlightertables.h"

#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>
#include <utility>

// A highlighter on a QTextEdit, for the regressions both highlighters are checked for.
class WidgetSubject : public Tables::Subject
{
public:
    explicit WidgetSubject(const QString &text)
    {
        m_edit.setPlainText(text);
        // Built after the text is set, so the highlighter starts on a document that already holds
        // it.
        m_highlighter = std::make_unique<Tables::RecordingHighlighter<Orthel::Highlighter>>(&m_edit);
    }

    QSyntaxHighlighter *highlighter() override
    {
        return m_highlighter.get();
    }
    QTextDocument *document() override
    {
        return m_edit.document();
    }
    void settle() override
    {
        Highlighting::settle(*m_highlighter);
    }
    void setText(const QString &text) override
    {
        // Replaces the contents of the same document, so the highlighter stays attached; the
        // edit's caret returns to the start and its undo history is cleared.
        m_edit.setPlainText(text);
    }
    void setCaret(int anchor, int position) override
    {
        // The first setPosition moves both ends, the second only the caret's end: setCaret(5, 2)
        // selects characters 2 to 5 with the caret at 2, and equal arguments select nothing. The
        // edit sees none of this until setTextCursor.
        QTextCursor caret(m_edit.document());
        caret.setPosition(anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        m_edit.setTextCursor(caret);
    }
    QTextCursor caret() override
    {
        return m_edit.textCursor();
    }
    QStringList underlined() override
    {
        return Highlighting::underlined(m_edit.document());
    }
    QList<int> takeHighlighted() override
    {
        // Hands over the record and leaves an empty one, so each call returns only what was added
        // since the previous call.
        return std::exchange(m_highlighter->highlighted, {});
    }
    void typeText(const QString &text) override
    {
        // Goes through the edit's key handling at its current caret, as a user's typing does,
        // unlike setText.
        QTest::keyClicks(&m_edit, text);
    }
    void pressKey(Qt::Key key) override
    {
        QTest::keyClick(&m_edit, key);
    }
    void click() override
    {
        // A scroll area gets its mouse events on the viewport, so a click sent to the edit itself
        // would not place the caret. The point lies just inside the top left corner.
        QTest::mouseClick(m_edit.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    }
    bool spellCheckerFound() override
    {
        return m_highlighter->spellCheckerFound();
    }
    QString currentLanguage() override
    {
        return m_highlighter->currentLanguage();
    }
    bool isActive() override
    {
        return m_highlighter->isActive();
    }
    void setActive(bool active) override
    {
        m_highlighter->setActive(active);
    }
    void setAutomatic(bool automatic) override
    {
        m_highlighter->setAutomatic(automatic);
    }
    void setAutoDetectLanguageDisabled(bool disabled) override
    {
        m_highlighter->setAutoDetectLanguageDisabled(disabled);
    }
    void setCurrentLanguage(const QString &language) override
    {
        m_highlighter->setCurrentLanguage(language);
    }
    void slotAutoDetection() override
    {
        m_highlighter->slotAutoDetection();
    }
    void slotRehighlight() override
    {
        m_highlighter->slotRehighlight();
    }

private:
    // Declared before m_highlighter, since members are destroyed in reverse order: the highlighter
    // must go while the edit it was built on still exists.
    QTextEdit m_edit;
    std::unique_ptr<Tables::RecordingHighlighter<Orthel::Highlighter>> m_highlighter;
};

class WidgetFixture : public Tables::Fixture
{
public:
    void resetConfiguration(const QString &defaultLanguage) override
    {
        Highlighting::resetConfiguration(defaultLanguage);
    }
    std::unique_ptr<Tables::Subject> open(const QString &text) override
    {
        // Each call makes a new edit and highlighter, owned by the caller.
        return std::make_unique<WidgetSubject>(text);
    }
};

#endif

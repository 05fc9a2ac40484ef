// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_QUICKSUBJECT_H
#define ORTHEL_TEST_QUICKSUBJECT_H

// SpellcheckHighlighter on a QtQuick TextEdit, as the tables both as-you-type highlighters
// run drive it (highlighting/highlightertables.h). The highlighter is compiled into the test,
// as the plugin does not export it.

#include "highlighting/highlightertables.h"
#include "quickfixture.h"
#include "spellcheckhighlighter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

// Keeps the highlighter's caret properties bound to the text item's.
class CaretFollower : public QObject
{
    Q_OBJECT
public:
    // Holds plain pointers and owns neither object, so both must outlive it. It connects nothing
    // itself; QuickSubject wires the item's signals to follow().
    CaretFollower(QObject *item, SpellcheckHighlighter *highlighter)
        : m_item(item)
        , m_highlighter(highlighter)
    {
    }

public Q_SLOTS:
    // Copies all three values whichever signal fired, so the highlighter is not left with a new
    // caret position beside an old selection.
    void follow()
    {
        m_highlighter->setSelectionStart(m_item->property("selectionStart").toInt());
        m_highlighter->setSelectionEnd(m_item->property("selectionEnd").toInt());
        m_highlighter->setCursorPosition(m_item->property("cursorPosition").toInt());
    }

private:
    QObject *const m_item;
    SpellcheckHighlighter *const m_highlighter;
};

// Owns a TextEdit, a recording highlighter on its document and the follower between them. Input
// goes in through the item, as events, properties or its select method; results are read from the
// highlighter and from the block layouts.
class QuickSubject : public Tables::Subject
{
public:
    QuickSubject(QQmlEngine &engine, const QString &text)
        : m_item(createFromQml(engine, "import QtQuick\nTextEdit {}\n"))
    {
        m_item->setProperty("text", text);
        // The text is already in the item here, so the highlighter is attached to a filled
        // document and not to one that is filled afterwards.
        m_highlighter.setQuickTextDocument(m_item->property("textDocument").value<QQuickTextDocument *>());
        // What the bindings of an application do: the highlighter follows the item's caret.
        QObject::connect(m_item.get(), SIGNAL(cursorPositionChanged()), &m_follower, SLOT(follow()));
        // The item is known only as a QObject, so its signals are named by string and looked up at
        // run time.
        QObject::connect(m_item.get(), SIGNAL(selectionStartChanged()), &m_follower, SLOT(follow()));
        QObject::connect(m_item.get(), SIGNAL(selectionEndChanged()), &m_follower, SLOT(follow()));
    }

    QSyntaxHighlighter *highlighter() override
    {
        return &m_highlighter;
    }
    QTextDocument *document() override
    {
        return textDocumentOf(m_item.get());
    }
    // Runs the pass a timer waits for at once, as the widget tests do.
    void settle() override
    {
        // Finds the timer as a child of the highlighter, which must have one: the pointer is used
        // unchecked below.
        auto *timer = m_highlighter.findChild<QTimer *>();
        for (;;) {
            ::settle();
            // Checked only after the queued work has run, since that work may itself start the
            // timer.
            if (!timer->isActive()) {
                return;
            }
            // Stopped first, so that the timer does not fire later for the pass made here by hand.
            // The pass may start it again or queue more work, which the next turn of the loop
            // picks up.
            timer->stop();
            m_highlighter.slotRehighlight();
        }
    }
    void setText(const QString &text) override
    {
        m_item->setProperty("text", text);
    }
    void setCaret(int anchor, int position) override
    {
        QMetaObject::invokeMethod(m_item.get(), "select", Q_ARG(int, anchor), Q_ARG(int, position));
        // A selection that is already in place changes nothing in the item and so emits no signal;
        // the direct call brings the highlighter in step even then.
        m_follower.follow();
    }
    QTextCursor caret() override
    {
        // Built from the highlighter's values, not the item's, so it shows what the highlighter
        // was told or has set. The anchor is the selection's start: after setCaret(5, 2) the
        // cursor has anchor 2 and position 5.
        QTextCursor cursor(document());
        cursor.setPosition(m_highlighter.selectionStart());
        cursor.setPosition(m_highlighter.selectionEnd(), QTextCursor::KeepAnchor);
        return cursor;
    }
    QStringList underlined() override
    {
        QStringList ranges;
        // Reads the block layouts, where QSyntaxHighlighter puts its formats; the document's own
        // character formats do not show them. Starts are counted from the beginning of the block.
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
            for (const QTextLayout::FormatRange &range : formats) {
                if (range.format.underlineStyle() != QTextCharFormat::NoUnderline) {
                    ranges << Tables::at(block.blockNumber(), range.start, range.length);
                }
            }
        }
        return ranges;
    }
    QList<int> takeHighlighted() override
    {
        // Empties the record as it returns it, so a second call gives only the blocks highlighted
        // since the first.
        return std::exchange(m_highlighter.highlighted, {});
    }
    void typeText(const QString &text) override
    {
        for (const QChar c : text) {
            // Qt's letter keys follow the order of the capitals: 'c' becomes 'C', which is 2 past
            // 'A', and so Qt::Key_C. The case typed survives only in the event's text, as no Shift
            // modifier is sent.
            const int key = c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(Qt::Key_A) + (c.toUpper().unicode() - 'A');
            sendKey(key, QString(c));
        }
    }
    void pressKey(Qt::Key key) override
    {
        // No text goes along, so this suits keys that act by their code, such as the arrows.
        sendKey(key, QString());
    }
    void click() override
    {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event, hence the left button for the
            // press and none for the release. The point is in the item's own coordinates, near its
            // top left corner.
            QMouseEvent event(
                type, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_item.get(), &event);
        }
    }
    bool spellCheckerFound() override
    {
        return m_highlighter.spellCheckerFound();
    }
    QString currentLanguage() override
    {
        return m_highlighter.currentLanguage();
    }
    bool isActive() override
    {
        return m_highlighter.active();
    }
    void setActive(bool active) override
    {
        m_highlighter.setActive(active);
    }
    void setAutomatic(bool automatic) override
    {
        m_highlighter.setAutomatic(automatic);
    }
    void setAutoDetectLanguageDisabled(bool disabled) override
    {
        m_highlighter.setAutoDetectLanguageDisabled(disabled);
    }
    void setCurrentLanguage(const QString &language) override
    {
        m_highlighter.setCurrentLanguage(language);
    }
    void slotAutoDetection() override
    {
        m_highlighter.slotAutoDetection();
    }
    void slotRehighlight() override
    {
        m_highlighter.slotRehighlight();
    }

private:
    void sendKey(int key, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // Delivered to the item directly and handled before the call returns, so the item needs no
        // window or focus.
        QCoreApplication::sendEvent(m_item.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_item.get(), &release);
    }

    // Members are destroyed in reverse order: the follower, then the highlighter, then the item
    // with the document they work on. The follower's initializer also needs the two members above
    // it.
    std::unique_ptr<QObject> m_item;
    Tables::RecordingHighlighter<SpellcheckHighlighter> m_highlighter;
    CaretFollower m_follower{m_item.get(), &m_highlighter};
};

class QuickFixture : public Tables::Fixture
{
public:
    explicit QuickFixture(QQmlEngine &engine)
        : m_engine(engine)
    {
    }
    void resetConfiguration(const QString &defaultLanguage) override
    {
        resetStorage();
        store()->setDefaultLanguage(defaultLanguage);
        store()->save();
        // Done after the new default language is saved, so that no speller kept from the earlier
        // configuration is handed to the next subject.
        Orthel::Loader::openLoader()->clearSpellerCache();
    }
    std::unique_ptr<Tables::Subject> open(const QString &text) override
    {
        return std::make_unique<QuickSubject>(m_engine, text);
    }

private:
    // Shared by the subjects that open() makes, and owned by the caller, who must keep it alive
    // longer than them.
    QQmlEngine &m_engine;
};

#endif

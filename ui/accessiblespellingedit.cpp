// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "accessiblespellingedit.h"

#include "highlighter.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <utility>

namespace Orthel
{
namespace
{
// Text attributes as Qt writes them: "name:value;" pairs in a fixed order, a backslash
// escaping the separators inside a value (a font family may hold them).
using Attributes = QList<std::pair<QString, QString>>;

// Splits at the unescaped separators but keeps each backslash in front of its character, so that
// written() can join the pieces unchanged: "a:b\;c;" gives the name "a" and the value "b\;c". Text
// after the last semicolon is dropped.
Attributes parsed(const QString &text)
{
    Attributes attributes;
    QString name;
    QString value;
    bool inValue = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            (inValue ? value : name) += c;
            (inValue ? value : name) += text.at(++i);
        } else if (!inValue && c == QLatin1Char(':')) {
            // Only the first colon of a pair separates; a later one becomes part of the value.
            inValue = true;
        } else if (c == QLatin1Char(';')) {
            attributes.append({name, value});
            name.clear();
            value.clear();
            inValue = false;
        } else {
            (inValue ? value : name) += c;
        }
    }
    return attributes;
}

// Adds no escaping: names and values must hold their backslashes already, as those from parsed()
// do.
QString written(const Attributes &attributes)
{
    QString text;
    for (const auto &[name, value] : attributes) {
        text += name + QLatin1Char(':') + value + QLatin1Char(';');
    }
    return text;
}

// Sets @p name to @p value; a new one goes where Qt puts it, before @p before.
void set(Attributes &attributes, const QString &name, const QString &value, const QString &before = QString())
{
    // A name already present keeps its place in the order and changes only its value.
    for (auto &attribute : attributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    }
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        if (attributes.at(i).first == before) {
            attributes.insert(i, {name, value});
            return;
        }
    }
    // Reached when no attribute is called before, so the new one ends the list.
    attributes.append({name, value});
}

// What Qt reports for a document format with the spell-check underline, and what it
// does not: that the text is a spelling error.
QString withSpellingError(const QString &qtAttributes)
{
    // For example, "font-weight:400;text-position:baseline;" becomes
    // "font-weight:400;text-underline-style:wave;text-underline-type:single;text-position:baseline;invalid:spelling;".
    // Both underline attributes go in before the position, in the order of the calls.
    Attributes attributes = parsed(qtAttributes);
    const QString position = QStringLiteral("text-position");
    set(attributes, QStringLiteral("text-underline-style"), QStringLiteral("wave"), position);
    set(attributes, QStringLiteral("text-underline-type"), QStringLiteral("single"), position);
    set(attributes, QStringLiteral("invalid"), QStringLiteral("spelling"));
    return written(attributes);
}

// Set while Qt's factories make the interface to wrap, so that ours is not asked again.
bool makingQtInterface = false;
}

// Qt keeps the interface it once made for an object, so one made before the edit had its
// Highlighter would go on answering. It is dropped here, and the next query goes through create().
void AccessibleSpellingEdit::watch(QAbstractScrollArea *edit)
{
    // The static initializer runs once per process, however many edits are watched.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleSpellingEdit::create);
        return true;
    }();
    Q_UNUSED(installed)
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(edit);
    // An interface of our own class is already the right one and stays.
    if (existing && !dynamic_cast<AccessibleSpellingEdit *>(existing)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

// Makes the wrapper for a text edit that has a Highlighter as its direct child. To get the
// interface to wrap, it queries Qt for the same object again; that nested query comes back here,
// is declined because of the flag, and so ends at Qt's own factory.
QAccessibleInterface *AccessibleSpellingEdit::create(const QString &className, QObject *object)
{
    Q_UNUSED(className)
    if (makingQtInterface || !(qobject_cast<QTextEdit *>(object) || qobject_cast<QPlainTextEdit *>(object))
        || !object->findChild<Highlighter *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Null means that this factory does not handle the object, and Qt goes on to the others.
        return nullptr;
    }
    // Must be set before the query and cleared after it: without it the nested call would query
    // again without end, and if it stayed set no later edit would get a wrapper.
    makingQtInterface = true;
    QAccessibleInterface *qtInterface = QAccessible::queryAccessibleInterface(object);
    makingQtInterface = false;
    return qtInterface ? new AccessibleSpellingEdit(qtInterface) : nullptr;
}

// The id is taken now, while the pointer is surely valid; the destructor cannot count on that.
AccessibleSpellingEdit::AccessibleSpellingEdit(QAccessibleInterface *qtInterface)
    : m_qt(qtInterface)
    , m_qtId(QAccessible::uniqueId(qtInterface))
{
}

AccessibleSpellingEdit::~AccessibleSpellingEdit()
{
    // By id: the cache may have deleted it already, when it empties itself at exit.
    QAccessible::deleteAccessibleInterface(m_qtId);
}

// This and the other one-line overrides pass on what Qt's interface answers. Only interface_cast()
// and attributes() add something of their own.
bool AccessibleSpellingEdit::isValid() const
{
    return m_qt->isValid();
}

QObject *AccessibleSpellingEdit::object() const
{
    return m_qt->object();
}

QWindow *AccessibleSpellingEdit::window() const
{
    return m_qt->window();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> AccessibleSpellingEdit::relations(QAccessible::Relation match) const
{
    return m_qt->relations(match);
}

QAccessibleInterface *AccessibleSpellingEdit::focusChild() const
{
    return m_qt->focusChild();
}

QAccessibleInterface *AccessibleSpellingEdit::childAt(int x, int y) const
{
    return m_qt->childAt(x, y);
}

QAccessibleInterface *AccessibleSpellingEdit::parent() const
{
    return m_qt->parent();
}

QAccessibleInterface *AccessibleSpellingEdit::child(int index) const
{
    return m_qt->child(index);
}

int AccessibleSpellingEdit::childCount() const
{
    return m_qt->childCount();
}

int AccessibleSpellingEdit::indexOfChild(const QAccessibleInterface *child) const
{
    return m_qt->indexOfChild(child);
}

QString AccessibleSpellingEdit::text(QAccessible::Text t) const
{
    return m_qt->text(t);
}

void AccessibleSpellingEdit::setText(QAccessible::Text t, const QString &text)
{
    m_qt->setText(t, text);
}

QRect AccessibleSpellingEdit::rect() const
{
    return m_qt->rect();
}

QAccessible::Role AccessibleSpellingEdit::role() const
{
    return m_qt->role();
}

QAccessible::State AccessibleSpellingEdit::state() const
{
    return m_qt->state();
}

QColor AccessibleSpellingEdit::foregroundColor() const
{
    return m_qt->foregroundColor();
}

QColor AccessibleSpellingEdit::backgroundColor() const
{
    return m_qt->backgroundColor();
}

void *AccessibleSpellingEdit::interface_cast(QAccessible::InterfaceType type)
{
    // Handing out this object instead of Qt's is what brings callers to attributes() below. The
    // test for qtText() keeps the text methods from being offered when there is nothing to forward
    // to.
    if (type == QAccessible::TextInterface && qtText()) {
        // The caller turns the void pointer back into a QAccessibleTextInterface, so it must point
        // to that base, whose address can differ from that of the whole object.
        return static_cast<QAccessibleTextInterface *>(this);
    }
    return m_qt->interface_cast(type);
}

void AccessibleSpellingEdit::virtual_hook(int id, void *data)
{
    m_qt->virtual_hook(id, data);
}

// The text methods use qtText() without a null check: they rely on interface_cast() having offered
// the text interface only where Qt has one.
void AccessibleSpellingEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    qtText()->selection(selectionIndex, startOffset, endOffset);
}

int AccessibleSpellingEdit::selectionCount() const
{
    return qtText()->selectionCount();
}

void AccessibleSpellingEdit::addSelection(int startOffset, int endOffset)
{
    qtText()->addSelection(startOffset, endOffset);
}

void AccessibleSpellingEdit::removeSelection(int selectionIndex)
{
    qtText()->removeSelection(selectionIndex);
}

void AccessibleSpellingEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    qtText()->setSelection(selectionIndex, startOffset, endOffset);
}

int AccessibleSpellingEdit::cursorPosition() const
{
    return qtText()->cursorPosition();
}

void AccessibleSpellingEdit::setCursorPosition(int position)
{
    qtText()->setCursorPosition(position);
}

QString AccessibleSpellingEdit::text(int startOffset, int endOffset) const
{
    return qtText()->text(startOffset, endOffset);
}

QString AccessibleSpellingEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return qtText()->textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleSpellingEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return qtText()->textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleSpellingEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return qtText()->textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int AccessibleSpellingEdit::characterCount() const
{
    return qtText()->characterCount();
}

QRect AccessibleSpellingEdit::characterRect(int offset) const
{
    return qtText()->characterRect(offset);
}

int AccessibleSpellingEdit::offsetAtPoint(const QPoint &point) const
{
    return qtText()->offsetAtPoint(point);
}

void AccessibleSpellingEdit::scrollToSubstring(int startIndex, int endIndex)
{
    qtText()->scrollToSubstring(startIndex, endIndex);
}

// Takes Qt's attributes and range for the offset, then narrows the range to the block and to the
// nearest spell-check underlines. The range returned thus lies either wholly inside one underline
// or wholly outside them, and the spelling attributes hold for all of it or none.
QString AccessibleSpellingEdit::attributes(int offset, int *startOffset, int *endOffset) const
{
    const QString qtAttributes = qtText()->attributes(offset, startOffset, endOffset);
    const QTextDocument *doc = document();
    // A negative start is no range that could be narrowed, and without a document there are no
    // underlines to look up.
    if (*startOffset < 0 || !doc) {
        return qtAttributes;
    }
    // The offset Qt answered for: -2 is the caret, -1 and the end stand for the last character.
    int position = offset == -2 ? cursorPosition() : offset;
    // With 10 characters, -1 and 10 both become 9. A caret behind the last character is moved in
    // the same way.
    if (position == -1 || position == characterCount()) {
        position = characterCount() - 1;
    }
    // Qt's range is one format of the document; the highlighter's underlines cut it further.
    const QTextBlock block = doc->findBlock(position);
    // The search covers one block, so the range must not reach past it: underlines in neighbouring
    // blocks are not looked at.
    int from = block.position();
    int to = block.position() + block.length();
    bool misspelled = false;
    // These formats lie over the text in the layout and are not part of the document's own
    // character formats, so they have to be read separately.
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        // An empty range covers no character, yet its edges would still cut the result.
        if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline || range.length <= 0) {
            continue;
        }
        // Layout ranges count from the start of their block, while offsets count from the start of
        // the document. In a block at 100, a range at 5 of length 4 covers 105 to 108, and its end
        // is 109.
        const int start = block.position() + range.start;
        const int end = start + range.length;
        if (start <= position && position < end) {
            // Replaces whatever earlier ranges had narrowed; the underline's own edges are the
            // limits now.
            from = start;
            to = end;
            misspelled = true;
            break;
        }
        // Between underlines 105–109 and 120–126, position 112 gets from 109 and to 120. qMax()
        // and qMin() keep the nearest edges in whatever order the ranges come. If Qt's range is
        // 100–115, the result is 109–115.
        if (end <= position) {
            from = qMax(from, end);
        } else {
            to = qMin(to, start);
        }
    }
    *startOffset = qMax(*startOffset, from);
    *endOffset = qMin(*endOffset, to);
    return misspelled ? withSpellingError(qtAttributes) : qtAttributes;
}

// Null when Qt's interface offers no text.
QAccessibleTextInterface *AccessibleSpellingEdit::qtText() const
{
    return m_qt->textInterface();
}

QTextDocument *AccessibleSpellingEdit::document() const
{
    // QTextEdit and QPlainTextEdit share no base class with document(), so each needs its own
    // cast. A null object() fails both casts and gives null, which attributes() checks for.
    if (const auto *rich = qobject_cast<const QTextEdit *>(object())) {
        return rich->document();
    }
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(object())) {
        return plain->document();
    }
    return nullptr;
}
}

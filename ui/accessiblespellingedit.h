// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ACCESSIBLESPELLINGEDIT_H
#define ORTHEL_ACCESSIBLESPELLINGEDIT_H

#include <QAccessible>
#include <QAccessibleInterface>

class QAbstractScrollArea;
class QTextDocument;

namespace Orthel
{
/**
 * The accessible interface of a text edit that a Highlighter marks misspelled words in.
 *
 * Qt's own interface of a QTextEdit or QPlainTextEdit reports the text attributes of the
 * document's character formats only, so the words a syntax highlighter underlines (in the
 * layout's formats, not in the document) reach assistive technology as plain text. This
 * interface is Qt's own one, wrapped: everything is passed on, and attributes() reports a
 * word the highlighter underlines with the spell-check underline as Qt reports a document
 * format with that underline ("text-underline-style:wave;text-underline-type:single;"),
 * plus "invalid:spelling;", the attribute screen readers announce as a spelling error.
 * The range it reports ends where the word's underline does.
 *
 * Qt makes interfaces through factories asked for an object's class name; the one of
 * watch() asks Qt's factories for their interface first and wraps it. Qt keeps that inner
 * interface in its cache as well, under its own id, which this interface deletes with
 * itself.
 */
class AccessibleSpellingEdit : public QAccessibleInterface, public QAccessibleTextInterface
{
public:
    /**
     * Makes the accessible interface of @p edit, a QTextEdit or QPlainTextEdit with a
     * Highlighter among its children, one of these from now on; an interface Qt made for
     * it earlier is dropped, so that the next request makes one.
     */
    static void watch(QAbstractScrollArea *edit);

    ~AccessibleSpellingEdit() override;

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    void virtual_hook(int id, void *data) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    /// Qt's attributes at @p offset, with those of a spelling error inside an underlined word.
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    explicit AccessibleSpellingEdit(QAccessibleInterface *qtInterface);
    static QAccessibleInterface *create(const QString &className, QObject *object);
    QAccessibleTextInterface *qtText() const;
    QTextDocument *document() const;

    QAccessibleInterface *const m_qt;
    const QAccessible::Id m_qtId;
    Q_DISABLE_COPY(AccessibleSpellingEdit)
};
}

#endif

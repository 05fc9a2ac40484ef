// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SPELLCHECKDECORATOR_H
#define ORTHEL_SPELLCHECKDECORATOR_H

#include "orthelui_export.h"

#include <QObject>

class QPlainTextEdit;
class QTextEdit;

namespace Orthel
{
class Highlighter;
class SpellCheckDecoratorPrivate;

/**
 * Gives a QTextEdit or QPlainTextEdit as-you-type spell checking in one line.
 *
 * The decorator creates a Highlighter for the edit and replaces the edit's context menu,
 * when the user right-clicks a misspelled word, with a menu of at most ten suggestions,
 * "Ignore" (accept the word for the rest of the session) and "Add to Dictionary" (accept
 * it for good). Everywhere else, and in a selection, the edit's own menu appears.
 * The menu never waits for a slow engine: it shows at once, saying that it is looking
 * for suggestions, and fills them in when they come (none after about 300 ms).
 *
 * The decorator is a child of the edit, which deletes it:
 * \code
 * auto *textEdit = new QTextEdit(this);
 * new Orthel::SpellCheckDecorator(textEdit);
 * \endcode
 *
 * \since 0.1
 * \sa Highlighter
 */
class ORTHELUI_EXPORT SpellCheckDecorator : public QObject
{
    Q_OBJECT
public:
    /// Decorates @p edit, which must not be null, and creates its highlighter (red underlines).
    explicit SpellCheckDecorator(QTextEdit *edit);

    /// As the former, for a QPlainTextEdit.
    explicit SpellCheckDecorator(QPlainTextEdit *edit);

    /// Stops watching the edit; the highlighter stays with the edit, which owns it.
    ~SpellCheckDecorator() override;

    /**
     * Uses @p highlighter for the menu from now on, for instance one with another underline
     * colour. The previous highlighter is neither deleted nor detached from the document.
     * Null makes the decorator create a default highlighter when it next needs one.
     */
    void setHighlighter(Highlighter *highlighter);

    /// The highlighter in use; a default one is created first when there is none.
    Highlighter *highlighter() const;

    /**
     * Shows the suggestion menu for a context-menu event on a misspelled word and then
     * returns true; returns false, letting the edit show its own menu, for every other
     * event. Filters the edit and its viewport alike.
     */
    bool eventFilter(QObject *obj, QEvent *event) override;

protected:
    /**
     * Whether words of the paragraph with @p textBlock may be offered for correction. This
     * implementation answers whether the edit is enabled; override it to keep chosen
     * paragraphs (quotations, code) out of correction.
     */
    virtual bool isSpellCheckingEnabledForBlock(const QString &textBlock) const;

private:
    friend class SpellCheckDecoratorPrivate;
    SpellCheckDecoratorPrivate *const d;
    Q_DISABLE_COPY(SpellCheckDecorator)
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "spellcheckdecorator.h"

#include "highlighter.h"
#include "loader.h"
#include "settingsimpl.h"
#include "suggestionmenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

namespace Orthel
{
namespace
{
bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}
}

class SpellCheckDecoratorPrivate
{
public:
    SpellCheckDecoratorPrivate(SpellCheckDecorator *decorator, QTextEdit *richEdit, QPlainTextEdit *plainEdit, QWidget *viewport)
        : decorator(decorator)
        , richEdit(richEdit)
        , plainEdit(plainEdit)
        , viewport(viewport)
    {
        createDefaultHighlighter();
        edit()->installEventFilter(decorator);
        viewport->installEventFilter(decorator);
    }

    QWidget *edit() const
    {
        return richEdit ? static_cast<QWidget *>(richEdit) : plainEdit;
    }

    void createDefaultHighlighter()
    {
        highlighter = richEdit ? new Highlighter(richEdit, QColor()) : new Highlighter(plainEdit, QColor());
    }

    QTextCursor cursorForPosition(const QPoint &pos) const
    {
        return richEdit ? richEdit->cursorForPosition(pos) : plainEdit->cursorForPosition(pos);
    }

    QTextCursor textCursor() const
    {
        return richEdit ? richEdit->textCursor() : plainEdit->textCursor();
    }

    void setTextCursor(const QTextCursor &cursor) const
    {
        if (richEdit) {
            richEdit->setTextCursor(cursor);
        } else {
            plainEdit->setTextCursor(cursor);
        }
    }

    bool handleContextMenu(const QContextMenuEvent *event);
    void execSuggestionMenu(const QPoint &globalPos, const QString &word);

    SpellCheckDecorator *const decorator;
    // Guarded: while the edit is being destroyed, its viewport may be gone before the
    // decorator, which is one of the edit's children too.
    const QPointer<QTextEdit> richEdit;
    const QPointer<QPlainTextEdit> plainEdit;
    const QPointer<QWidget> viewport;
    QPointer<Highlighter> highlighter;
};

bool SpellCheckDecoratorPrivate::handleContextMenu(const QContextMenuEvent *event)
{
    if (!highlighter) {
        createDefaultHighlighter();
    }
    const QTextCursor clickCursor = cursorForPosition(event->pos());
    const int clickPos = clickCursor.position();
    const QTextCursor cursor = textCursor();
    const bool clickInSelection = cursor.hasSelection() && clickPos >= cursor.selectionStart() && clickPos <= cursor.selectionEnd();

    QTextCursor wordCursor = clickCursor;
    wordCursor.clearSelection();
    wordCursor.select(QTextCursor::WordUnderCursor);
    QString word = wordCursor.selectedText();
    // Just after the end of a word is outside it, except for a word of one character,
    // which would otherwise hardly be hit.
    const bool mouseInWord = (clickPos >= wordCursor.selectionStart() && clickPos < wordCursor.selectionEnd()) || word.size() < 2;

    // The quotes around a quoted word are not part of it: the word is checked and
    // replaced without them, and they stay in the text.
    wordCursor.setPosition(wordCursor.position() - int(word.size()));
    if (!word.isEmpty() && isQuote(word.front())) {
        word.remove(0, 1);
        wordCursor.movePosition(QTextCursor::NextCharacter);
    }
    if (!word.isEmpty() && isQuote(word.back())) {
        word.chop(1);
    }
    wordCursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, int(word.size()));

    const bool misspelledUnderMouse = mouseInWord && highlighter->isActive() && !word.isEmpty() && highlighter->isWordMisspelled(word);
    const bool blockEnabled = decorator->isSpellCheckingEnabledForBlock(clickCursor.block().text());
    if (clickInSelection) {
        return false;
    }
    const bool offerCorrection = misspelledUnderMouse && blockEnabled;
    setTextCursor(offerCorrection ? wordCursor : clickCursor);
    if (!offerCorrection) {
        return false;
    }
    execSuggestionMenu(event->globalPos(), word);
    return true;
}

void SpellCheckDecoratorPrivate::execSuggestionMenu(const QPoint &globalPos, const QString &word)
{
    QTextCursor cursor = textCursor();
    SuggestionMenu menu(word);
    // The menu shows at once; suggestions that take the engine a while are filled in
    // when they come, and a menu closed before then is not touched.
    highlighter->suggestionsForWordLater(word, cursor, 10, &menu, [&menu, highlighter = highlighter](const QList<LabelledSuggestion> &suggestions) {
        menu.setSuggestions(suggestions, highlighter ? highlighter->currentLanguage() : QString());
    });
    // With all of the user's languages counting, the entry says which one the word goes
    // to: its sentence's, which the highlighter now checks in.
    const Loader *loader = Loader::openLoader();
    if (loader && loader->settings()->checkAllLanguages()) {
        menu.setAddedLanguageName(loader->languageNameForCode(highlighter->currentLanguage()));
    }
    // The language of the whole document: one of the user's languages, or detection per
    // sentence as the configuration has it.
    if (loader) {
        const bool detecting = loader->settings()->autodetectLanguage() && !highlighter->autoDetectLanguageDisabled();
        menu.addLanguageMenu(loader->settings()->userLanguages(), highlighter->currentLanguage(), detecting);
    }
    // The edit's own entries (Undo, Cut, Copy, Paste, Select All...) follow the spelling
    // ones; their actions belong to the standard menu, which lives as long as this one.
    const std::unique_ptr<QMenu> standard(richEdit ? richEdit->createStandardContextMenu() : plainEdit->createStandardContextMenu());
    menu.addSeparator();
    menu.addActions(standard->actions());
    const QAction *chosen = menu.exec(globalPos);
    // The menu runs an event loop: the edit or the highlighter may be gone by now.
    if (!chosen || !edit() || !highlighter || standard->actions().contains(const_cast<QAction *>(chosen))) {
        return;
    }
    if (chosen == menu.ignoreAction()) {
        highlighter->ignoreWord(word);
        highlighter->rehighlight();
    } else if (chosen == menu.addToDictionaryAction()) {
        highlighter->addWordToDictionary(word);
        highlighter->rehighlight();
    } else if (chosen == menu.detectLanguageAction()) {
        highlighter->setAutoDetectLanguageDisabled(false);
        highlighter->rehighlight();
    } else if (const QString language = menu.languageOf(chosen); !language.isEmpty()) {
        // The whole document is in the chosen language now: what detection found for its
        // sentences no longer counts, for the underlines nor for the next menu.
        for (QTextBlock block = highlighter->document()->begin(); block.isValid(); block = block.next()) {
            block.setUserData(nullptr);
        }
        highlighter->setAutoDetectLanguageDisabled(true);
        highlighter->setCurrentLanguage(language);
    } else {
        cursor.insertText(SuggestionMenu::suggestion(chosen));
        setTextCursor(cursor);
    }
}

SpellCheckDecorator::SpellCheckDecorator(QTextEdit *edit)
    : QObject(edit)
    , d(new SpellCheckDecoratorPrivate(this, edit, nullptr, edit->viewport()))
{
}

SpellCheckDecorator::SpellCheckDecorator(QPlainTextEdit *edit)
    : QObject(edit)
    , d(new SpellCheckDecoratorPrivate(this, nullptr, edit, edit->viewport()))
{
}

SpellCheckDecorator::~SpellCheckDecorator()
{
    // Usually the edit is deleting its children, this decorator among them: it is then
    // past its own destructor and no longer a QTextEdit, so d->edit()'s downcast would be
    // undefined. The parent, the edit as a QObject, is still valid to reach.
    if (QObject *edit = parent()) {
        edit->removeEventFilter(this);
    }
    if (d->viewport) {
        d->viewport->removeEventFilter(this);
    }
    delete d;
}

void SpellCheckDecorator::setHighlighter(Highlighter *highlighter)
{
    d->highlighter = highlighter;
}

Highlighter *SpellCheckDecorator::highlighter() const
{
    if (!d->highlighter) {
        d->createDefaultHighlighter();
    }
    return d->highlighter;
}

bool SpellCheckDecorator::eventFilter(QObject *obj, QEvent *event)
{
    Q_UNUSED(obj)
    if (event->type() != QEvent::ContextMenu) {
        return false;
    }
    return d->handleContextMenu(static_cast<QContextMenuEvent *>(event));
}

bool SpellCheckDecorator::isSpellCheckingEnabledForBlock(const QString &textBlock) const
{
    Q_UNUSED(textBlock)
    return d->edit() && d->edit()->isEnabled();
}
}

#include "moc_spellcheckdecorator.cpp"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_HIGHLIGHTER_H
#define ORTHEL_HIGHLIGHTER_H

#include "multilanguagespeller.h"
#include "orthelui_export.h"

#include <QColor>
#include <QStringList>
#include <QSyntaxHighlighter>

#include <functional>

class QPlainTextEdit;
class QTextCursor;
class QTextEdit;

namespace Orthel
{
class HighlighterPrivate;

/**
 * Underlines misspelled words in a QTextEdit or QPlainTextEdit while the user types.
 *
 * The highlighter splits each paragraph into sentences, detects each sentence's language
 * when the configuration asks for it (remembering the result per paragraph, so that a
 * keystroke identifies only the sentences it touched), checks every word and marks the
 * misspelled ones with a wavy spell-check underline. It watches the edit's key presses and
 * mouse clicks: while the user types inside a word only the edited paragraph is checked
 * again, and the whole document is checked again once the user leaves the word. The word
 * being typed is not underlined until the caret leaves it. The complete passes the
 * highlighter schedules itself, and the first pass over a new or replaced text, run in
 * slices of about 8 ms per turn of the event loop, the shown paragraphs first, so that the
 * window never freezes; rehighlight() and slotRehighlight() still highlight at once. Those
 * passes check again only the paragraphs whose outcome may have changed since they were last
 * checked (the edited ones, the lines around them, the caret's), or every paragraph once the
 * checking state changed (the language, checking switched on or off, the user's words, the
 * configuration, the colour): their outcome is that of checking the whole document, at the
 * cost of what changed. A subclass whose setMisspelled() formats by a state of its own calls
 * rehighlight() when that state changes.
 *
 * With automatic() set, checking switches itself off when the text has too many misspelled
 * words (typically a text in a language without a dictionary) and on again when their share
 * has fallen; every change of the state is announced by activeChanged() with a sentence for
 * the user.
 *
 * The highlighter is a child of its edit, which deletes it. Most applications do not create
 * one themselves but decorate the edit with a SpellCheckDecorator:
 * \code
 * auto *highlighter = new Orthel::Highlighter(textEdit);
 * connect(highlighter, &Orthel::Highlighter::activeChanged, statusBar, [statusBar](const QString &text) {
 *     statusBar->showMessage(text);
 * });
 * \endcode
 *
 * Without a dictionary for the configured default language the highlighter is inert: it
 * formats nothing and ignores the edit's events until setCurrentLanguage() names a language
 * for which a dictionary exists.
 *
 * \since 0.1
 * \sa SpellCheckDecorator, Speller
 */
class ORTHELUI_EXPORT Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    /**
     * Highlights the document of @p edit and watches the edit's events. The persisted
     * configuration is read again first, so that every new highlighter starts from what the
     * user saved; the words are checked in the configured default language. An invalid
     * @p col (the default) underlines in red. @p edit must not be null.
     */
    explicit Highlighter(QTextEdit *edit, const QColor &col = QColor());

    /// As the former, for a QPlainTextEdit.
    explicit Highlighter(QPlainTextEdit *edit, const QColor &col = QColor());

    ~Highlighter() override;

    /// Whether a dictionary exists for the current language; when false nothing is highlighted.
    bool spellCheckerFound() const;

    /**
     * The language words are checked in. With language detection on this is, after a pass,
     * the language of the last sentence checked. Empty when no dictionary is installed.
     */
    QString currentLanguage() const;

    /**
     * The language the sentence at @p cursor was checked in: the one detected for it when
     * its paragraph has been highlighted with language detection, otherwise currentLanguage().
     * For showing the language where the user is writing.
     */
    QString languageAt(const QTextCursor &cursor) const;

    /// Whether misspelled words are underlined (true after construction).
    bool isActive() const;

    /**
     * Switches checking on or off and highlights the document again at once (switching off
     * removes every underline). Emits activeChanged() when the state changed; setting the
     * current state again does nothing.
     */
    void setActive(bool active);

    /// Whether checking switches itself off and on by the share of misspelled words (false by default).
    bool automatic() const;

    /// Turns the automatic switch on or off; turning it on evaluates the switch at once.
    void setAutomatic(bool automatic);

    /// Whether sentences are checked in the current language instead of their detected one.
    bool autoDetectLanguageDisabled() const;

    /// Keeps every sentence in the current language when @p autoDetectDisabled is true; effective from the next highlighted paragraph.
    void setAutoDetectLanguageDisabled(bool autoDetectDisabled);

    /// Whether the user has typed inside a word since the last navigation key or click.
    bool intraWordEditing() const;

    /// Sets whether the user is editing inside a word; a later navigation key or click then checks the whole document.
    void setIntraWordEditing(bool editing);

    /// The colour of later underlines; taken as given, even when invalid. Does not highlight again.
    void setMisspelledColor(const QColor &color);

    /// Whether the configuration wants checking switched on in new edits; for the application to decide.
    bool checkerEnabledByDefault() const;

    /**
     * Whether @p word is misspelled in the current language; false for an empty word, for a
     * word of the user's ignore list and without a dictionary.
     */
    bool isWordMisspelled(const QString &word);

    /// Adds @p word to the user's personal dictionary. Does not highlight again; call rehighlight().
    void addWordToDictionary(const QString &word);

    /// Accepts @p word for the rest of the session. Does not highlight again; call rehighlight().
    void ignoreWord(const QString &word);

    /**
     * Suggestions for @p word in the current language, in the backend's order, at most
     * @p max of them (all when @p max is negative). Empty without a dictionary.
     */
    QStringList suggestionsForWord(const QString &word, int max = -1);

    /**
     * As the former, in the language detected for the sentence at @p cursor when one was
     * cached for its paragraph; the current language changes to it and stays so.
     */
    QStringList suggestionsForWord(const QString &word, const QTextCursor &cursor, int max = -1);

    /**
     * As the former, without waiting for the engine, which may take seconds over a word,
     * and with the language each suggestion comes from (with "check against all of my
     * languages" on, the sentence's language first, then the user's other languages):
     * @p done gets them once, on @p context's thread, as soon as the engines answer, and
     * at the latest after about 300 ms with those that came by then (none from an engine
     * that took longer). Nothing is called once @p context is destroyed. A menu can
     * show at once and fill them in. The caller's thread runs an event loop.
     * \since 0.2
     */
    void suggestionsForWordLater(
        const QString &word, const QTextCursor &cursor, int max, const QObject *context, std::function<void(const QList<LabelledSuggestion> &)> done);

    /**
     * Highlights @p document instead of the edit's document (null detaches the highlighter).
     * Hides QSyntaxHighlighter::setDocument(), which is not virtual: call it on a Highlighter.
     */
    void setDocument(QTextDocument *document);

    /// Watches key presses in the edit and mouse presses in its viewport; never consumes an event.
    bool eventFilter(QObject *o, QEvent *e) override;

Q_SIGNALS:
    /// The checking state changed; @p description is a translated sentence for the user.
    void activeChanged(const QString &description);

public Q_SLOTS:
    /**
     * Checks words in @p language from now on and schedules highlighting the document
     * again. When no dictionary exists for @p language, the current language stays, but the
     * highlighter is inert until a language with a dictionary is set.
     */
    void setCurrentLanguage(const QString &language);

    /// Evaluates the automatic switch (nothing happens unless automatic() is set and at least 10 words were checked).
    void slotAutoDetection();

    /// Highlights the whole document again, or only the paragraph of the edit's cursor when no complete pass is due.
    void slotRehighlight();

protected:
    /// Checks the words of the paragraph @p text and formats the misspelled ones.
    void highlightBlock(const QString &text) override;

    /// Formats the @p count characters at @p start of the current paragraph as misspelled.
    virtual void setMisspelled(int start, int count);

    /// Formats the @p count characters at @p start of the current paragraph as correct.
    virtual void unsetMisspelled(int start, int count);

private:
    HighlighterPrivate *const d;
    Q_DISABLE_COPY(Highlighter)
};
}

#endif

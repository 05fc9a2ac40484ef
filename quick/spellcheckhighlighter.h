// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_QUICK_SPELLCHECKHIGHLIGHTER_H
#define ORTHEL_QUICK_SPELLCHECKHIGHLIGHTER_H

#include <QColor>
#include <QQuickTextDocument>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QtQml/qqmlregistration.h>

#include "languagecache.h"

/// The module's name for the language cache the highlighter attaches to each block.
using LanguageCache = Orthel::LanguageCache;

class SpellcheckHighlighterPrivate;

/**
 * As-you-type spell checking for a QtQuick text item, the QML type SpellcheckHighlighter.
 *
 * The highlighter works on the QTextDocument behind a TextEdit or TextArea, handed over
 * through @c document. Misspelled words are drawn in @c misspelledColor with an underline
 * of that colour; the misspelled word that touches the cursor also gets a faint
 * background, and lines that begin with ">" (quoted mail) are shown greyed and not
 * checked. Each sentence is checked in the language detected for it when language
 * detection is on.
 *
 * A QtQuick item offers no text cursor to C++, so QML keeps @c cursorPosition,
 * @c selectionStart and @c selectionEnd bound to the item's and moves the item's cursor
 * when the highlighter emits changeCursorPosition(). A context menu asks suggestions()
 * at the position the user clicked and offers replaceWord(), ignoreWord() and
 * addWordToDictionary():
 *
 * \code
 * TextArea {
 *     id: area
 *     SpellcheckHighlighter {
 *         id: highlighter
 *         document: area.textDocument
 *         cursorPosition: area.cursorPosition
 *         selectionStart: area.selectionStart
 *         selectionEnd: area.selectionEnd
 *         onChangeCursorPosition: (start, end) => area.select(start, end)
 *     }
 * }
 * \endcode
 *
 * As the widget highlighter does, it leaves the word being typed unmarked until the caret
 * leaves it, and runs the complete passes it schedules itself in slices of about 8 ms per
 * turn of the event loop, the blocks within the window first, checking again only the blocks
 * whose outcome may have changed since they were last checked.
 *
 * Without a dictionary for the default language the highlighter stays inert
 * (@c spellCheckerFound is false) until setCurrentLanguage() finds one. With
 * @c automatic set it switches checking off when a text has too many misspellings and
 * back on when the ratio has fallen, telling the user through activeChanged(QString).
 *
 * \since 0.1
 */
class SpellcheckHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
    QML_ELEMENT

    /// The document of the text item; null detaches the highlighter from its document.
    Q_PROPERTY(QQuickTextDocument *document READ quickTextDocument WRITE setQuickTextDocument NOTIFY documentChanged)
    /// The item's cursor position; a new value re-highlights at the next turn of the event loop.
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    /// Start of the item's selection.
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    /// End of the item's selection.
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    /// Whether the word found by the last suggestions() call is misspelled.
    Q_PROPERTY(bool wordIsMisspelled READ wordIsMisspelled NOTIFY wordIsMisspelledChanged)
    /// The word found by the last suggestions() call, without surrounding quote characters.
    Q_PROPERTY(QString wordUnderMouse READ wordUnderMouse NOTIFY wordUnderMouseChanged)
    /// Colour of misspelled words and of their underline; red by default.
    Q_PROPERTY(QColor misspelledColor READ misspelledColor WRITE setMisspelledColor NOTIFY misspelledColorChanged)
    /// The language of the speller, which follows the sentences being checked.
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    /**
     * The language of the sentence at @c cursorPosition, as detected when it was checked;
     * @c currentLanguage while that sentence has not been checked or has no language of its
     * own. A status line shows this one: @c currentLanguage follows the sentences being
     * checked, which are not always the one being read.
     */
    Q_PROPERTY(QString languageAtCursor READ languageAtCursor NOTIFY languageAtCursorChanged)
    /// Whether a dictionary exists for the speller's language; without one nothing is highlighted.
    Q_PROPERTY(bool spellCheckerFound READ spellCheckerFound CONSTANT)
    /// Whether checking is on; when off no word is underlined.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    /// Whether checking switches itself off and on by the share of misspelled words.
    Q_PROPERTY(bool automatic READ automatic WRITE setAutomatic NOTIFY automaticChanged)
    /// When true, every sentence is checked in the current language instead of its detected one.
    Q_PROPERTY(bool autoDetectLanguageDisabled READ autoDetectLanguageDisabled WRITE setAutoDetectLanguageDisabled NOTIFY autoDetectLanguageDisabledChanged)

public:
    /// A highlighter for the default language, attached to no document yet.
    explicit SpellcheckHighlighter(QObject *parent = nullptr);
    ~SpellcheckHighlighter() override;

    /// The attached document; null when none is attached or the text item has gone.
    QQuickTextDocument *quickTextDocument() const;
    /**
     * Attaches @p document, watching its text item for key and mouse presses, and
     * highlights it. The previous document, if any, is released first; null only
     * detaches. Writing the attached document again does nothing.
     */
    void setQuickTextDocument(QQuickTextDocument *document);

    int cursorPosition() const;
    /// Stores @p position and schedules a re-highlight; the same value again does nothing.
    void setCursorPosition(int position);

    int selectionStart() const;
    /// Stores @p position; the same value again does nothing.
    void setSelectionStart(int position);

    int selectionEnd() const;
    /// Stores @p position; the same value again does nothing.
    void setSelectionEnd(int position);

    bool wordIsMisspelled() const;
    QString wordUnderMouse() const;

    QColor misspelledColor() const;
    /**
     * Uses @p color for misspelled words in the blocks highlighted from now on; blocks
     * not highlighted again keep their colour. The same colour again does nothing.
     */
    void setMisspelledColor(const QColor &color);

    QString currentLanguage() const;
    QString languageAtCursor() const;
    bool spellCheckerFound() const;

    bool active() const;
    /// Switches checking on or off and re-highlights the document; the same value again does nothing.
    /// Checking switched off here stays off: the automatic switch turns on only what it turned off.
    void setActive(bool active);

    bool automatic() const;
    /// Switches the automatic switch on or off; switching it on evaluates the switch at once.
    void setAutomatic(bool automatic);

    bool autoDetectLanguageDisabled() const;
    /// Takes effect at the next highlighted block.
    void setAutoDetectLanguageDisabled(bool disabled);

    /**
     * Moves the item's cursor to @p position (through changeCursorPosition()), sets
     * @c wordUnderMouse and @c wordIsMisspelled from the word there and returns up to
     * @p max suggestions for it (all of them when @p max is negative). Empty when the
     * word is correct, when @p position lies inside the selection, or when no document
     * is attached (then nothing is emitted either).
     *
     * Bounded by the speller's limit: it waits for the engine at most about 300 ms (for
     * each language, with "check against all of my languages" on). A word the engine takes
     * longer over gets no suggestions, and the engine is not asked about it again in this
     * process, so a menu that calls this before it opens never waits longer than that and
     * no suggestions arrive late. To open the menu before asking, call this from a
     * Qt.callLater() after open() and fill the menu's model with the result.
     */
    Q_INVOKABLE QStringList suggestions(int position, int max = 5);

    /// Accepts @p word for the rest of the session and re-highlights the document.
    Q_INVOKABLE void ignoreWord(const QString &word);

    /// Adds @p word to the personal dictionary and re-highlights the document.
    Q_INVOKABLE void addWordToDictionary(const QString &word);

    /**
     * Replaces the word at @p at (the cursor position when -1) by @p word, leaving
     * quote characters around it in place. Does nothing without a document.
     */
    Q_INVOKABLE void replaceWord(const QString &word, int at = -1);

    /// Whether the speller, in its current language, takes @p word as misspelled.
    Q_INVOKABLE bool isWordMisspelled(const QString &word);

    /**
     * The language of the sentence at the document position @p position, as @c languageAtCursor
     * tells it for the cursor; @c currentLanguage without a document.
     */
    Q_INVOKABLE QString languageAt(int position) const;

Q_SIGNALS:
    void documentChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void wordIsMisspelledChanged();
    void wordUnderMouseChanged();
    /// Asks QML to move the item's cursor, selecting from @p start to @p end.
    void changeCursorPosition(int start, int end);
    void activeChanged();
    void misspelledColorChanged();
    void autoDetectLanguageDisabledChanged();
    void automaticChanged();
    void currentLanguageChanged();
    void languageAtCursorChanged();
    /// Checking was switched on or off; @p description says so in a sentence for the user.
    void activeChanged(const QString &description);

public Q_SLOTS:
    /**
     * Checks from now on in @p language. When it has no dictionary the previous
     * language is kept but nothing is highlighted until a language with one is set.
     */
    void setCurrentLanguage(const QString &language);

    /// Evaluates the automatic switch; does nothing unless @c automatic is set.
    void slotAutoDetection();

    /// Re-highlights the whole document, or only the cursor's block when no full pass is due.
    void slotRehighlight();

public:
    /// Watches key and mouse presses in the text item; never consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    virtual void setMisspelled(int start, int count);
    virtual void setMisspelledAtCursor(int start, int count);
    virtual void unsetMisspelled(int start, int count);
    void highlightBlock(const QString &text) override;

private:
    friend class SpellcheckHighlighterPrivate;
    QTextCursor currentTextCursor() const;

    SpellcheckHighlighterPrivate *const d;
    Q_DISABLE_COPY(SpellcheckHighlighter)
};

#endif

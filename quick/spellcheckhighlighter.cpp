// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "spellcheckhighlighter.h"

#include "logging.h"

#include "asyoutypecontroller.h"
#include "speller.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace
{
bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}
}

// Connects the as-you-type controller to a Qt Quick item: it answers the controller's questions
// about the caret and the visible blocks from what QML has written, and holds the formats that
// highlightBlock() paints with.
class SpellcheckHighlighterPrivate : public Orthel::AsYouTypeController
{
public:
    explicit SpellcheckHighlighterPrivate(SpellcheckHighlighter *qq)
        : AsYouTypeController(qq, ORTHEL_QUICK_LOG, Typing::LeavesPassAlone)
        , languageAtCursor(speller().language())
        , q(qq)
    {
        // The default member initialiser of misspelledColor has already run here, so the first
        // formats are red.
        buildMisspelledFormats();
        quoteFormat.setForeground(QColor(QStringLiteral("#7f8c8d")));
    }

    // Built before any dictionary is found: a highlighter that finds its dictionary only
    // later marks misspelled words as visibly as one that had it from the start.
    void buildMisspelledFormats()
    {
        // Starting from an empty format keeps a rebuild after a colour change from inheriting
        // earlier settings.
        misspelledFormat = QTextCharFormat();
        misspelledFormat.setForeground(misspelledColor);
        misspelledFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        misspelledFormat.setUnderlineColor(misspelledColor);

        // Copied before the background is added, so the two formats differ in the faint tint
        // alone.
        cursorMisspelledFormat = misspelledFormat;
        QColor faint = misspelledColor;
        faint.setAlphaF(0.1f);
        cursorMisspelledFormat.setBackground(faint);
    }

    // Looked up at each use rather than stored, because the text item can vanish between two
    // calls. Null means that no document is attached or that it has gone.
    QTextDocument *textDocument() const
    {
        return document ? document->textDocument() : nullptr;
    }

    QTextCursor caret() const override
    {
        return q->currentTextCursor();
    }

    // The blocks within the window, found through the item's positionAt(); without a
    // window, the block of the caret.
    std::pair<int, int> visibleBlocks() const override
    {
        // The fallback for the early returns below. Without a document caret() is a null cursor,
        // whose block number is 0.
        const int caretBlock = caret().blockNumber();
        auto *item = document ? qobject_cast<QQuickItem *>(document->parent()) : nullptr;
        QTextDocument *doc = textDocument();
        if (!item || !item->window() || !doc) {
            return {caretBlock, caretBlock};
        }
        // The part of the item that the window shows, in the item's own coordinates. An item 5000
        // high that is scrolled to y = -1000 in a window 600 high gives y from 1000 to 1600.
        const QRectF shown = item->mapRectFromScene(QRectF(QPointF(0, 0), item->window()->size())).intersected(item->boundingRect());
        const auto blockAt = [item, doc](const QPointF &point) {
            int position = 0;
            // positionAt() is called by name because the item's C++ class is not part of Qt
            // Quick's public API. If the call fails, position stays 0 and the first block is
            // reported.
            QMetaObject::invokeMethod(item, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, point.x()), Q_ARG(qreal, point.y()));
            return doc->findBlock(position).blockNumber();
        };
        // An item scrolled out of the window or without a size has no corners to look up.
        if (shown.isEmpty()) {
            return {caretBlock, caretBlock};
        }
        return {blockAt(shown.topLeft()), blockAt(shown.bottomRight())};
    }

    static QString description(Announcement announcement)
    {
        switch (announcement) {
        case Announcement::Enabled:
            return SpellcheckHighlighter::tr("As-you-type spell checking enabled.");
        case Announcement::Disabled:
            return SpellcheckHighlighter::tr("As-you-type spell checking disabled.");
        case Announcement::TooManyMisspelled:
            // Shares the return below the switch, which also gives the function a result on each
            // path. An enumerator added without its own case would get this message too.
            break;
        }
        return SpellcheckHighlighter::tr("Too many misspelled words. As-you-type spell checking disabled.");
    }

    // The automatic switch changed the state.
    void announce(Announcement announcement) override
    {
        // The overload without an argument is the property's notify signal and updates bindings;
        // the one with text is for telling the user. Both are needed here because the change did
        // not come through SpellcheckHighlighter::setActive(), which emits its own pair.
        Q_EMIT q->activeChanged();
        Q_EMIT q->activeChanged(description(announcement));
    }

    // Tells QML when the language at the cursor is another than last told: after the cursor
    // moved, its sentence was checked, or the language it falls back to changed.
    void updateLanguageAtCursor()
    {
        // languageAt() falls back to the speller's language, so a change of that language can
        // alter the result although the cursor has not moved.
        const QString language = q->languageAt(cursorPosition);
        if (language != languageAtCursor) {
            languageAtCursor = language;
            Q_EMIT q->languageAtCursorChanged();
        }
    }

    // The word at position, without one leading and one trailing quote character, and a
    // cursor that selects exactly those characters.
    QTextCursor selectWordAt(QTextDocument *doc, int position, QString &word) const;

    QTextCharFormat misspelledFormat;
    QTextCharFormat cursorMisspelledFormat;
    QTextCharFormat quoteFormat;
    QString wordUnderMouse;
    QString languageAtCursor;
    // The text item owns the document and may go first; the guard turns that into "no document".
    QPointer<QQuickTextDocument> document;
    // These three hold what QML last wrote, unchecked. Clamp them to the document before using
    // them as cursor positions, as currentTextCursor() and selectWordAt() do.
    int cursorPosition = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    qint32 wordIsMisspelled = 0;
    QColor misspelledColor = Qt::red;
    SpellcheckHighlighter *const q;
};

QTextCursor SpellcheckHighlighterPrivate::selectWordAt(QTextDocument *doc, int position, QString &word) const
{
    QTextCursor cursor(doc);
    // characterCount() includes the final paragraph separator, so the last valid position is one
    // less. An empty document has a count of 1 and leaves position 0.
    cursor.setPosition(qBound(0, position, doc->characterCount() - 1));
    cursor.select(QTextCursor::WordUnderCursor);
    word = cursor.selectedText();
    // Drops the selection and goes back to the word's start, so that it can be selected again
    // without quotes. If 'cat' with its quotes spans 10 to 15, the cursor goes to 10, then to 11
    // past the leading quote; the word shrinks to cat and the final selection is 11 to 14.
    cursor.setPosition(cursor.selectionEnd() - int(word.size()));
    if (!word.isEmpty() && isQuote(word.front())) {
        word.remove(0, 1);
        cursor.movePosition(QTextCursor::NextCharacter);
    }
    // Tested for emptiness again, since a lone quote character was already removed by the step
    // above.
    if (!word.isEmpty() && isQuote(word.back())) {
        word.chop(1);
    }
    cursor.setPosition(cursor.position() + int(word.size()), QTextCursor::KeepAnchor);
    return cursor;
}

SpellcheckHighlighter::SpellcheckHighlighter(QObject *parent)
    : QSyntaxHighlighter(parent)
    , d(new SpellcheckHighlighterPrivate(this))
{
    if (d->spellCheckerFound()) {
        // By the time the event loop turns, QML has set the document.
        d->scheduleRehighlight(0);
    }
}

SpellcheckHighlighter::~SpellcheckHighlighter()
{
    // The document's signals must be cut off before d is deleted: the base class destructor runs
    // later and still handles the document, and a highlightBlock() call by then would use a
    // dangling d.
    if (QTextDocument *doc = document()) {
        disconnect(doc, nullptr, this, nullptr);
    }
    delete d;
}

QQuickTextDocument *SpellcheckHighlighter::quickTextDocument() const
{
    return d->document;
}

void SpellcheckHighlighter::setQuickTextDocument(QQuickTextDocument *document)
{
    if (document == d->document) {
        return;
    }
    // Both ties to the old text item are undone while its pointer is still known: the event filter
    // on the item and the connections to its QTextDocument. Otherwise its key presses and edits
    // would go on arriving here.
    if (d->document) {
        if (QObject *item = d->document->parent()) {
            item->removeEventFilter(this);
        }
        if (QTextDocument *doc = d->document->textDocument()) {
            disconnect(doc, nullptr, this, nullptr);
        }
    }
    d->document = document;
    if (document) {
        if (QObject *item = document->parent()) {
            item->installEventFilter(this);
        }
    }
    // Runs after the new pointer is stored, because textDocument(), caret() and visibleBlocks()
    // all read it. A null document passes null on and so detaches.
    d->setDocument(d->textDocument());
    Q_EMIT documentChanged();
    d->updateLanguageAtCursor();
}

int SpellcheckHighlighter::cursorPosition() const
{
    return d->cursorPosition;
}

void SpellcheckHighlighter::setCursorPosition(int position)
{
    if (position == d->cursorPosition) {
        return;
    }
    d->cursorPosition = position;
    // Only deferred work is started here. The language below is looked up at once from what
    // earlier checks have cached, without waiting for the pass.
    d->scheduleRehighlight(0);
    Q_EMIT cursorPositionChanged();
    d->updateLanguageAtCursor();
}

int SpellcheckHighlighter::selectionStart() const
{
    return d->selectionStart;
}

void SpellcheckHighlighter::setSelectionStart(int position)
{
    if (position == d->selectionStart) {
        return;
    }
    // Unlike the cursor position, a selection end starts no pass; currentTextCursor() picks it up
    // the next time it is asked.
    d->selectionStart = position;
    Q_EMIT selectionStartChanged();
}

int SpellcheckHighlighter::selectionEnd() const
{
    return d->selectionEnd;
}

void SpellcheckHighlighter::setSelectionEnd(int position)
{
    if (position == d->selectionEnd) {
        return;
    }
    d->selectionEnd = position;
    Q_EMIT selectionEndChanged();
}

bool SpellcheckHighlighter::wordIsMisspelled() const
{
    return d->wordIsMisspelled != 0;
}

QString SpellcheckHighlighter::wordUnderMouse() const
{
    return d->wordUnderMouse;
}

QColor SpellcheckHighlighter::misspelledColor() const
{
    return d->misspelledColor;
}

void SpellcheckHighlighter::setMisspelledColor(const QColor &color)
{
    if (color == d->misspelledColor) {
        return;
    }
    d->misspelledColor = color;
    // Text already painted holds copies of the old formats, so rebuilding them does not recolour
    // it; that takes another highlightBlock() call.
    d->buildMisspelledFormats();
    d->forgetHighlightedBlocks();
    Q_EMIT misspelledColorChanged();
}

QString SpellcheckHighlighter::currentLanguage() const
{
    return d->speller().language();
}

QString SpellcheckHighlighter::languageAtCursor() const
{
    return d->languageAtCursor;
}

QString SpellcheckHighlighter::languageAt(int position) const
{
    if (const QTextDocument *doc = d->textDocument()) {
        const QTextBlock block = doc->findBlock(qBound(0, position, doc->characterCount() - 1));
        // A block that was never checked has no user data, and the cast then gives null as well.
        if (const auto *cache = dynamic_cast<const LanguageCache *>(block.userData())) {
            // The cache counts from the start of its block: document position 130 in a block that
            // starts at 100 is looked up as 30. An empty answer covers both a position outside the
            // cached sentences and a sentence without a language.
            const QString language = cache->languageAt(position - block.position());
            if (!language.isEmpty()) {
                return language;
            }
        }
    }
    return currentLanguage();
}

bool SpellcheckHighlighter::spellCheckerFound() const
{
    return d->spellCheckerFound();
}

bool SpellcheckHighlighter::active() const
{
    return d->isActive();
}

void SpellcheckHighlighter::setActive(bool active)
{
    if (!d->setActive(active)) {
        return;
    }
    Q_EMIT activeChanged();
    // QSyntaxHighlighter's own rehighlight() runs over the whole document before it returns,
    // unlike the controller's scheduled passes. The sentence for the user is therefore emitted
    // after the marks have been brought up to date.
    rehighlight();
    Q_EMIT activeChanged(d->description(active ? SpellcheckHighlighterPrivate::Announcement::Enabled : SpellcheckHighlighterPrivate::Announcement::Disabled));
}

bool SpellcheckHighlighter::automatic() const
{
    return d->isAutomatic();
}

void SpellcheckHighlighter::setAutomatic(bool automatic)
{
    if (!d->setAutomatic(automatic)) {
        return;
    }
    Q_EMIT automaticChanged();
    // The text may already be past the limit, so the switch is not left waiting for the next edit.
    if (automatic) {
        slotAutoDetection();
    }
}

bool SpellcheckHighlighter::autoDetectLanguageDisabled() const
{
    return d->autoDetectLanguageDisabled();
}

void SpellcheckHighlighter::setAutoDetectLanguageDisabled(bool disabled)
{
    if (disabled == d->autoDetectLanguageDisabled()) {
        return;
    }
    d->setAutoDetectLanguageDisabled(disabled);
    Q_EMIT autoDetectLanguageDisabledChanged();
}

QStringList SpellcheckHighlighter::suggestions(int position, int max)
{
    if (!d->textDocument()) {
        return {};
    }
    // Runs QML handlers before it returns, so nothing read from the document earlier may be reused
    // after this line.
    Q_EMIT changeCursorPosition(position, position);
    // QML may have moved the item's cursor and selection in response; they may even
    // have taken the document away.
    QTextDocument *doc = d->textDocument();
    if (!doc) {
        return {};
    }
    // Read after the signal, so this is the selection as QML has left it. Both of its ends count
    // as inside.
    const QTextCursor selection = currentTextCursor();
    const bool insideSelection = selection.hasSelection() && selection.selectionStart() <= position && position <= selection.selectionEnd();

    // Fills wordUnderMouse through the output parameter, so the member must be set before its
    // change signal.
    const QTextCursor word = d->selectWordAt(doc, position, d->wordUnderMouse);
    Q_EMIT wordUnderMouseChanged();

    // A click beside the word does not count as one on it: for a word at 10 to 14, position 14 is
    // already outside. A single character or an empty result skips this rule and goes to the check
    // below, where an empty word is never misspelled.
    if ((position < word.selectionStart() || position >= word.selectionEnd()) && d->wordUnderMouse.size() >= 2) {
        d->wordIsMisspelled = 0;
    } else {
        d->wordIsMisspelled = !d->wordUnderMouse.isEmpty() && d->isMisspelled(d->wordUnderMouse) ? 1 : 0;
    }
    // Emitted even when the value is the same as after the previous call.
    Q_EMIT wordIsMisspelledChanged();

    if (!d->wordIsMisspelled || insideSelection) {
        return {};
    }
    return d->suggestionsAt(d->wordUnderMouse, selection, max);
}

void SpellcheckHighlighter::ignoreWord(const QString &word)
{
    // The word must be known to the speller before the document is highlighted again, or its other
    // occurrences would be marked once more.
    d->speller().addToSession(word);
    rehighlight();
}

void SpellcheckHighlighter::addWordToDictionary(const QString &word)
{
    d->speller().addToPersonal(word);
    rehighlight();
}

void SpellcheckHighlighter::replaceWord(const QString &word, int at)
{
    QTextDocument *doc = d->textDocument();
    if (!doc) {
        return;
    }
    QString found;
    // Uses the same word limits as suggestions(), so the menu's choice replaces the word it was
    // made for. In "teh" with quotes only the three letters are selected, and insertText()
    // replaces just those.
    QTextCursor cursor = d->selectWordAt(doc, at == -1 ? d->cursorPosition : at, found);
    cursor.insertText(word);
}

bool SpellcheckHighlighter::isWordMisspelled(const QString &word)
{
    return d->isMisspelled(word);
}

bool SpellcheckHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->spellCheckerFound()) {
        return false;
    }
    // The filter runs before the item handles the key, so the controller learns of a key press
    // ahead of the edit it causes. The check on watched keeps out keys from an object that is not
    // the current text item.
    if (event->type() == QEvent::KeyPress && d->document && watched == d->document->parent()) {
        d->keyPressed(static_cast<QKeyEvent *>(event));
    } else if (event->type() == QEvent::MouseButtonPress) {
        d->mousePressed();
    }
    return false;
}

void SpellcheckHighlighter::setCurrentLanguage(const QString &language)
{
    // Kept from before the call, since setLanguage() can change what the speller reports.
    const QString previous = d->speller().language();
    if (!d->setLanguage(language)) {
        qCDebug(ORTHEL_QUICK_LOG) << "No dictionary for \"" << language << "\" staying with the current language.";
        return;
    }
    // Setting the language already in use succeeds but is no change, so it emits nothing.
    if (d->speller().language() != previous) {
        Q_EMIT currentLanguageChanged();
    }
    // Sentences without a detected language take the speller's, so the cursor's language can
    // follow this change.
    d->updateLanguageAtCursor();
}

void SpellcheckHighlighter::highlightBlock(const QString &text)
{
    // Has to stay ahead of the quote test, because text.front() is valid only for a text that is
    // not empty.
    if (!d->checksBlock(currentBlock(), text)) {
        return;
    }
    if (text.front() == QLatin1Char('>')) {
        // Quoted lines are someone else's text: shown greyed, neither checked nor counted.
        if (d->isActive()) {
            setFormat(0, int(text.size()), d->quoteFormat);
        }
        return;
    }
    // Relative to this block, so it is negative or past the end when the cursor is in another one
    // and then touches no word here. While text is selected, the cursor's position is the
    // selection's end.
    const int cursorOffset = currentTextCursor().position() - currentBlock().position();
    const int n = int(text.size());
    // While the user types at the end of a word, leave its marking alone until the word is done.
    const bool typingWord = n >= 2 && cursorOffset == n - 2 && text.at(n - 2).isLetter();
    if (!typingWord) {
        // Receives each result as an offset within the block. Both edges of a word count as
        // touching: a word at 3 with length 5 gets the faint background for offsets 3 to 8.
        // Painting goes through virtual methods, which lets a subclass draw the marks differently.
        d->checkBlock(currentBlock(), text, [this, cursorOffset](int start, int length, bool misspelled) {
            if (!misspelled) {
                unsetMisspelled(start, length);
            } else if (start <= cursorOffset && cursorOffset <= start + length) {
                setMisspelledAtCursor(start, length);
            } else {
                setMisspelled(start, length);
            }
        });
    }
    // QSyntaxHighlighter goes on to the next block when a block's state changes. With the same
    // state after each check, a later edit does not spread beyond the blocks it touched.
    setCurrentBlockState(0);
    // Comes after the check, which may have found a new language for the cursor's sentence.
    if (currentBlock().contains(d->cursorPosition)) {
        d->updateLanguageAtCursor();
    }
}

void SpellcheckHighlighter::slotAutoDetection()
{
    d->evaluateSwitch();
}

void SpellcheckHighlighter::slotRehighlight()
{
    d->rehighlight();
}

void SpellcheckHighlighter::setMisspelled(int start, int count)
{
    setFormat(start, count, d->misspelledFormat);
}

void SpellcheckHighlighter::setMisspelledAtCursor(int start, int count)
{
    setFormat(start, count, d->cursorMisspelledFormat);
}

void SpellcheckHighlighter::unsetMisspelled(int start, int count)
{
    setFormat(start, count, QTextCharFormat());
}

QTextCursor SpellcheckHighlighter::currentTextCursor() const
{
    QTextDocument *doc = d->textDocument();
    if (!doc) {
        return QTextCursor();
    }
    // The bound positions lag behind the item while an edit is being delivered, so they
    // may lie past the end of a text that just shrank.
    const int last = doc->characterCount() - 1;
    QTextCursor cursor(doc);
    // The anchor goes to the start and the position to the end, whichever way the user dragged, so
    // position() on the result gives the selection's end. An empty selection uses cursorPosition
    // instead.
    if (d->selectionStart != d->selectionEnd) {
        cursor.setPosition(qBound(0, d->selectionStart, last));
        cursor.setPosition(qBound(0, d->selectionEnd, last), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(qBound(0, d->cursorPosition, last));
    }
    return cursor;
}

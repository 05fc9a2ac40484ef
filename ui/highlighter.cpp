// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "highlighter.h"

#include "accessiblespellingedit.h"
#include "asyoutypecontroller.h"
#include "languagecache.h"
#include "logging.h"
#include "speller.h"

#include <QKeyEvent>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace Orthel
{
namespace
{
// How far the search for the shown blocks walks from the caret in each direction.
constexpr int MaxVisibleBlocks = 200;
}

// Connects the as-you-type checking of AsYouTypeController to Qt's syntax highlighter and to
// either a rich or a plain text edit. The private class tells the controller where the caret is
// and which blocks are shown, and turns its announcements into a signal with a translated
// sentence. Key and mouse presses reach the controller through an event filter. When Qt asks for a
// paragraph, the controller decides whether to check it and reports word ranges, which become
// formats through two virtual methods. The public methods mostly forward to the controller.
class HighlighterPrivate : public AsYouTypeController
{
public:
    // An invalid colour falls back to red here only; setMisspelledColor() later stores what it is
    // given.
    HighlighterPrivate(Highlighter *qq, const QColor &col)
        : AsYouTypeController(qq, ORTHEL_UI_LOG, Typing::PushesBackPass)
        , misspelledColor(col.isValid() ? col : QColor(Qt::red))
        , q(qq)
    {
    }

    void attach(QAbstractScrollArea *edit, QTextDocument *document)
    {
        scrollArea = edit;
        // Reaches Highlighter::setDocument(), which works through d. That is why the constructors
        // call attach() from their bodies, when d is set, and not from this class's constructor.
        q->setDocument(document);
        // Two objects are watched because keys arrive at the edit itself, while mouse presses
        // arrive at its viewport.
        edit->installEventFilter(q);
        edit->viewport()->installEventFilter(q);
        // Screen readers learn of the underlined words through the edit's accessible text.
        AccessibleSpellingEdit::watch(edit);
    }

    QTextCursor caret() const override
    {
        return richEdit ? richEdit->textCursor() : plainEdit->textCursor();
    }

    // Returns the first and last block number, both inclusive. For a rich edit the range also
    // holds the caret's block, even when that is scrolled out of view.
    std::pair<int, int> visibleBlocks() const override
    {
        const QRect shown = scrollArea->viewport()->rect();
        if (plainEdit) {
            // A plain edit finds the position from its first visible block on.
            return {plainEdit->cursorForPosition(shown.topLeft()).blockNumber(), plainEdit->cursorForPosition(shown.bottomRight()).blockNumber()};
        }
        // QTextEdit's hit test walks every block before the point and lays them out first,
        // which costs seconds in a long document just opened. The blocks around the caret
        // are laid out and, as a rule, shown: the walk goes from there.
        const QTextDocument *document = richEdit->document();
        const QAbstractTextDocumentLayout *layout = document->documentLayout();
        // The scroll bar's value is the document's y coordinate at the viewport's upper edge: with
        // a value of 500 and a viewport 300 high, the shown strip runs from 500 to 800.
        const int top = richEdit->verticalScrollBar()->value();
        const int bottom = top + shown.height();
        QTextBlock first = richEdit->textCursor().block();
        QTextBlock last = first;
        // Goes up until a block starts at or above the strip's upper edge. With top at 500, a
        // block starting at 520 gives way to its predecessor at 490, where the walk stops, since
        // that one may reach into view.
        for (int steps = 0; steps < MaxVisibleBlocks && first.previous().isValid() && layout->blockBoundingRect(first).top() > top; ++steps) {
            first = first.previous();
        }
        // Looks one block ahead, so that the last one taken still starts inside the strip: with
        // bottom at 800, a next block at 790 is taken and one at 800 is not.
        for (int steps = 0; steps < MaxVisibleBlocks && last.next().isValid() && layout->blockBoundingRect(last.next()).top() < bottom; ++steps) {
            last = last.next();
        }
        return {first.blockNumber(), last.blockNumber()};
    }

    void announce(Announcement announcement) override
    {
        // Any value other than Enabled and Disabled gets the sentence about too many misspelled
        // words.
        Q_EMIT q->activeChanged(announcement == Announcement::Enabled ? Highlighter::tr("As-you-type spell checking enabled.")
                : announcement == Announcement::Disabled              ? Highlighter::tr("As-you-type spell checking disabled.")
                                                                      : Highlighter::tr("Too many misspelled words. As-you-type spell checking disabled."));
    }

    QAbstractScrollArea *scrollArea = nullptr;
    // Exactly one of richEdit and plainEdit is set, by the constructor; the other stays null, and
    // the code chooses its branch by that.
    QTextEdit *richEdit = nullptr;
    QPlainTextEdit *plainEdit = nullptr;
    QColor misspelledColor;
    Highlighter *const q;
};

Highlighter::Highlighter(QTextEdit *edit, const QColor &col)
    : QSyntaxHighlighter(edit)
    , d(new HighlighterPrivate(this, col))
{
    // Must come before attach(): with richEdit still null, caret() would go through the null
    // plainEdit.
    d->richEdit = edit;
    d->attach(edit, edit->document());
}

Highlighter::Highlighter(QPlainTextEdit *edit, const QColor &col)
    : QSyntaxHighlighter(edit)
    , d(new HighlighterPrivate(this, col))
{
    d->plainEdit = edit;
    d->attach(edit, edit->document());
}

Highlighter::~Highlighter()
{
    delete d;
}

bool Highlighter::spellCheckerFound() const
{
    return d->spellCheckerFound();
}

QString Highlighter::currentLanguage() const
{
    return d->speller().language();
}

bool Highlighter::isActive() const
{
    return d->isActive();
}

void Highlighter::setActive(bool active)
{
    if (!d->setActive(active)) {
        return;
    }
    // The new state is already stored, so this pass applies it to the whole document, and
    // receivers of activeChanged() find the underlines up to date.
    rehighlight();
    d->announce(active ? HighlighterPrivate::Announcement::Enabled : HighlighterPrivate::Announcement::Disabled);
}

bool Highlighter::automatic() const
{
    return d->isAutomatic();
}

void Highlighter::setAutomatic(bool automatic)
{
    if (d->setAutomatic(automatic) && automatic) {
        slotAutoDetection();
    }
}

bool Highlighter::autoDetectLanguageDisabled() const
{
    return d->autoDetectLanguageDisabled();
}

void Highlighter::setAutoDetectLanguageDisabled(bool autoDetectDisabled)
{
    d->setAutoDetectLanguageDisabled(autoDetectDisabled);
}

bool Highlighter::intraWordEditing() const
{
    return d->intraWordEditing();
}

void Highlighter::setIntraWordEditing(bool editing)
{
    d->setIntraWordEditing(editing);
}

void Highlighter::setMisspelledColor(const QColor &color)
{
    d->misspelledColor = color;
    // The colour is part of the formats already set, so every block counts as outdated; no pass
    // starts here.
    d->forgetHighlightedBlocks();
}

bool Highlighter::checkerEnabledByDefault() const
{
    return d->checkerEnabledByDefault();
}

bool Highlighter::isWordMisspelled(const QString &word)
{
    return d->isMisspelled(word);
}

void Highlighter::addWordToDictionary(const QString &word)
{
    d->speller().addToPersonal(word);
    // The word may occur in any paragraph, so none can keep its earlier result.
    d->forgetHighlightedBlocks();
}

void Highlighter::ignoreWord(const QString &word)
{
    d->speller().addToSession(word);
    d->forgetHighlightedBlocks();
}

QStringList Highlighter::suggestionsForWord(const QString &word, int max)
{
    return d->suggestions(word, max);
}

QString Highlighter::languageAt(const QTextCursor &cursor) const
{
    // The cast gives null for a block without user data or with data of another type; both cases,
    // like an empty cached language, end at the current language.
    if (const auto *cache = dynamic_cast<const LanguageCache *>(cursor.block().userData())) {
        const QString language = cache->languageAt(cursor.positionInBlock());
        if (!language.isEmpty()) {
            return language;
        }
    }
    return currentLanguage();
}

QStringList Highlighter::suggestionsForWord(const QString &word, const QTextCursor &cursor, int max)
{
    return d->suggestionsAt(word, cursor, max);
}

void Highlighter::suggestionsForWordLater(
    const QString &word, const QTextCursor &cursor, int max, const QObject *context, std::function<void(const QList<LabelledSuggestion> &)> done)
{
    d->suggestionsLater(word, cursor, max, context, std::move(done));
}

void Highlighter::setDocument(QTextDocument *document)
{
    d->setDocument(document);
}

void Highlighter::setCurrentLanguage(const QString &language)
{
    if (!d->setLanguage(language)) {
        // The category starts at QtInfoMsg, so this debug message appears only when logging rules
        // enable it.
        qCDebug(ORTHEL_UI_LOG).noquote() << QLatin1String("No dictionary for \"") + language + QLatin1String("\" staying with the current language.");
    }
}

void Highlighter::slotAutoDetection()
{
    d->evaluateSwitch();
}

void Highlighter::slotRehighlight()
{
    d->rehighlight();
}

void Highlighter::highlightBlock(const QString &text)
{
    // Qt starts each block with empty formats, so returning here leaves the paragraph without
    // underlines.
    if (!d->checksBlock(currentBlock(), text)) {
        return;
    }
    // Correct ranges are reported too, so that a subclass overriding unsetMisspelled() hears of
    // them.
    d->checkBlock(currentBlock(), text, [this](int start, int length, bool misspelled) {
        if (misspelled) {
            setMisspelled(start, length);
        } else {
            unsetMisspelled(start, length);
        }
    });
    // Qt goes on to the following block when a block's state changes. A constant state keeps a
    // later edit from spreading to the next paragraphs.
    setCurrentBlockState(0);
}

void Highlighter::setMisspelled(int start, int count)
{
    // In Qt 6 the underline style is the underline: SpellCheckUnderline switches it on.
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(d->misspelledColor);
    setFormat(start, count, format);
}

void Highlighter::unsetMisspelled(int start, int count)
{
    setFormat(start, count, QTextCharFormat());
}

bool Highlighter::eventFilter(QObject *o, QEvent *e)
{
    // Every path returns false, so the edit still handles each event.
    if (!d->spellCheckerFound()) {
        return false;
    }
    QObject *edit = d->richEdit ? static_cast<QObject *>(d->richEdit) : d->plainEdit;
    // The filter runs before the edit handles the key, so the controller still sees the text and
    // caret as they were before it.
    if (e->type() == QEvent::KeyPress && o == edit) {
        d->keyPressed(static_cast<QKeyEvent *>(e));
    } else if (e->type() == QEvent::MouseButtonPress && o == d->scrollArea->viewport()) {
        d->mousePressed();
    }
    return false;
}
}

#include "moc_highlighter.cpp"

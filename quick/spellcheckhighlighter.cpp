// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "spellcheckhighlighter.h"

#include "languagecache.h"
#include "logging.h"

#include "automaticswitch.h"
#include "blockchecker.h"
#include "keyrules.h"
#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace
{
bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}
}

class SpellcheckHighlighterPrivate
{
public:
    explicit SpellcheckHighlighterPrivate(SpellcheckHighlighter *qq)
        : loader(Orthel::Loader::openLoader())
        , q(qq)
    {
    }

    void buildMisspelledFormats()
    {
        misspelledFormat = QTextCharFormat();
        misspelledFormat.setForeground(misspelledColor);
        misspelledFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        misspelledFormat.setUnderlineColor(misspelledColor);

        cursorMisspelledFormat = misspelledFormat;
        QColor faint = misspelledColor;
        faint.setAlphaF(0.1f);
        cursorMisspelledFormat.setBackground(faint);
    }

    // Thresholds and formats are taken once a dictionary exists: at construction, or when
    // a language with a dictionary is first set. Without them no word would be visibly
    // marked, and thresholds of 0 would switch checking off even on a correct text.
    void prepareChecking()
    {
        prepared = true;
        if (loader) {
            autoSwitch.setThresholds(loader->settings()->disablePercentageWordError(), loader->settings()->disableWordErrorCount());
        }
        scheduleCompleteRehighlight(0);
        buildMisspelledFormats();
        quoteFormat.setForeground(QColor(QStringLiteral("#7f8c8d")));
    }

    void scheduleRehighlight(int msec)
    {
        rehighlightTimer->start(msec);
    }

    void scheduleCompleteRehighlight(int msec)
    {
        completeRehighlightRequired = true;
        rehighlightTimer->start(msec);
    }

    QTextDocument *textDocument() const
    {
        return document ? document->textDocument() : nullptr;
    }

    // The word at position, without one leading and one trailing quote character, and a
    // cursor that selects exactly those characters.
    QTextCursor selectWordAt(QTextDocument *doc, int position, QString &word) const;

    Orthel::BlockChecker blockChecker;
    Orthel::AutomaticSwitch autoSwitch;
    Orthel::Loader *loader;
    std::unique_ptr<Orthel::Speller> speller;
    QTextCharFormat misspelledFormat;
    QTextCharFormat cursorMisspelledFormat;
    QTextCharFormat quoteFormat;
    QString wordUnderMouse;
    // The text item owns the document and may go first; the guard turns that into "no document".
    QPointer<QQuickTextDocument> document;
    int cursorPosition = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    qint32 wordIsMisspelled = 0;
    bool autoDetectLanguageDisabled = false;
    bool completeRehighlightRequired = false;
    bool intraWordEditing = false;
    bool spellCheckerFound = false;
    bool contentsChangeConnected = false;
    // Thresholds and formats have been set up for a dictionary.
    bool prepared = false;
    QTimer *rehighlightTimer = nullptr;
    QColor misspelledColor = Qt::red;
    SpellcheckHighlighter *const q;
};

QTextCursor SpellcheckHighlighterPrivate::selectWordAt(QTextDocument *doc, int position, QString &word) const
{
    QTextCursor cursor(doc);
    cursor.setPosition(qBound(0, position, doc->characterCount() - 1));
    cursor.select(QTextCursor::WordUnderCursor);
    word = cursor.selectedText();
    cursor.setPosition(cursor.selectionEnd() - int(word.size()));
    if (!word.isEmpty() && isQuote(word.front())) {
        word.remove(0, 1);
        cursor.movePosition(QTextCursor::NextCharacter);
    }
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
    if (d->loader) {
        // Every new highlighter starts from the configuration as stored.
        d->loader->settings()->restore();
    }
    d->speller = std::make_unique<Orthel::Speller>(QString());
    d->spellCheckerFound = d->speller->isValid();

    d->rehighlightTimer = new QTimer(this);
    d->rehighlightTimer->setSingleShot(true);
    connect(d->rehighlightTimer, &QTimer::timeout, this, &SpellcheckHighlighter::slotRehighlight);

    if (d->spellCheckerFound) {
        // By the time the event loop turns, QML has set the document.
        d->prepareChecking();
    }
}

SpellcheckHighlighter::~SpellcheckHighlighter()
{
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
    if (d->document) {
        if (QObject *item = d->document->parent()) {
            item->removeEventFilter(this);
        }
        if (QTextDocument *doc = d->document->textDocument()) {
            disconnect(doc, nullptr, this, nullptr);
        }
    }
    d->document = document;
    d->contentsChangeConnected = false;
    if (document) {
        if (QObject *item = document->parent()) {
            item->installEventFilter(this);
        }
    }
    QSyntaxHighlighter::setDocument(d->textDocument());
    Q_EMIT documentChanged();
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
    d->scheduleRehighlight(0);
    Q_EMIT cursorPositionChanged();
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
    d->buildMisspelledFormats();
    Q_EMIT misspelledColorChanged();
}

QString SpellcheckHighlighter::currentLanguage() const
{
    return d->speller->language();
}

bool SpellcheckHighlighter::spellCheckerFound() const
{
    return d->spellCheckerFound;
}

bool SpellcheckHighlighter::active() const
{
    return d->autoSwitch.isActive();
}

void SpellcheckHighlighter::setActive(bool active)
{
    if (!d->autoSwitch.setActive(active)) {
        return;
    }
    Q_EMIT activeChanged();
    rehighlight();
    Q_EMIT activeChanged(active ? tr("As-you-type spell checking enabled.") : tr("As-you-type spell checking disabled."));
}

bool SpellcheckHighlighter::automatic() const
{
    return d->autoSwitch.isAutomatic();
}

void SpellcheckHighlighter::setAutomatic(bool automatic)
{
    if (!d->autoSwitch.setAutomatic(automatic)) {
        return;
    }
    Q_EMIT automaticChanged();
    if (automatic) {
        slotAutoDetection();
    }
}

bool SpellcheckHighlighter::autoDetectLanguageDisabled() const
{
    return d->autoDetectLanguageDisabled;
}

void SpellcheckHighlighter::setAutoDetectLanguageDisabled(bool disabled)
{
    if (disabled == d->autoDetectLanguageDisabled) {
        return;
    }
    d->autoDetectLanguageDisabled = disabled;
    Q_EMIT autoDetectLanguageDisabledChanged();
}

QStringList SpellcheckHighlighter::suggestions(int position, int max)
{
    if (!d->textDocument()) {
        return {};
    }
    Q_EMIT changeCursorPosition(position, position);
    // QML may have moved the item's cursor and selection in response; they may even
    // have taken the document away.
    QTextDocument *doc = d->textDocument();
    if (!doc) {
        return {};
    }
    const QTextCursor selection = currentTextCursor();
    const bool insideSelection = selection.hasSelection() && selection.selectionStart() <= position && position <= selection.selectionEnd();

    const QTextCursor word = d->selectWordAt(doc, position, d->wordUnderMouse);
    Q_EMIT wordUnderMouseChanged();

    if ((position < word.selectionStart() || position >= word.selectionEnd()) && d->wordUnderMouse.size() >= 2) {
        d->wordIsMisspelled = 0;
    } else {
        d->wordIsMisspelled = !d->wordUnderMouse.isEmpty() && d->speller->isMisspelled(d->wordUnderMouse) ? 1 : 0;
    }
    Q_EMIT wordIsMisspelledChanged();

    if (!d->wordIsMisspelled || insideSelection) {
        return {};
    }
    if (const auto *cache = dynamic_cast<LanguageCache *>(selection.block().userData())) {
        const QString language = cache->languageAt(selection.positionInBlock());
        if (!language.isEmpty()) {
            d->speller->setLanguage(language);
        }
    }
    QStringList result = d->speller->suggest(d->wordUnderMouse);
    if (max >= 0 && result.size() > max) {
        result.erase(result.begin() + max, result.end());
    }
    return result;
}

void SpellcheckHighlighter::ignoreWord(const QString &word)
{
    d->speller->addToSession(word);
    rehighlight();
}

void SpellcheckHighlighter::addWordToDictionary(const QString &word)
{
    d->speller->addToPersonal(word);
    rehighlight();
}

void SpellcheckHighlighter::replaceWord(const QString &word, int at)
{
    QTextDocument *doc = d->textDocument();
    if (!doc) {
        return;
    }
    QString found;
    QTextCursor cursor = d->selectWordAt(doc, at == -1 ? d->cursorPosition : at, found);
    cursor.insertText(word);
}

bool SpellcheckHighlighter::isWordMisspelled(const QString &word)
{
    return d->speller->isMisspelled(word);
}

bool SpellcheckHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->spellCheckerFound) {
        return false;
    }
    if (event->type() == QEvent::KeyPress && d->document && watched == d->document->parent()) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (Orthel::leavesWord(keyEvent)) {
            if (d->intraWordEditing) {
                d->intraWordEditing = false;
                d->scheduleCompleteRehighlight(500);
            }
        } else {
            d->intraWordEditing = true;
        }
        if (Orthel::endsWordOrParagraph(keyEvent)) {
            QTimer::singleShot(0, this, &SpellcheckHighlighter::slotAutoDetection);
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (d->intraWordEditing) {
            d->intraWordEditing = false;
            d->scheduleCompleteRehighlight(0);
        }
    }
    return false;
}

void SpellcheckHighlighter::setCurrentLanguage(const QString &language)
{
    const QString previous = d->speller->language();
    d->speller->setLanguage(language);
    d->spellCheckerFound = d->speller->isValid();
    if (!d->spellCheckerFound) {
        qCDebug(ORTHEL_QUICK_LOG) << "No dictionary for \"" << language << "\" staying with the current language.";
        d->speller->setLanguage(previous);
        return;
    }
    d->autoSwitch.resetCounts();
    if (!d->prepared) {
        d->prepareChecking();
    } else if (d->autoSwitch.isAutomatic() || d->autoSwitch.isActive()) {
        d->scheduleRehighlight(0);
    }
    if (d->speller->language() != previous) {
        Q_EMIT currentLanguageChanged();
    }
}

void SpellcheckHighlighter::slotAutoDetection()
{
    switch (d->autoSwitch.evaluate()) {
    case Orthel::AutomaticSwitch::Change::None:
        return;
    case Orthel::AutomaticSwitch::Change::SwitchedOff:
        qCDebug(ORTHEL_QUICK_LOG) << "Orthel: Disabling spell checking, too many errors";
        Q_EMIT activeChanged();
        Q_EMIT activeChanged(tr("Too many misspelled words. As-you-type spell checking disabled."));
        break;
    case Orthel::AutomaticSwitch::Change::SwitchedOn:
        Q_EMIT activeChanged();
        Q_EMIT activeChanged(tr("As-you-type spell checking enabled."));
        break;
    }
    d->scheduleCompleteRehighlight(100);
}

void SpellcheckHighlighter::slotRehighlight()
{
    if (d->completeRehighlightRequired) {
        d->autoSwitch.resetCounts();
        rehighlight();
    } else {
        // Only the block the cursor stands in can have changed its cursor marking. It is
        // highlighted again directly: editing the document to provoke that would mark it
        // modified and, with an empty edit, would not even reach the highlighter.
        const QTextCursor cursor = currentTextCursor();
        if (!cursor.isNull()) {
            rehighlightBlock(cursor.block());
        }
    }
    QTimer::singleShot(0, this, &SpellcheckHighlighter::slotAutoDetection);
}

void SpellcheckHighlighter::highlightBlock(const QString &text)
{
    if (Orthel::isBlank(text) || !d->spellCheckerFound) {
        return;
    }
    // While the automatic switch has checking off, words are still counted, unformatted,
    // so that the switch can tell when the share of misspelled words has fallen.
    if (!d->autoSwitch.isCounting()) {
        return;
    }
    const bool format = d->autoSwitch.isActive();
    if (text.front() == QLatin1Char('>')) {
        // Quoted lines are someone else's text: shown greyed, neither checked nor counted.
        if (format) {
            setFormat(0, int(text.size()), d->quoteFormat);
        }
        return;
    }
    if (!d->contentsChangeConnected && document()) {
        connect(document(), &QTextDocument::contentsChange, this, &SpellcheckHighlighter::contentsChange);
        d->contentsChangeConnected = true;
    }

    const int cursorOffset = currentTextCursor().position() - currentBlock().position();
    const int n = int(text.size());
    // While the user types at the end of a word, leave its marking alone until the word is done.
    const bool typingWord = n >= 2 && cursorOffset == n - 2 && text.at(n - 2).isLetter();
    if (!typingWord) {
        auto *cache = dynamic_cast<LanguageCache *>(currentBlockUserData());
        if (!cache) {
            cache = new LanguageCache;
            setCurrentBlockUserData(cache);
        }
        const bool autoDetect = d->speller->testAttribute(Orthel::Speller::AutoDetectLanguage) && !d->autoDetectLanguageDisabled;
        d->blockChecker.check(text, *cache, *d->speller, autoDetect, [this, format, cursorOffset](int start, int length, bool misspelled) {
            d->autoSwitch.count(misspelled);
            if (!format) {
                return;
            }
            if (!misspelled) {
                unsetMisspelled(start, length);
            } else if (start <= cursorOffset && cursorOffset <= start + length) {
                setMisspelledAtCursor(start, length);
            } else {
                setMisspelled(start, length);
            }
        });
    }
    setCurrentBlockState(0);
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

void SpellcheckHighlighter::contentsChange(int pos, int add, int rem)
{
    Q_UNUSED(add)
    // The document reports (position, removed, added): add counts the removed
    // characters, rem the added ones. Every block the added text reaches has changed.
    QTextDocument *doc = document();
    if (!doc) {
        return;
    }
    const QTextBlock last = doc->findBlock(pos + qMax(rem, 0));
    for (QTextBlock block = doc->findBlock(pos); block.isValid(); block = block.next()) {
        if (auto *cache = dynamic_cast<LanguageCache *>(block.userData())) {
            cache->invalidateFrom(pos - block.position());
        }
        if (block == last || !last.isValid()) {
            break;
        }
    }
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
    if (d->selectionStart != d->selectionEnd) {
        cursor.setPosition(qBound(0, d->selectionStart, last));
        cursor.setPosition(qBound(0, d->selectionEnd, last), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(qBound(0, d->cursorPosition, last));
    }
    return cursor;
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "highlighter.h"

#include "languagecache.h"
#include "languagefilter.h"
#include "loader.h"
#include "logging.h"
#include "sentencetokenizer.h"
#include "settingsimpl.h"
#include "speller.h"
#include "wordtokenizer.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace Orthel
{
namespace
{
// While the user types, the complete pass waits this long after the last key.
constexpr int TypingDelay = 500;
// After the automatic switch the document is shown in its new state soon, not at once,
// so that the key press that triggered the evaluation is handled first.
constexpr int SwitchDelay = 100;
// The automatic switch judges no text shorter than this many checked words.
constexpr int MinimumWordsForSwitch = 10;

bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// The keys that move the caret out of the word being typed: the arrows and page keys,
// Home/End, Return/Enter and the Emacs-style Control shortcuts the edits understand.
bool leavesWord(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_A:
    case Qt::Key_B:
    case Qt::Key_E:
    case Qt::Key_N:
    case Qt::Key_P:
        return event->modifiers() == Qt::ControlModifier;
    default:
        return false;
    }
}

bool endsWordOrParagraph(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
}

class HighlighterPrivate
{
public:
    HighlighterPrivate(Highlighter *qq, const QColor &col)
        : wordTokenizer(new WordTokenizer)
        , sentenceFilter(new LanguageFilter(new SentenceTokenizer))
        , misspelledColor(col.isValid() ? col : QColor(Qt::red))
        , q(qq)
    {
        loader = Loader::openLoader();
        if (loader) {
            loader->settings()->restore();
        }
        speller = new Speller(QString());
        spellCheckerFound = speller->isValid();
        rehighlightTimer = new QTimer(q);
        rehighlightTimer->setSingleShot(true);
        QObject::connect(rehighlightTimer, &QTimer::timeout, q, &Highlighter::slotRehighlight);
        if (spellCheckerFound) {
            dictionaryBecameAvailable();
        }
    }

    void attach(QAbstractScrollArea *edit, QTextDocument *document)
    {
        q->setDocument(document);
        edit->installEventFilter(q);
        edit->viewport()->installEventFilter(q);
        // Started after the document was set, so that the pass the base class schedules
        // for a new document runs first and this one, which counts the words afresh,
        // runs last.
        if (spellCheckerFound) {
            rehighlightTimer->start(0);
        }
    }

    ~HighlighterPrivate()
    {
        delete speller;
        delete sentenceFilter;
        delete wordTokenizer;
    }

    // The thresholds are read when the first dictionary is found, at construction or by a
    // later setCurrentLanguage(): without them the automatic switch would find every text
    // too badly spelled. The formats of every paragraph date from a state without a
    // dictionary (or in another language), so the next pass covers the whole document.
    void dictionaryBecameAvailable()
    {
        if (!thresholdsRead && loader) {
            disablePercentage = loader->settings()->disablePercentageWordError();
            disableWordCount = loader->settings()->disableWordErrorCount();
            thresholdsRead = true;
        }
        completeRehighlightRequired = true;
    }

    void scheduleCompleteRehighlight(int delay)
    {
        completeRehighlightRequired = true;
        rehighlightTimer->start(delay);
    }

    // The user left the word being typed: the whole document is checked again.
    void leaveWord(int delay)
    {
        if (intraWordEditing) {
            intraWordEditing = false;
            scheduleCompleteRehighlight(delay);
        }
    }

    void queueAutoDetection()
    {
        QTimer::singleShot(0, q, &Highlighter::slotAutoDetection);
    }

    QTextCursor editCursor() const
    {
        return richEdit ? richEdit->textCursor() : plainEdit->textCursor();
    }

    // The language to check @p sentence in: cached for the paragraph, else identified and
    // cached; empty when the sentence's language has no dictionary.
    QString sentenceLanguage(LanguageCache *cache, const Token &sentence) const
    {
        if (const auto cached = cache->lookup(sentence.position(), sentence.length())) {
            return *cached;
        }
        const QString language = sentenceFilter->isSpellcheckable() ? sentenceFilter->language() : QString();
        cache->store(sentence.position(), sentence.length(), language);
        return language;
    }

    WordTokenizer *const wordTokenizer;
    LanguageFilter *const sentenceFilter;
    Loader *loader = nullptr;
    Speller *speller = nullptr;
    QTextEdit *richEdit = nullptr;
    QPlainTextEdit *plainEdit = nullptr;
    bool active = true;
    bool automatic = false;
    bool autoDetectLanguageDisabled = false;
    bool completeRehighlightRequired = false;
    bool intraWordEditing = false;
    bool spellCheckerFound = false;
    // Checking was switched off by the automatic switch, not by the application: only
    // then may the switch turn it on again, and words are counted meanwhile.
    bool switchedOff = false;
    // Whether the thresholds come from the configuration; until then both are 0.
    bool thresholdsRead = false;
    QMetaObject::Connection contentsChangeConnection;
    int disablePercentage = 0;
    int disableWordCount = 0;
    int wordCount = 0;
    int errorCount = 0;
    QTimer *rehighlightTimer = nullptr;
    QColor misspelledColor;
    Highlighter *const q;
};

Highlighter::Highlighter(QTextEdit *edit, const QColor &col)
    : QSyntaxHighlighter(edit)
    , d(new HighlighterPrivate(this, col))
{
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
    if (d->contentsChangeConnection) {
        disconnect(d->contentsChangeConnection);
    }
    delete d;
}

bool Highlighter::spellCheckerFound() const
{
    return d->spellCheckerFound;
}

QString Highlighter::currentLanguage() const
{
    return d->speller->language();
}

bool Highlighter::isActive() const
{
    return d->active;
}

void Highlighter::setActive(bool active)
{
    if (active == d->active) {
        return;
    }
    d->active = active;
    d->switchedOff = false;
    rehighlight();
    Q_EMIT activeChanged(active ? tr("As-you-type spell checking enabled.") : tr("As-you-type spell checking disabled."));
}

bool Highlighter::automatic() const
{
    return d->automatic;
}

void Highlighter::setAutomatic(bool automatic)
{
    if (automatic == d->automatic) {
        return;
    }
    d->automatic = automatic;
    if (automatic) {
        slotAutoDetection();
    }
}

bool Highlighter::autoDetectLanguageDisabled() const
{
    return d->autoDetectLanguageDisabled;
}

void Highlighter::setAutoDetectLanguageDisabled(bool autoDetectDisabled)
{
    d->autoDetectLanguageDisabled = autoDetectDisabled;
}

bool Highlighter::intraWordEditing() const
{
    return d->intraWordEditing;
}

void Highlighter::setIntraWordEditing(bool editing)
{
    d->intraWordEditing = editing;
}

void Highlighter::setMisspelledColor(const QColor &color)
{
    d->misspelledColor = color;
}

bool Highlighter::checkerEnabledByDefault() const
{
    return d->loader && d->loader->settings()->checkerEnabledByDefault();
}

bool Highlighter::isWordMisspelled(const QString &word)
{
    return d->speller->isMisspelled(word);
}

void Highlighter::addWordToDictionary(const QString &word)
{
    d->speller->addToPersonal(word);
}

void Highlighter::ignoreWord(const QString &word)
{
    d->speller->addToSession(word);
}

QStringList Highlighter::suggestionsForWord(const QString &word, int max)
{
    QStringList suggestions = d->speller->suggest(word);
    if (max >= 0 && suggestions.size() > max) {
        suggestions.resize(max);
    }
    return suggestions;
}

QStringList Highlighter::suggestionsForWord(const QString &word, const QTextCursor &cursor, int max)
{
    if (const auto *cache = dynamic_cast<const LanguageCache *>(cursor.block().userData())) {
        const QString language = cache->languageAt(cursor.positionInBlock());
        if (!language.isEmpty()) {
            d->speller->setLanguage(language);
        }
    }
    return suggestionsForWord(word, max);
}

void Highlighter::setDocument(QTextDocument *document)
{
    disconnect(d->contentsChangeConnection);
    d->contentsChangeConnection = QMetaObject::Connection();
    // The base class re-highlights the changed paragraph from its own contentsChange
    // connection. Ours is made first, so that the paragraph's cached languages are
    // forgotten before it is highlighted again, not after.
    QSyntaxHighlighter::setDocument(nullptr);
    if (document) {
        d->contentsChangeConnection = connect(document, &QTextDocument::contentsChange, this, &Highlighter::contentsChange);
    }
    QSyntaxHighlighter::setDocument(document);
}

void Highlighter::setCurrentLanguage(const QString &language)
{
    const QString previous = d->speller->language();
    d->speller->setLanguage(language);
    d->spellCheckerFound = d->speller->isValid();
    if (!d->spellCheckerFound) {
        qCDebug(ORTHEL_UI_LOG).noquote() << QLatin1String("No dictionary for \"") + language + QLatin1String("\" staying with the current language.");
        d->speller->setLanguage(previous);
        return;
    }
    d->dictionaryBecameAvailable();
    d->wordCount = 0;
    d->errorCount = 0;
    if (d->automatic || d->active) {
        d->rehighlightTimer->start(0);
    }
}

void Highlighter::slotAutoDetection()
{
    if (!d->automatic || d->wordCount < MinimumWordsForSwitch) {
        return;
    }
    const bool tooManyErrors = d->errorCount >= d->disableWordCount && d->errorCount * 100 >= d->disablePercentage * d->wordCount;
    if (d->active && tooManyErrors) {
        d->active = false;
        d->switchedOff = true;
        qCDebug(ORTHEL_UI_LOG) << "Orthel: Disabling spell checking, too many errors";
        Q_EMIT activeChanged(tr("Too many misspelled words. As-you-type spell checking disabled."));
    } else if (!d->active && d->switchedOff && !tooManyErrors) {
        d->active = true;
        d->switchedOff = false;
        Q_EMIT activeChanged(tr("As-you-type spell checking enabled."));
    } else {
        return;
    }
    d->scheduleCompleteRehighlight(SwitchDelay);
}

void Highlighter::slotRehighlight()
{
    if (d->completeRehighlightRequired) {
        d->wordCount = 0;
        d->errorCount = 0;
        rehighlight();
    } else {
        // Highlights the paragraph without editing the document, which would mark it
        // modified, touch the undo stack and, with an empty edit, not even be reported.
        rehighlightBlock(d->editCursor().block());
    }
    d->queueAutoDetection();
}

void Highlighter::highlightBlock(const QString &text)
{
    if (isBlank(text) || !d->spellCheckerFound) {
        return;
    }
    // While the automatic switch has checking off, words are still counted, unformatted,
    // so that the switch can tell when the share of misspelled words has fallen.
    const bool format = d->active;
    if (!format && !(d->automatic && d->switchedOff)) {
        return;
    }
    d->sentenceFilter->setBuffer(text);
    auto *cache = dynamic_cast<LanguageCache *>(currentBlockUserData());
    if (!cache) {
        cache = new LanguageCache;
        setCurrentBlockUserData(cache);
    }
    const bool detectLanguage = d->speller->testAttribute(Speller::AutoDetectLanguage) && !d->autoDetectLanguageDisabled;
    while (d->sentenceFilter->hasNext()) {
        const Token sentence = d->sentenceFilter->next();
        if (detectLanguage) {
            const QString language = d->sentenceLanguage(cache, sentence);
            if (language.isEmpty()) {
                continue;
            }
            d->speller->setLanguage(language);
        }
        d->wordTokenizer->setBuffer(sentence.toString());
        while (d->wordTokenizer->hasNext()) {
            const Token word = d->wordTokenizer->next();
            if (!d->wordTokenizer->isSpellcheckable()) {
                continue;
            }
            ++d->wordCount;
            const bool misspelled = d->speller->isMisspelled(word.toString());
            if (misspelled) {
                ++d->errorCount;
            }
            if (!format) {
                continue;
            }
            const int start = sentence.position() + word.position();
            if (misspelled) {
                setMisspelled(start, word.length());
            } else {
                unsetMisspelled(start, word.length());
            }
        }
    }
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

// Invalidates the cached languages of every paragraph the change touched: from the change
// position on in the paragraph where it begins, entirely in the paragraphs that hold the
// inserted text. Paragraphs after those keep their entries, which are relative to the
// paragraph, so a keystroke costs the same in any document.
void Highlighter::contentsChange(int pos, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved)
    const QTextDocument *doc = document();
    if (!doc) {
        return;
    }
    const QTextBlock last = doc->findBlock(std::min(pos + charsAdded, doc->characterCount() - 1));
    for (QTextBlock block = doc->findBlock(pos); block.isValid(); block = block.next()) {
        if (auto *cache = dynamic_cast<LanguageCache *>(block.userData())) {
            cache->invalidateFrom(pos - block.position());
        }
        if (block == last) {
            break;
        }
    }
}

bool Highlighter::eventFilter(QObject *o, QEvent *e)
{
    if (!d->spellCheckerFound) {
        return false;
    }
    QObject *edit = d->richEdit ? static_cast<QObject *>(d->richEdit) : d->plainEdit;
    if (e->type() == QEvent::KeyPress && o == edit) {
        const auto *keyEvent = static_cast<QKeyEvent *>(e);
        if (d->rehighlightTimer->isActive()) {
            d->rehighlightTimer->start(TypingDelay);
        }
        if (leavesWord(keyEvent)) {
            d->leaveWord(TypingDelay);
        } else {
            d->intraWordEditing = true;
        }
        if (endsWordOrParagraph(keyEvent)) {
            d->queueAutoDetection();
        }
    } else if (e->type() == QEvent::MouseButtonPress) {
        const QWidget *viewport = d->richEdit ? d->richEdit->viewport() : d->plainEdit->viewport();
        if (o == viewport) {
            d->leaveWord(0);
        }
    }
    return false;
}
}

#include "moc_highlighter.cpp"

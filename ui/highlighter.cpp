// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "highlighter.h"

#include "automaticswitch.h"
#include "blockchecker.h"
#include "keyrules.h"
#include "languagecache.h"
#include "loader.h"
#include "logging.h"
#include "settingsimpl.h"
#include "speller.h"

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
}

class HighlighterPrivate
{
public:
    HighlighterPrivate(Highlighter *qq, const QColor &col)
        : misspelledColor(col.isValid() ? col : QColor(Qt::red))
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
    }

    // The thresholds are read when the first dictionary is found, at construction or by a
    // later setCurrentLanguage(): without them the automatic switch would find every text
    // too badly spelled. The formats of every paragraph date from a state without a
    // dictionary (or in another language), so the next pass covers the whole document.
    void dictionaryBecameAvailable()
    {
        if (!thresholdsRead && loader) {
            autoSwitch.setThresholds(loader->settings()->disablePercentageWordError(), loader->settings()->disableWordErrorCount());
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

    BlockChecker blockChecker;
    AutomaticSwitch autoSwitch;
    Loader *loader = nullptr;
    Speller *speller = nullptr;
    QTextEdit *richEdit = nullptr;
    QPlainTextEdit *plainEdit = nullptr;
    bool autoDetectLanguageDisabled = false;
    bool completeRehighlightRequired = false;
    bool intraWordEditing = false;
    bool spellCheckerFound = false;
    // Whether the thresholds come from the configuration; until then both are 0.
    bool thresholdsRead = false;
    QMetaObject::Connection contentsChangeConnection;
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
    return d->autoSwitch.isActive();
}

void Highlighter::setActive(bool active)
{
    if (!d->autoSwitch.setActive(active)) {
        return;
    }
    rehighlight();
    Q_EMIT activeChanged(active ? tr("As-you-type spell checking enabled.") : tr("As-you-type spell checking disabled."));
}

bool Highlighter::automatic() const
{
    return d->autoSwitch.isAutomatic();
}

void Highlighter::setAutomatic(bool automatic)
{
    if (!d->autoSwitch.setAutomatic(automatic)) {
        return;
    }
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
    d->autoSwitch.resetCounts();
    if (d->autoSwitch.isAutomatic() || d->autoSwitch.isActive()) {
        d->rehighlightTimer->start(0);
    }
}

void Highlighter::slotAutoDetection()
{
    switch (d->autoSwitch.evaluate()) {
    case AutomaticSwitch::Change::None:
        return;
    case AutomaticSwitch::Change::SwitchedOff:
        qCDebug(ORTHEL_UI_LOG) << "Orthel: Disabling spell checking, too many errors";
        Q_EMIT activeChanged(tr("Too many misspelled words. As-you-type spell checking disabled."));
        break;
    case AutomaticSwitch::Change::SwitchedOn:
        Q_EMIT activeChanged(tr("As-you-type spell checking enabled."));
        break;
    }
    d->scheduleCompleteRehighlight(SwitchDelay);
}

void Highlighter::slotRehighlight()
{
    if (d->completeRehighlightRequired) {
        d->autoSwitch.resetCounts();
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
    if (!d->autoSwitch.isCounting()) {
        return;
    }
    const bool format = d->autoSwitch.isActive();
    auto *cache = dynamic_cast<LanguageCache *>(currentBlockUserData());
    if (!cache) {
        cache = new LanguageCache;
        setCurrentBlockUserData(cache);
    }
    const bool detectLanguage = d->speller->testAttribute(Speller::AutoDetectLanguage) && !d->autoDetectLanguageDisabled;
    d->blockChecker.check(text, *cache, *d->speller, detectLanguage, [this, format](int start, int length, bool misspelled) {
        d->autoSwitch.count(misspelled);
        if (!format) {
            return;
        }
        if (misspelled) {
            setMisspelled(start, length);
        } else {
            unsetMisspelled(start, length);
        }
    });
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

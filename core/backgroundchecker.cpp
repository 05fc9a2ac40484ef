// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "backgroundchecker.h"
#include "backgroundchecker_p.h"

#include "loader.h"
#include "sentencetokenizer.h"
#include "settingsimpl.h"

#include <QMetaObject>

#include <algorithm>

namespace Orthel
{
namespace
{
// The excerpt of currentContext(): this many characters of the marked-up text, starting
// this many before the word once the word is far enough from the start.
constexpr int ContextWidth = 60;
constexpr int ContextLead = 20;
// A word at offset 30 still gets an excerpt from offset 0; one at 31 gets an excerpt from 11, with
// leading dots.
constexpr int ContextCutFrom = 30;

const QLatin1String boldOpen("<b>");
const QLatin1String boldClose("</b>");

// A piece of document text ready for rich text: on one line, with its markup characters escaped.
QString richTextPiece(QStringView text)
{
    return text.toString().replace(QLatin1Char('\n'), QLatin1Char(' ')).toHtmlEscaped();
}
}

BackgroundCheckerPrivate::BackgroundCheckerPrivate()
    : sentenceFilter(new SentenceTokenizer(QString()))
{
}

void BackgroundCheckerPrivate::setText(const QString &text)
{
    const Loader *loader = Loader::openLoader();
    checkAllLanguages = loader && loader->settings()->checkAllLanguages();
    if (checkAllLanguages) {
        userLanguages.setLanguages(loader->settings()->userLanguages());
    }
    sentenceFilter.setBuffer(text);
    // The word tokenizer still holds a sentence of the old text; -1 keeps the next step from
    // walking it and makes nextSentence() run first.
    sentenceStart = -1;
    queueStep();
}

void BackgroundCheckerPrivate::queueStep()
{
    // Through the slot's address, not its name: a step per misspelling would otherwise
    // look the name up in the meta-object every time.
    QMetaObject::invokeMethod(this, &BackgroundCheckerPrivate::checkNext, Qt::QueuedConnection);
}

// Runs one step of the walk. Both tokenizers keep their place between steps, so returning after a
// misspelling is enough for the next queued step to go on with the following word. Sentences
// without misspellings are passed within the same step.
void BackgroundCheckerPrivate::checkNext()
{
    do {
        while (sentenceStart != -1 && wordTokenizer.hasNext()) {
            const Token word = wordTokenizer.next();
            if (!wordTokenizer.isSpellcheckable()) {
                continue;
            }
            // The backends only read the word, so it is lent to them without a copy.
            if (isMisspelled(QString::fromRawData(word.text.data(), word.length()))) {
                lastReportedWord = {word.toString(), word.position};
                // The tokenizer counts within the sentence, listeners within the whole feed: a
                // word at 5 in a sentence that starts at 12 is reported at 17. The word is stored
                // first because a slot may ask for currentContext() during the signal.
                Q_EMIT misspelling(lastReportedWord.text, sentenceStart + word.position);
                return;
            }
        }
    } while (nextSentence());
    Q_EMIT done();
}

bool BackgroundCheckerPrivate::nextSentence()
{
    // Cleared before the search, so that running out of sentences leaves no current one:
    // currentContext() then returns an empty string and replace() leaves the word tokenizer alone.
    sentenceStart = -1;
    const bool detect = currentSpeller.testAttribute(Speller::AutoDetectLanguage) && !autoDetectLanguageDisabled;
    const bool checkUppercase = currentSpeller.testAttribute(Speller::CheckUppercase);
    while (sentenceFilter.hasNext()) {
        const Token sentence = sentenceFilter.next();
        if (detect) {
            if (!sentenceFilter.isSpellcheckable()) {
                continue;
            }
            currentSpeller.setLanguage(sentenceFilter.language());
        }
        // Done with detection off too, since changeLanguage() or setSpeller() may have changed the
        // speller's language since the last sentence.
        if (checkAllLanguages) {
            userLanguages.setPrimaryLanguage(currentSpeller.language());
        }
        sentenceStart = sentence.position;
        wordTokenizer.setBuffer(sentence.toString());
        // Set anew for each sentence, so an attribute changed through setSpeller() counts from the
        // next sentence on.
        wordTokenizer.setIgnoreUppercase(!checkUppercase);
        return true;
    }
    return false;
}

bool BackgroundCheckerPrivate::isMisspelled(const QString &word) const
{
    return checkAllLanguages ? userLanguages.isMisspelled(word) : currentSpeller.isMisspelled(word);
}

QString BackgroundCheckerPrivate::currentContext() const
{
    if (sentenceStart < 0 || lastReportedWord.position < 0) {
        return QString();
    }
    const QString text = sentenceFilter.buffer();
    const int pos = sentenceStart + lastReportedWord.position;
    if (pos > text.size()) {
        return QString();
    }
    const QString &word = lastReportedWord.text;
    // The bold part is taken from the stored word, so this many characters of the text are skipped
    // in its place, at most up to the end of the text.
    const int replaced = std::min(int(word.size()), int(text.size()) - pos);

    // The window is measured on the text with the word wrapped in markup, before any
    // escaping, so that escaped characters do not narrow it. The markup itself is kept
    // whole, so that a cut never leaves a broken tag.
    const int from = pos > ContextCutFrom ? pos - ContextLead : 0;
    // For a three-letter word at 50 the window runs from 30 to 90: 20 characters of lead, 7 of
    // markup, the word and 30 characters after it. A 40-letter word there is cut to 37 and nothing
    // follows it.
    const int end = from + ContextWidth;
    const int wordStart = pos + boldOpen.size();
    const int afterStart = wordStart + int(word.size()) + boldClose.size();
    const int wordShown = std::clamp(end - wordStart, 0, int(word.size()));
    const int afterShown = std::max(0, end - afterStart);

    QString context;
    if (pos > ContextCutFrom) {
        context += QLatin1String("...");
    }
    // Each piece is cut first and escaped afterwards; cutting escaped text could split an entity.
    context += richTextPiece(QStringView(text).mid(from, pos - from)) + boldOpen + richTextPiece(QStringView(word).left(wordShown)) + boldClose
        + richTextPiece(QStringView(text).mid(pos + replaced).left(afterShown)) + QLatin1String("...");
    return context;
}

BackgroundChecker::BackgroundChecker(QObject *parent)
    : QObject(parent)
    , d(new BackgroundCheckerPrivate)
{
    connect(d, &BackgroundCheckerPrivate::misspelling, this, &BackgroundChecker::misspelling);
    connect(d, &BackgroundCheckerPrivate::done, this, &BackgroundChecker::slotEngineDone);
}

BackgroundChecker::BackgroundChecker(const Speller &speller, QObject *parent)
    : BackgroundChecker(parent)
{
    d->currentSpeller = speller;
}

BackgroundChecker::~BackgroundChecker()
{
    // The worker has no QObject parent, so it is deleted by hand.
    delete d;
}

void BackgroundChecker::setText(const QString &text)
{
    d->setText(text);
}

QString BackgroundChecker::text() const
{
    return d->sentenceFilter.buffer();
}

QString BackgroundChecker::currentContext() const
{
    return d->currentContext();
}

Speller BackgroundChecker::speller() const
{
    return d->currentSpeller;
}

void BackgroundChecker::setSpeller(const Speller &speller)
{
    d->currentSpeller = speller;
}

bool BackgroundChecker::checkWord(const QString &word)
{
    return !d->isMisspelled(word);
}

QStringList BackgroundChecker::suggest(const QString &word) const
{
    if (!d->checkAllLanguages) {
        return d->currentSpeller.suggest(word);
    }
    QStringList words;
    for (const LabelledSuggestion &suggestion : d->userLanguages.suggest(word)) {
        words.append(suggestion.word);
    }
    return words;
}

QList<LabelledSuggestion> BackgroundChecker::labelledSuggestions(const QString &word) const
{
    if (d->checkAllLanguages) {
        return d->userLanguages.suggest(word);
    }
    QList<LabelledSuggestion> suggestions;
    const QString language = d->currentSpeller.language();
    for (const QString &suggestion : d->currentSpeller.suggest(word)) {
        suggestions.append({suggestion, language});
    }
    return suggestions;
}

bool BackgroundChecker::addWordToPersonal(const QString &word)
{
    return d->currentSpeller.addToPersonal(word);
}

bool BackgroundChecker::addWordToSession(const QString &word)
{
    return d->currentSpeller.addToSession(word);
}

bool BackgroundChecker::autoDetectLanguageDisabled() const
{
    return d->autoDetectLanguageDisabled;
}

void BackgroundChecker::setAutoDetectLanguageDisabled(bool disable)
{
    d->autoDetectLanguageDisabled = disable;
}

void BackgroundChecker::start()
{
    // A null string is not caught here: the step finds no sentence, and slotEngineDone() then
    // calls finishedCurrentFeed() and asks for text once more before done() can be emitted.
    d->setText(fetchMoreText());
}

void BackgroundChecker::stop()
{
}

void BackgroundChecker::replace(int start, const QString &oldText, const QString &newText)
{
    const int length = int(oldText.size());
    // Between sentences the word tokenizer holds a sentence that is no longer walked.
    if (d->sentenceStart >= 0) {
        // The word tokenizer has its own buffer, counted from the start of the sentence, so both
        // buffers get the same edit; with only one changed, later reported offsets would drift
        // from the text.
        d->wordTokenizer.replace(start - d->sentenceStart, length, newText);
    }
    d->sentenceFilter.replace(start, length, newText);
}

void BackgroundChecker::changeLanguage(const QString &lang)
{
    d->currentSpeller.setLanguage(lang);
}

void BackgroundChecker::continueChecking()
{
    // Queued rather than run at once, so a slot that calls this from within misspelling() does not
    // nest one step inside another, however many misspellings follow.
    d->queueStep();
}

QString BackgroundChecker::fetchMoreText()
{
    return QString();
}

void BackgroundChecker::finishedCurrentFeed()
{
}

void BackgroundChecker::slotEngineDone()
{
    finishedCurrentFeed();
    const QString text = fetchMoreText();
    // An empty but non-null piece goes through setText() and comes back here after a queued step
    // of its own.
    if (text.isNull()) {
        Q_EMIT done();
        return;
    }
    d->setText(text);
}
}

#include "moc_backgroundchecker.cpp"
#include "moc_backgroundchecker_p.cpp"

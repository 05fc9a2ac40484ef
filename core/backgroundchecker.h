// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BACKGROUNDCHECKER_H
#define ORTHEL_BACKGROUNDCHECKER_H

#include "orthelcore_export.h"
#include "multilanguagespeller.h"
#include "speller.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace Orthel
{
class BackgroundCheckerPrivate;

/**
 * Checks a whole text for misspellings, one misspelling at a time, without blocking
 * the event loop.
 *
 * setText() (or start(), which asks fetchMoreText() for the text) queues a step. A step
 * walks the text sentence by sentence and word by word until it meets a misspelled
 * word, emits misspelling() with the word and its offset in text(), and stops. Nothing
 * more happens until the caller has dealt with the word (replace(), addWordToPersonal(),
 * addWordToSession(), or nothing) and calls continueChecking(). At the end of the text
 * finishedCurrentFeed() and fetchMoreText() are called, so that a subclass can feed a
 * long document piece by piece; when fetchMoreText() gives a null string, done() is
 * emitted.
 *
 * When the configuration asks for language detection (Speller::AutoDetectLanguage) and
 * setAutoDetectLanguageDisabled() was not called, the speller is switched to the
 * detected language of every sentence, and a sentence whose language has no dictionary
 * is skipped.
 *
 * With "check against all of my languages" on (SettingsImpl::checkAllLanguages(), read
 * at each new text), a word is misspelled only when none of the user's languages accepts
 * it, the sentence's language asked first; suggestions then come from every language,
 * the sentence's first (labelledSuggestions() says which language offered each).
 *
 * Every step is a queued call, so the thread that owns the checker must run an event
 * loop. A step queued when the checker is destroyed never runs.
 *
 * \code
 * auto *checker = new Orthel::BackgroundChecker(this);
 * connect(checker, &Orthel::BackgroundChecker::misspelling, this, [checker](const QString &word, int start) {
 *     qDebug() << word << start << checker->suggest(word);
 *     checker->continueChecking();
 * });
 * connect(checker, &Orthel::BackgroundChecker::done, this, &Editor::checkFinished);
 * checker->setText(document);
 * \endcode
 *
 * \since 0.1
 * \sa Speller, LanguageFilter, WordTokenizer
 */
class ORTHELCORE_EXPORT BackgroundChecker : public QObject
{
    Q_OBJECT
public:
    /// A checker with a speller for the configured default language.
    explicit BackgroundChecker(QObject *parent = nullptr);
    /// A checker that checks with a copy of @p speller.
    explicit BackgroundChecker(const Speller &speller, QObject *parent = nullptr);
    ~BackgroundChecker() override;

    /**
     * Makes @p text the text to check and queues a step: checking starts with its first
     * sentence once control is back in the event loop. An empty or null @p text gives
     * done() after one event-loop turn (fetchMoreText() is asked first).
     */
    void setText(const QString &text);
    /// The text being checked, with every replacement made through replace() applied.
    QString text() const;

    /**
     * An excerpt of about 60 characters around the word last reported, as rich text:
     * the word is in bold ("<b>", "</b>"), the characters of the document are escaped
     * for HTML, "..." marks where the excerpt was cut, and line feeds become spaces.
     * Empty when no word is being reported.
     */
    QString currentContext() const;

    /// A copy of the speller the checker checks with.
    Speller speller() const;
    /// Checks with a copy of @p speller from now on.
    void setSpeller(const Speller &speller);

    /// Whether the checker's speller (or with all languages on, one of the user's languages) takes @p word as correct; true without a backend.
    bool checkWord(const QString &word);
    /// The suggestions for @p word, as labelledSuggestions() without the languages; empty without a backend.
    QStringList suggest(const QString &word) const;
    /**
     * The suggestions for @p word, each with the language that offered it: the speller's,
     * and with "check against all of my languages" on then those of the user's other
     * languages, each word once.
     * \since 0.2
     */
    QList<LabelledSuggestion> labelledSuggestions(const QString &word) const;
    /// Adds @p word to the personal dictionary of the speller's language; false when refused.
    bool addWordToPersonal(const QString &word);
    /// Accepts @p word for the rest of the process; false when refused.
    bool addWordToSession(const QString &word);

    /// Whether sentences are kept from switching the speller to their detected language.
    bool autoDetectLanguageDisabled() const;
    /// Keeps sentences from switching the speller to their detected language; takes effect at the next sentence.
    void setAutoDetectLanguageDisabled(bool disable);

public Q_SLOTS:
    /// Checks the text that fetchMoreText() gives, from its beginning.
    virtual void start();
    /// Does nothing here; subclasses may halt their feeding. Checking halts anyway until continueChecking().
    virtual void stop();
    /**
     * Tells the checker that the caller replaced @p oldText at @p start (the offset
     * misspelling() reported) by @p newText. Checking goes on after the replacement, and
     * later offsets count in the changed text.
     */
    void replace(int start, const QString &oldText, const QString &newText);
    /// Checks with the dictionary @p lang; with detection on only up to the next sentence.
    void changeLanguage(const QString &lang);
    /// Queues the next step: checking goes on after the word last reported.
    virtual void continueChecking();

Q_SIGNALS:
    /// @p word is misspelled; @p start is its offset in text(), in UTF-16 code units.
    void misspelling(const QString &word, int start);
    /// The end of the text was reached and fetchMoreText() gave no more.
    void done();

protected:
    /**
     * The next piece of the document; a null string when there is none. This class has
     * no document of its own and returns a null string. A non-null empty string is a
     * feed without words: it leads straight to the next fetchMoreText().
     */
    virtual QString fetchMoreText();
    /// Called when the current feed has been checked to its end, before fetchMoreText(); does nothing here.
    virtual void finishedCurrentFeed();

protected Q_SLOTS:
    /// The end of the current feed: finishedCurrentFeed(), then the next feed or done().
    void slotEngineDone();

private:
    BackgroundCheckerPrivate *const d;
    Q_DISABLE_COPY(BackgroundChecker)
};
}

#endif

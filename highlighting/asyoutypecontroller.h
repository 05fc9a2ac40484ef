// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ASYOUTYPECONTROLLER_H
#define ORTHEL_ASYOUTYPECONTROLLER_H

#include "automaticswitch.h"
#include "blockchecker.h"
#include "completepass.h"
#include "multilanguagespeller.h"

#include <QMetaObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QKeyEvent;
class QObject;
class QLoggingCategory;
class QSyntaxHighlighter;
class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTimer;

namespace Orthel
{
class Loader;
class Speller;

/**
 * The as-you-type checking that the widget highlighter and the QtQuick highlighter share:
 * the speller, the automatic switch, the block checker, the timer that defers complete
 * passes, language changes and the invalidation of the language caches.
 *
 * Each highlighter keeps one controller in its private record and hands it its key and
 * mouse presses, its highlightBlock() calls and its slots; the controller drives the
 * highlighter through QSyntaxHighlighter's public rehighlighting. What differs between
 * the two, where the caret stands, which blocks are visible and how the user is told of
 * a change of the checking state, a subclass says.
 *
 * The complete passes the controller schedules itself (after the user left a word, after
 * the automatic switch or a language change, and for a new document or a large change of
 * its text) run in slices of about 8 ms per turn of the event loop, the visible blocks
 * first, so that the window never freezes; they reach the outcome a blocking pass would.
 * They highlight only the blocks whose outcome may have changed since they were last
 * highlighted: those whose text or surrounding lines changed, the block of the caret, and
 * every block after a change of the checking state (language, checking on or off, language
 * detection, the user's words, the configuration, the formats). Leaving a word thus costs
 * what changed, whatever the length of the document.
 * The word being typed is not marked while the caret stands in or at the end of it; it is
 * checked as soon as the caret leaves it.
 * A dictionary that the language guesser needs and has not loaded yet is loaded off the GUI
 * thread (DictionaryVoteLoads): the sentences whose language depends on it are left unchecked
 * and uncached, their blocks not current, and the automatic switch waits; when the load ends a
 * pass checks those blocks, with the outcome of a pass that had waited for the load.
 */
class AsYouTypeController
{
public:
    /// The state changes a highlighter tells the user about, each in a sentence of its own.
    enum class Announcement {
        Enabled, ///< Checking is on again, by the application or by the automatic switch.
        Disabled, ///< The application switched checking off.
        TooManyMisspelled, ///< The automatic switch turned checking off.
    };

    /// Whether a key press while a pass is scheduled pushes the pass back.
    enum class Typing {
        PushesBackPass, ///< Every key press restarts a running timer with the typing delay.
        LeavesPassAlone, ///< A running timer runs out as it was started.
    };

    /// A logging category as Q_DECLARE_LOGGING_CATEGORY declares it.
    using LoggingCategory = const QLoggingCategory &(*)();

    /**
     * Reads the persisted configuration again and makes a speller for the default
     * language. Nothing is scheduled: the highlighter starts the first pass with
     * scheduleRehighlight() once its document is in place.
     */
    AsYouTypeController(QSyntaxHighlighter *highlighter, LoggingCategory category, Typing typing);
    virtual ~AsYouTypeController();

    Speller &speller() const;

    /**
     * Whether @p word is misspelled in the speller's language, or, with "check against all
     * of my languages" on, in every one of the user's languages.
     */
    bool isMisspelled(const QString &word);

    /// Whether a dictionary exists for the speller's language; without one the controller checks nothing.
    bool spellCheckerFound() const;

    /// Whether the configuration wants checking switched on in new edits.
    bool checkerEnabledByDefault() const;

    bool isActive() const;
    /// Switches checking on or off at the application's request; returns whether that changed anything.
    bool setActive(bool active);

    bool isAutomatic() const;
    /// Turns the automatic switch on or off; returns whether that changed anything.
    bool setAutomatic(bool automatic);

    bool autoDetectLanguageDisabled() const;
    void setAutoDetectLanguageDisabled(bool disabled);

    bool intraWordEditing() const;
    void setIntraWordEditing(bool editing);

    /**
     * Checks in @p language from now on and schedules a pass. Returns false when
     * @p language has no dictionary: the previous language stays, but nothing is checked
     * until a language with a dictionary is set.
     */
    bool setLanguage(const QString &language);

    /// Evaluates the automatic switch; after a change announces it and schedules a complete pass.
    void evaluateSwitch();

    /**
     * Highlights the whole document at once when a complete pass is due, else the caret's
     * block; then evaluates the switch. The passes the controller schedules run in slices.
     */
    void rehighlight();

    /**
     * Every block is to be highlighted again by the next pass: what the engine answers or how
     * a misspelled word is formatted changed in a way the controller cannot see (a word
     * accepted through the speller, a new colour).
     */
    void forgetHighlightedBlocks();

    /// Starts the timer of rehighlight() with @p delay milliseconds.
    void scheduleRehighlight(int delay);

    /**
     * Attaches the highlighter to @p document (null detaches it). A block's cached
     * sentence languages are forgotten before Qt highlights the changed block again,
     * never after: a sentence edited to the same length is identified again.
     */
    void setDocument(QTextDocument *document);

    /// Follows the user's typing: leaving the word schedules a complete pass, Space and Return evaluate the switch.
    void keyPressed(const QKeyEvent *event);

    /// A click leaves the word being typed: a complete pass follows at once.
    void mousePressed();

    /**
     * Called first by highlightBlock() for @p block with @p text: whether its words are
     * to be checked (they are counted even while the switch has checking off).
     */
    bool checksBlock(const QTextBlock &block, const QString &text);

    /**
     * Checks the words of @p block, whose text is @p text, counts them for the automatic
     * switch and, while checking is on, calls @p format for each; the word being typed
     * is passed as correct. Attaches a language cache to the block when it has none.
     */
    void checkBlock(QTextBlock block, const QString &text, const BlockChecker::WordFound &format);

    /**
     * Suggestions for @p word in the current language, at most @p max of them (all when
     * negative); with all of the user's languages on, then those of the other languages.
     */
    QStringList suggestions(const QString &word, int max);

    /// As the former, in the language cached for the sentence at @p cursor, which the speller keeps.
    QStringList suggestionsAt(const QString &word, const QTextCursor &cursor, int max);

    /**
     * As suggestionsAt(), without waiting for the engine and with the language of each:
     * @p done gets the suggestions once, on @p context's thread, when the engines answer,
     * and at the speller's limit (about 300 ms) with those that came by then; never once
     * @p context is gone.
     * A menu can show before they come.
     */
    void suggestionsLater(
        const QString &word, const QTextCursor &cursor, int max, const QObject *context, std::function<void(const QList<LabelledSuggestion> &)> done);

protected:
    /// The caret; a pass that is not complete highlights its block again.
    virtual QTextCursor caret() const = 0;

    /// The numbers of the first and the last block shown, which a complete pass highlights first.
    virtual std::pair<int, int> visibleBlocks() const = 0;

    /// Tells the user that checking changed as @p announcement says.
    virtual void announce(Announcement announcement) = 0;

private:
    // What the outcome of highlighting a block depends on besides its text and the lines
    // around it, the caret, the engines and the formats.
    struct CheckingState
    {
        bool spellCheckerFound = false;
        bool formatting = false;
        bool counting = false;
        bool detectingLanguage = false;
        bool checkingUppercase = false;
        bool skippingRunTogether = false;
        // The language every sentence is checked in, when languages are not detected.
        QString language;
        bool checkingAllLanguages = false;
        // The user's languages, when every one of them is checked: shared with the list the
        // controller keeps, so that comparing an unchanged list costs nothing.
        QStringList userLanguages;
        // The configuration's words to ignore, read when a pass begins and at each slice.
        QStringList ignored;

        bool operator==(const CheckingState &other) const
        {
            return spellCheckerFound == other.spellCheckerFound && formatting == other.formatting && counting == other.counting
                && detectingLanguage == other.detectingLanguage && checkingUppercase == other.checkingUppercase
                && skippingRunTogether == other.skippingRunTogether && checkingAllLanguages == other.checkingAllLanguages && language == other.language
                && userLanguages == other.userLanguages && ignored == other.ignored;
        }
    };

    /// Whether a highlight reads the list of words to ignore, which costs as much as it is long.
    enum class IgnoreList { Read, Kept };

    bool detectsLanguage() const;
    CheckingState checkingState(IgnoreList ignoreList);
    // After a change of the checking state, also one the configuration made without a
    // signal, no block is current any more.
    void followCheckingState(IgnoreList ignoreList);
    static int checkedBefore(const QTextBlock &block);
    void dictionaryBecameAvailable();
    void dictionaryLoaded();
    // The languages found for the sentences of every block: forgotten when the configuration
    // changes, as the default and preferred languages choose the variant of a language.
    void forgetSentenceLanguages();
    void scheduleCompletePass(int delay);
    void leaveWord(int delay);
    void queueEvaluation();
    void runScheduledPass();
    void startCompletePass();
    void runSlice();
    void checkWhenLeft(int position);
    void contentsChanging(int pos, int charsAdded);
    void contentsChanged();
    void forgetChangedSentences(int pos, int charsAdded);
    // Makes the speller follow the language cached for the sentence at the cursor.
    void followSentenceLanguage(const QTextCursor &cursor);

    // The user's languages when the configuration checks against all of them, else null.
    MultiLanguageSpeller *allLanguages();

    QSyntaxHighlighter *const m_highlighter;
    const LoggingCategory m_category;
    const Typing m_typing;
    Loader *m_loader = nullptr;
    std::unique_ptr<Speller> m_speller;
    MultiLanguageSpeller m_userLanguages;
    // The codes m_userLanguages was made for, so that it is made again only when they change.
    QStringList m_userLanguageCodes;
    BlockChecker m_blockChecker;
    AutomaticSwitch m_autoSwitch;
    CompletePass m_pass;
    CheckingState m_checkingState;
    // The number of the block checked last, so that a pass knows whether the language filter
    // goes on from the block before the one it checks; -1 after an edit.
    int m_lastChecked = -1;
    QTimer *m_rehighlightTimer = nullptr;
    // Runs the next slice of a complete pass at the next turn of the event loop.
    QTimer *m_sliceTimer = nullptr;
    // Made before QSyntaxHighlighter's connection to the document and after it.
    QMetaObject::Connection m_contentsChanging;
    QMetaObject::Connection m_contentsChanged;
    // While set, Qt's own highlighting of many blocks at once (a new document, a large
    // change of its text) checks nothing: a complete pass in slices follows.
    bool m_deferring = false;
    bool m_passAfterChange = false;
    bool m_spellCheckerFound = false;
    bool m_autoDetectLanguageDisabled = false;
    // Set when a dictionary is found and never cleared: every scheduled pass is complete
    // unless no dictionary was ever found.
    bool m_completeRehighlightRequired = false;
    bool m_intraWordEditing = false;
    // Whether a block was left partly unchecked because a dictionary of the language guesser
    // was still loading; until its load ends the automatic switch is not evaluated.
    bool m_awaitingDictionary = false;
    // Whether the thresholds come from the configuration; until then both are 0.
    bool m_thresholdsRead = false;

    Q_DISABLE_COPY(AsYouTypeController)
};
}

#endif

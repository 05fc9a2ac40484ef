// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "asyoutypecontroller.h"

#include "dictionaryvoteloads_p.h"
#include "keyrules.h"
#include "languagecache.h"
#include "loader.h"
#include "personalwords.h"
#include "settingsimpl.h"
#include "speller.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
// A slice of a complete pass ends after this long, so that the event loop turns at least
// every 16 ms.
constexpr qint64 SliceMilliseconds = 8;
// A change of more blocks than this is highlighted in slices, not at once.
constexpr int LargeChangeBlocks = 32;

// In hard-wrapped plain text each line is a block, and a sentence may run on over this many
// lines on either side of a block; their languages are identified with those lines.
constexpr int WrappedLines = 2;

// Whether @p text is a blank line, which ends a paragraph of hard-wrapped text.
bool isBlankLine(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u' ' || c == u'\t';
    });
}

// The lines of @p block's paragraph before it, each with its line feed.
QString paragraphLinesBefore(const QTextBlock &block)
{
    QString lines;
    QTextBlock line = block.previous();
    for (int i = 0; i < WrappedLines && line.isValid() && !isBlankLine(line.text()); ++i, line = line.previous()) {
        lines.prepend(line.text() + QLatin1Char('\n'));
    }
    return lines;
}

// The lines of @p block's paragraph after it, each after its line feed.
QString paragraphLinesAfter(const QTextBlock &block)
{
    QString lines;
    QTextBlock line = block.next();
    for (int i = 0; i < WrappedLines && line.isValid() && !isBlankLine(line.text()); ++i, line = line.next()) {
        lines.append(QLatin1Char('\n') + line.text());
    }
    return lines;
}

// The words of @p suggestions, without their languages.
QStringList suggestionWords(const QList<LabelledSuggestion> &suggestions)
{
    QStringList words;
    for (const LabelledSuggestion &suggestion : suggestions) {
        words.append(suggestion.word);
    }
    return words;
}
}

AsYouTypeController::AsYouTypeController(QSyntaxHighlighter *highlighter, LoggingCategory category, Typing typing)
    : m_highlighter(highlighter)
    , m_category(category)
    , m_typing(typing)
    , m_loader(Loader::openLoader())
{
    if (m_loader) {
        // Every new highlighter starts from the configuration as stored.
        m_loader->settings()->restore();
    }
    m_speller = std::make_unique<Speller>(QString());
    m_spellCheckerFound = m_speller->isValid();
    m_rehighlightTimer = new QTimer(highlighter);
    m_rehighlightTimer->setSingleShot(true);
    QObject::connect(m_rehighlightTimer, &QTimer::timeout, highlighter, [this] {
        runScheduledPass();
    });
    m_sliceTimer = new QTimer(highlighter);
    m_sliceTimer->setObjectName(QStringLiteral("completePassSlices"));
    m_sliceTimer->setSingleShot(true);
    QObject::connect(m_sliceTimer, &QTimer::timeout, highlighter, [this] {
        runSlice();
    });
    if (m_spellCheckerFound) {
        dictionaryBecameAvailable();
    }
    // Words the user accepted or excluded anywhere in the process (Ignore All in a dialog,
    // Add to Dictionary in another window, the configuration), or in another process, and
    // a new configuration change what is underlined here too.
    const auto checkAgain = [this] {
        m_pass.forgetAll();
        if (m_spellCheckerFound) {
            scheduleCompletePass(0);
        }
    };
    QObject::connect(new PersonalWords(highlighter), &PersonalWords::changed, highlighter, checkAgain);
    if (m_loader) {
        QObject::connect(m_loader, &Loader::configurationChanged, highlighter, [this, checkAgain] {
            forgetSentenceLanguages();
            checkAgain();
        });
    }
    // Queued to this thread: the loads end on the vote's own.
    if (DictionaryVoteLoads *loads = DictionaryVoteLoads::instance()) {
        QObject::connect(loads, &DictionaryVoteLoads::finished, highlighter, [this] {
            dictionaryLoaded();
        });
    }
}

AsYouTypeController::~AsYouTypeController()
{
    QObject::disconnect(m_contentsChanging);
    QObject::disconnect(m_contentsChanged);
    delete m_sliceTimer;
    delete m_rehighlightTimer;
}

Speller &AsYouTypeController::speller() const
{
    return *m_speller;
}

bool AsYouTypeController::spellCheckerFound() const
{
    return m_spellCheckerFound;
}

bool AsYouTypeController::checkerEnabledByDefault() const
{
    return m_loader && m_loader->settings()->checkerEnabledByDefault();
}

bool AsYouTypeController::isActive() const
{
    return m_autoSwitch.isActive();
}

bool AsYouTypeController::setActive(bool active)
{
    return m_autoSwitch.setActive(active);
}

bool AsYouTypeController::isAutomatic() const
{
    return m_autoSwitch.isAutomatic();
}

bool AsYouTypeController::setAutomatic(bool automatic)
{
    return m_autoSwitch.setAutomatic(automatic);
}

bool AsYouTypeController::autoDetectLanguageDisabled() const
{
    return m_autoDetectLanguageDisabled;
}

void AsYouTypeController::setAutoDetectLanguageDisabled(bool disabled)
{
    m_autoDetectLanguageDisabled = disabled;
}

bool AsYouTypeController::intraWordEditing() const
{
    return m_intraWordEditing;
}

void AsYouTypeController::setIntraWordEditing(bool editing)
{
    m_intraWordEditing = editing;
}

bool AsYouTypeController::setLanguage(const QString &language)
{
    const QString previous = m_speller->language();
    m_speller->setLanguage(language);
    m_spellCheckerFound = m_speller->isValid();
    if (!m_spellCheckerFound) {
        m_speller->setLanguage(previous);
        return false;
    }
    dictionaryBecameAvailable();
    m_autoSwitch.resetCounts();
    if (m_autoSwitch.isAutomatic() || m_autoSwitch.isActive()) {
        scheduleRehighlight(0);
    }
    return true;
}

void AsYouTypeController::evaluateSwitch()
{
    // Halfway through a complete pass the counts tell nothing; the pass evaluates at its end.
    // Neither do they while a block waits for a dictionary: the pass after the load evaluates.
    if (m_pass.isRunning() || m_awaitingDictionary) {
        return;
    }
    switch (m_autoSwitch.evaluate()) {
    case AutomaticSwitch::Change::None:
        return;
    case AutomaticSwitch::Change::SwitchedOff:
        qCDebug(m_category) << "Orthel: Disabling spell checking, too many errors";
        announce(Announcement::TooManyMisspelled);
        break;
    case AutomaticSwitch::Change::SwitchedOn:
        announce(Announcement::Enabled);
        break;
    }
    scheduleCompletePass(SwitchDelay);
}

void AsYouTypeController::forgetHighlightedBlocks()
{
    m_pass.forgetAll();
}

void AsYouTypeController::rehighlight()
{
    if (m_completeRehighlightRequired) {
        m_pass.stop();
        m_deferring = false;
        m_autoSwitch.resetCounts();
        m_highlighter->rehighlight();
    } else {
        // Highlights the block without editing the document, which would mark it modified,
        // touch the undo stack and, with an empty edit, not even be reported.
        m_highlighter->rehighlightBlock(caret().block());
    }
    queueEvaluation();
}

void AsYouTypeController::scheduleRehighlight(int delay)
{
    m_rehighlightTimer->start(delay);
}

void AsYouTypeController::setDocument(QTextDocument *document)
{
    QObject::disconnect(m_contentsChanging);
    QObject::disconnect(m_contentsChanged);
    m_contentsChanging = m_contentsChanged = QMetaObject::Connection();
    m_pass.stop();
    // QSyntaxHighlighter highlights the changed block again from its own contentsChange
    // connection. Ours are made around it, so that the block's cached languages are
    // forgotten before it is highlighted again, not after, and a large change is known
    // while Qt highlights it.
    m_highlighter->setDocument(nullptr);
    if (document) {
        m_contentsChanging = QObject::connect(document, &QTextDocument::contentsChange, m_highlighter, [this](int pos, int, int charsAdded) {
            contentsChanging(pos, charsAdded);
        });
    }
    m_highlighter->setDocument(document);
    if (!document) {
        return;
    }
    m_pass.attach(*document);
    m_lastChecked = -1;
    m_contentsChanged = QObject::connect(document, &QTextDocument::contentsChange, m_highlighter, [this] {
        contentsChanged();
    });
    if (m_spellCheckerFound && !document->isEmpty()) {
        // Qt highlights a new document at the next turn of the event loop, every block at
        // once; this call is queued after that pass, which checks nothing.
        m_deferring = true;
        QMetaObject::invokeMethod(
            m_highlighter,
            [this] {
                m_deferring = false;
                startCompletePass();
            },
            Qt::QueuedConnection);
    }
}

void AsYouTypeController::keyPressed(const QKeyEvent *event)
{
    if (m_typing == Typing::PushesBackPass && m_rehighlightTimer->isActive()) {
        m_rehighlightTimer->start(TypingDelay);
    }
    if (leavesWord(event)) {
        checkWhenLeft(caret().position());
        leaveWord(TypingDelay);
    } else {
        m_intraWordEditing = true;
    }
    if (endsWordOrParagraph(event)) {
        queueEvaluation();
    }
}

void AsYouTypeController::mousePressed()
{
    checkWhenLeft(caret().position());
    leaveWord(0);
}

bool AsYouTypeController::checksBlock(const QTextBlock &block, const QString &text)
{
    const int number = block.blockNumber();
    if (m_deferring) {
        m_pass.highlighted(number, false);
        return false;
    }
    followCheckingState(IgnoreList::Kept);
    // What a block shows while it holds the caret depends on where the caret stands in it
    // (the word being typed, the QtQuick highlighter's mark at the caret).
    m_pass.highlighted(number, !block.contains(caret().position()));
    // While the automatic switch has checking off, words are still counted, unformatted,
    // so that the switch can tell when the share of misspelled words has fallen.
    return !isBlank(text) && m_spellCheckerFound && m_autoSwitch.isCounting();
}

void AsYouTypeController::checkBlock(QTextBlock block, const QString &text, const BlockChecker::WordFound &format)
{
    auto *cache = dynamic_cast<LanguageCache *>(block.userData());
    if (!cache) {
        cache = new LanguageCache;
        block.setUserData(cache);
    }
    const bool formatting = m_autoSwitch.isActive();
    // The word the caret stands in or at the end of, while the user types it: "compl" on
    // the way to "complete" is no mistake yet.
    const int typingAt = m_intraWordEditing ? caret().position() - block.position() : -1;
    int words = 0;
    int misspelledWords = 0;
    const bool pending = m_blockChecker.check(text, paragraphLinesBefore(block), paragraphLinesAfter(block), *cache, *m_speller, detectsLanguage(),
        allLanguages(), [&](int start, int length, bool misspelled) {
            m_autoSwitch.count(misspelled);
            ++words;
            misspelledWords += misspelled ? 1 : 0;
            if (formatting) {
                format(start, length, misspelled && !(start < typingAt && typingAt <= start + length));
            }
        });
    m_lastChecked = block.blockNumber();
    if (pending) {
        // Left unchecked in part: highlighted again once the dictionary is loaded.
        m_pass.highlighted(m_lastChecked, false);
        m_awaitingDictionary = true;
    }
    m_pass.setCounts(m_lastChecked, words, misspelledWords);
}

bool AsYouTypeController::detectsLanguage() const
{
    return m_speller->testAttribute(Speller::AutoDetectLanguage) && !m_autoDetectLanguageDisabled;
}

AsYouTypeController::CheckingState AsYouTypeController::checkingState(IgnoreList ignoreList)
{
    CheckingState state;
    state.spellCheckerFound = m_spellCheckerFound;
    state.formatting = m_autoSwitch.isActive();
    state.counting = m_autoSwitch.isCounting();
    state.detectingLanguage = detectsLanguage();
    state.checkingUppercase = m_speller->testAttribute(Speller::CheckUppercase);
    state.skippingRunTogether = m_speller->testAttribute(Speller::SkipRunTogether);
    if (ignoreList == IgnoreList::Kept) {
        state.ignored = m_checkingState.ignored;
    } else if (m_loader) {
        state.ignored = m_loader->settings()->currentIgnoreList();
    }
    // Detecting, each sentence is checked in its own language; else all in the speller's.
    if (!state.detectingLanguage) {
        state.language = m_speller->language();
    }
    if (allLanguages()) {
        state.checkingAllLanguages = true;
        state.userLanguages = m_userLanguageCodes;
    }
    return state;
}

void AsYouTypeController::followCheckingState(IgnoreList ignoreList)
{
    CheckingState state = checkingState(ignoreList);
    if (!(state == m_checkingState)) {
        m_checkingState = std::move(state);
        m_pass.forgetAll();
    }
}

QStringList AsYouTypeController::suggestions(const QString &word, int max)
{
    if (MultiLanguageSpeller *languages = allLanguages()) {
        languages->setPrimaryLanguage(m_speller->language());
        return suggestionWords(languages->suggest(word, max));
    }
    QStringList suggestions = m_speller->suggest(word);
    if (max >= 0 && suggestions.size() > max) {
        suggestions.resize(max);
    }
    return suggestions;
}

bool AsYouTypeController::isMisspelled(const QString &word)
{
    if (MultiLanguageSpeller *languages = allLanguages()) {
        languages->setPrimaryLanguage(m_speller->language());
        return languages->isMisspelled(word);
    }
    return m_speller->isMisspelled(word);
}

MultiLanguageSpeller *AsYouTypeController::allLanguages()
{
    const SettingsImpl *settings = m_loader ? m_loader->settings() : nullptr;
    if (!settings || !settings->checkAllLanguages()) {
        return nullptr;
    }
    const QStringList codes = settings->userLanguages();
    if (codes != m_userLanguageCodes) {
        m_userLanguages.setLanguages(codes);
        m_userLanguageCodes = codes;
    }
    return &m_userLanguages;
}

QStringList AsYouTypeController::suggestionsAt(const QString &word, const QTextCursor &cursor, int max)
{
    followSentenceLanguage(cursor);
    return suggestions(word, max);
}

void AsYouTypeController::suggestionsLater(
    const QString &word, const QTextCursor &cursor, int max, const QObject *context, std::function<void(const QList<LabelledSuggestion> &)> done)
{
    followSentenceLanguage(cursor);
    if (MultiLanguageSpeller *languages = allLanguages()) {
        languages->setPrimaryLanguage(m_speller->language());
        languages->suggestLater(word, max, context, std::move(done));
        return;
    }
    m_speller->suggestLater(word, context, [done = std::move(done), max, language = m_speller->language()](const QStringList &suggestions) {
        QList<LabelledSuggestion> labelled;
        for (const QString &suggestion : suggestions) {
            if (max >= 0 && labelled.size() >= max) {
                break;
            }
            labelled.append({suggestion, language});
        }
        done(labelled);
    });
}

void AsYouTypeController::followSentenceLanguage(const QTextCursor &cursor)
{
    if (const auto *cache = dynamic_cast<const LanguageCache *>(cursor.block().userData())) {
        const QString language = cache->languageAt(cursor.positionInBlock());
        if (!language.isEmpty()) {
            m_speller->setLanguage(language);
        }
    }
}

// The thresholds are read when the first dictionary is found, at construction or by a later
// setLanguage(): without them the automatic switch would find every text too badly spelled.
// The formats of every block date from a state without a dictionary (or in another
// language), so the next pass covers the whole document.
void AsYouTypeController::dictionaryBecameAvailable()
{
    if (!m_thresholdsRead && m_loader) {
        m_autoSwitch.setThresholds(m_loader->settings()->disablePercentageWordError(), m_loader->settings()->disableWordErrorCount());
        m_thresholdsRead = true;
    }
    m_completeRehighlightRequired = true;
}

void AsYouTypeController::forgetSentenceLanguages()
{
    const QTextDocument *document = m_highlighter->document();
    if (!document) {
        return;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (auto *cache = dynamic_cast<LanguageCache *>(block.userData())) {
            cache->invalidateFrom(-1);
        }
    }
    m_blockChecker.forgetPreviousSentence();
}

void AsYouTypeController::scheduleCompletePass(int delay)
{
    m_completeRehighlightRequired = true;
    m_rehighlightTimer->start(delay);
}

// The user left the word being typed: the whole document is checked again.
void AsYouTypeController::leaveWord(int delay)
{
    if (m_intraWordEditing) {
        m_intraWordEditing = false;
        scheduleCompletePass(delay);
    }
}

void AsYouTypeController::queueEvaluation()
{
    QTimer::singleShot(0, m_highlighter, [this] {
        evaluateSwitch();
    });
}

void AsYouTypeController::runScheduledPass()
{
    if (m_deferring) {
        // The pass that follows the new document is queued already.
        return;
    }
    if (m_completeRehighlightRequired) {
        startCompletePass();
    } else {
        rehighlight();
    }
}

// Counts afresh, as the blocking pass does, and evaluates the switch once every block is done;
// the blocks that are current count the words they counted when last highlighted.
void AsYouTypeController::startCompletePass()
{
    const QTextDocument *document = m_highlighter->document();
    if (!document) {
        queueEvaluation();
        return;
    }
    followCheckingState(IgnoreList::Read);
    const auto [firstVisible, lastVisible] = visibleBlocks();
    m_pass.start(*document, firstVisible, lastVisible);
    const int caretBlock = caret().blockNumber();
    m_pass.forget(caretBlock, caretBlock);
    runSlice();
}

void AsYouTypeController::runSlice()
{
    QTextDocument *document = m_highlighter->document();
    if (!document || !m_pass.isRunning()) {
        return;
    }
    followCheckingState(IgnoreList::Read);
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 longestBlock = 0;
    // One edit block for the slice: the document tells its views once that it changed,
    // not once per block (a QtQuick text item lays the whole document out each time).
    QTextCursor slice(document);
    slice.beginEditBlock();
    int number = m_pass.next();
    for (; number >= 0; number = m_pass.next()) {
        QTextBlock block = document->findBlockByNumber(number);
        // Qt goes on to the next block when a block's state changes; a block never
        // highlighted before has none yet, and the pass highlights one block at a time.
        if (block.userState() < 0) {
            block.setUserState(0);
        }
        // The language filter goes on from the sentence before, as in a pass over every block.
        if (checkedBefore(block) != m_lastChecked) {
            m_blockChecker.forgetPreviousSentence();
        }
        const qint64 before = elapsed.nsecsElapsed();
        m_highlighter->rehighlightBlock(block);
        // The slice ends before the next block could take it past its time: in a long
        // QTextEdit every changed block costs a layout of the rest of the document.
        longestBlock = std::max(longestBlock, elapsed.nsecsElapsed() - before);
        if (elapsed.nsecsElapsed() + longestBlock >= SliceMilliseconds * 1000000) {
            break;
        }
    }
    slice.endEditBlock();
    if (number >= 0) {
        m_sliceTimer->start(0);
    } else if (!m_awaitingDictionary) {
        const auto [words, misspelled] = m_pass.counts();
        m_autoSwitch.setCounts(words, misspelled);
        queueEvaluation();
    }
}

// The blocks left unchecked for a dictionary still loading are checked now, by a pass that
// reaches the outcome of a pass that had waited for it.
void AsYouTypeController::dictionaryLoaded()
{
    if (m_awaitingDictionary) {
        m_awaitingDictionary = false;
        scheduleCompletePass(0);
    }
}

// The block that a pass over every block would have checked just before @p block: the
// nearest one before it that is not blank.
int AsYouTypeController::checkedBefore(const QTextBlock &block)
{
    QTextBlock before = block.previous();
    while (before.isValid() && isBlank(before.text())) {
        before = before.previous();
    }
    return before.isValid() ? before.blockNumber() : -1;
}

// Checks the word the caret leaves once the key or click that moves it has been handled.
void AsYouTypeController::checkWhenLeft(int position)
{
    if (!m_intraWordEditing) {
        return;
    }
    QMetaObject::invokeMethod(
        m_highlighter,
        [this, position] {
            if (const QTextDocument *document = m_highlighter->document()) {
                m_highlighter->rehighlightBlock(document->findBlock(position));
            }
        },
        Qt::QueuedConnection);
}

void AsYouTypeController::contentsChanging(int pos, int charsAdded)
{
    forgetChangedSentences(pos, charsAdded);
    const QTextDocument *document = m_highlighter->document();
    const int first = document->findBlock(pos).blockNumber();
    m_pass.documentChanged(*document, first);
    const int last = document->findBlock(std::min(pos + charsAdded, document->characterCount() - 1)).blockNumber();
    // Qt highlights the changed blocks again; a sentence of the lines around them may run
    // over into them, so those lines are highlighted by the next pass.
    m_pass.forget(first - WrappedLines, last + WrappedLines);
    m_lastChecked = -1;
    if (!m_deferring && m_spellCheckerFound && last - first > LargeChangeBlocks) {
        m_deferring = true;
        m_passAfterChange = true;
    }
}

void AsYouTypeController::contentsChanged()
{
    if (m_passAfterChange) {
        m_passAfterChange = false;
        m_deferring = false;
        m_completeRehighlightRequired = true;
        startCompletePass();
    }
}

// Forgets the cached languages of every block the change touched: from the change position
// on in the block where it begins, entirely in the blocks that hold the inserted text.
// Blocks after those keep their entries, which are relative to the block, so a keystroke
// costs the same in any document.
void AsYouTypeController::forgetChangedSentences(int pos, int charsAdded)
{
    const QTextDocument *document = m_highlighter->document();
    if (!document) {
        return;
    }
    const QTextBlock last = document->findBlock(std::min(pos + charsAdded, document->characterCount() - 1));
    for (QTextBlock block = document->findBlock(pos); block.isValid(); block = block.next()) {
        if (auto *cache = dynamic_cast<LanguageCache *>(block.userData())) {
            cache->invalidateFrom(pos - block.position());
        }
        if (block == last) {
            break;
        }
    }
    // A sentence of the lines around them that runs over into the changed lines.
    const auto forgetRunOver = [](QTextBlock line, QTextBlock (QTextBlock::*step)() const, LanguageCache::RunOver towardsChange) {
        for (int i = 0; i < WrappedLines && (line = (line.*step)()).isValid(); ++i) {
            if (auto *cache = dynamic_cast<LanguageCache *>(line.userData())) {
                cache->invalidateRunOver(towardsChange);
            }
        }
    };
    forgetRunOver(document->findBlock(pos), &QTextBlock::previous, LanguageCache::IntoNextLine);
    forgetRunOver(last, &QTextBlock::next, LanguageCache::FromPreviousLine);
}
}

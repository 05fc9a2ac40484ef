// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "asyoutypecontroller.h"

#include "keyrules.h"
#include "languagecache.h"
#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"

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
        rehighlight();
    });
    if (m_spellCheckerFound) {
        dictionaryBecameAvailable();
    }
}

AsYouTypeController::~AsYouTypeController()
{
    QObject::disconnect(m_contentsChange);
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

void AsYouTypeController::rehighlight()
{
    if (m_completeRehighlightRequired) {
        m_autoSwitch.resetCounts();
        m_highlighter->rehighlight();
    } else {
        // Highlights the block without editing the document, which would mark it modified,
        // touch the undo stack and, with an empty edit, not even be reported.
        m_highlighter->rehighlightBlock(caretBlock());
    }
    queueEvaluation();
}

void AsYouTypeController::scheduleRehighlight(int delay)
{
    m_rehighlightTimer->start(delay);
}

void AsYouTypeController::setDocument(QTextDocument *document)
{
    QObject::disconnect(m_contentsChange);
    m_contentsChange = QMetaObject::Connection();
    // QSyntaxHighlighter highlights the changed block again from its own contentsChange
    // connection. Ours is made first, so that the block's cached languages are forgotten
    // before it is highlighted again, not after.
    m_highlighter->setDocument(nullptr);
    if (document) {
        m_contentsChange = QObject::connect(document, &QTextDocument::contentsChange, m_highlighter, [this](int pos, int, int charsAdded) {
            forgetChangedSentences(pos, charsAdded);
        });
    }
    m_highlighter->setDocument(document);
}

void AsYouTypeController::keyPressed(const QKeyEvent *event)
{
    if (m_typing == Typing::PushesBackPass && m_rehighlightTimer->isActive()) {
        m_rehighlightTimer->start(TypingDelay);
    }
    if (leavesWord(event)) {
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
    leaveWord(0);
}

bool AsYouTypeController::checksBlock(const QString &text) const
{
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
    const bool detectLanguage = m_speller->testAttribute(Speller::AutoDetectLanguage) && !m_autoDetectLanguageDisabled;
    m_blockChecker.check(text, *cache, *m_speller, detectLanguage, [this, formatting, &format](int start, int length, bool misspelled) {
        m_autoSwitch.count(misspelled);
        if (formatting) {
            format(start, length, misspelled);
        }
    });
}

QStringList AsYouTypeController::suggestions(const QString &word, int max) const
{
    QStringList suggestions = m_speller->suggest(word);
    if (max >= 0 && suggestions.size() > max) {
        suggestions.resize(max);
    }
    return suggestions;
}

QStringList AsYouTypeController::suggestionsAt(const QString &word, const QTextCursor &cursor, int max)
{
    if (const auto *cache = dynamic_cast<const LanguageCache *>(cursor.block().userData())) {
        const QString language = cache->languageAt(cursor.positionInBlock());
        if (!language.isEmpty()) {
            m_speller->setLanguage(language);
        }
    }
    return suggestions(word, max);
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
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "enginespeller.h"

#include "apostrophes.h"
#include "userwords_p.h"

#include "loader.h"
#include "settingsimpl.h"

namespace Orthel
{
namespace
{
// Enough for the words that make up most of a text, at some hundred kilobytes per speller
// (the language guesser keeps one speller for each candidate language).
constexpr qsizetype answerCacheSize = 8192;

// The user's ignore list (proper names such as "Orthel" by default) holds words every
// checker of the process is to accept, so the highlighters, the dialog and orthel-check
// agree. It can change at any time, so it is asked afresh, never cached with the answers.
bool ignoredByUser(const QString &word)
{
    const Loader *loader = Loader::openLoader();
    return loader && loader->settings()->ignore(word);
}
}

EngineSpeller::EngineSpeller(const QString &language, WordEncoder encoder)
    : SpellerPlugin(language)
    , m_encoder(std::move(encoder))
    , m_userWords(UserWords::forLanguage(language))
{
    m_buffer.reserve(256);
}

EngineSpeller::~EngineSpeller() = default;

bool EngineSpeller::accepts(const QString &word) const
{
    const auto known = m_engineAnswers.constFind(word);
    if (known != m_engineAnswers.cend()) {
        return *known;
    }
    const bool accepted = m_encoder.encode(word, m_buffer) && engineAccepts(m_buffer);
    if (m_engineAnswers.size() >= answerCacheSize) {
        m_engineAnswers.clear();
    }
    // A copy of its own: callers may pass words that only view the text they are checking.
    m_engineAnswers.insert(QString(word.constData(), word.size()), accepted);
    return accepted;
}

bool EngineSpeller::isCorrectLocked(const QString &word) const
{
    if (accepts(word)) {
        return true;
    }
    // The user's words are consulted only for what the engine rejects: they may have to be
    // re-read from disk, and most words of a text are found by the engine.
    const QString other = Apostrophes::alternative(word);
    if (!other.isNull() && accepts(other)) {
        return true;
    }
    return m_userWords->contains(word) || (!other.isNull() && m_userWords->contains(other)) || ignoredByUser(word);
}

bool EngineSpeller::isCorrect(const QString &word) const
{
    QMutexLocker locker(&m_mutex);
    return isCorrectLocked(word);
}

bool EngineSpeller::suggestions(QStringView word, QStringList &out) const
{
    if (!m_encoder.encode(word, m_buffer)) {
        return false;
    }
    std::vector<std::string> found;
    if (!engineSuggests(m_buffer, found)) {
        return false;
    }
    for (const std::string &bytes : found) {
        const QString suggestion = m_encoder.decode(bytes);
        if (!suggestion.isEmpty()) {
            out.append(suggestion);
        }
    }
    return true;
}

QStringList EngineSpeller::suggestLocked(const QString &word) const
{
    QStringList out;
    if (suggestions(word, out) && out.isEmpty()) {
        // A dictionary that writes its apostrophes the other way may know the word only so.
        const QString other = Apostrophes::alternative(word);
        if (!other.isNull()) {
            suggestions(other, out);
        }
    }
    Apostrophes::matchWritten(word, out);
    m_userWords->applyReplacement(word, out);
    return out;
}

QStringList EngineSpeller::suggest(const QString &word) const
{
    QMutexLocker locker(&m_mutex);
    return suggestLocked(word);
}

bool EngineSpeller::checkAndSuggest(const QString &word, QStringList &suggestions) const
{
    QMutexLocker locker(&m_mutex);
    if (isCorrectLocked(word)) {
        return true;
    }
    suggestions = suggestLocked(word);
    return false;
}

bool EngineSpeller::storeReplacement(const QString &bad, const QString &good)
{
    return m_userWords->storeReplacement(bad, good);
}

bool EngineSpeller::addToPersonal(const QString &word)
{
    return m_userWords->addToPersonal(word);
}

bool EngineSpeller::addToSession(const QString &word)
{
    return m_userWords->addToSession(word);
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "enginespeller.h"

#include "apostrophes.h"
#include "engine.h"
#include "userwords_p.h"

#include "loader.h"
#include "settingsimpl.h"

namespace Orthel
{
namespace
{
// How many of the user's words close to a misspelling lead its suggestions.
constexpr int closePersonalWords = 3;

// The user's ignore list (proper names such as "Orthel" by default) holds words every
// checker of the process is to accept, so the highlighters, the dialog and orthel-check
// agree. It can change at any time, so it is asked afresh, never cached with the answers.
bool ignoredByUser(const QString &word)
{
    const Loader *loader = Loader::openLoader();
    return loader && loader->settings()->ignore(word);
}
}

EngineSpeller::EngineSpeller(const QString &language, std::shared_ptr<Engine> engine)
    : SpellerPlugin(language)
    , m_engine(std::move(engine))
    , m_userWords(UserWords::forLanguage(language))
{
}

EngineSpeller::~EngineSpeller() = default;

bool EngineSpeller::isCorrect(const QString &word) const
{
    // The user's excluded words beat the dictionary and the personal words alike.
    if (m_userWords->excludes(word)) {
        return false;
    }
    if (m_engine->accepts(word)) {
        return true;
    }
    // The user's words are consulted only for what the engine rejects: they may have to be
    // re-read from disk, and most words of a text are found by the engine.
    const QString other = Apostrophes::alternative(word);
    if (!other.isNull() && !m_engine->treatsApostrophesAlike() && m_engine->accepts(other)) {
        return true;
    }
    return m_userWords->contains(word) || (!other.isNull() && m_userWords->contains(other)) || ignoredByUser(word);
}

QStringList EngineSpeller::suggest(const QString &word) const
{
    QStringList out;
    if (m_engine->suggest(word, out) && out.isEmpty() && !m_engine->treatsApostrophesAlike()) {
        // A dictionary that writes its apostrophes the other way may know the word only so;
        // one that reads them alike has answered for both already, and a second lookup
        // would double the time of the slowest calls.
        const QString other = Apostrophes::alternative(word);
        if (!other.isNull()) {
            m_engine->suggest(other, out);
        }
    }
    Apostrophes::matchWritten(word, out);
    // The user's own words close to the misspelling come first: the engines do not know them.
    const QStringList close = m_userWords->closeWords(word, closePersonalWords);
    for (auto it = close.crbegin(); it != close.crend(); ++it) {
        out.removeAll(*it);
        out.prepend(*it);
    }
    m_userWords->removeExcluded(out);
    m_userWords->applyReplacement(word, out);
    return out;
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

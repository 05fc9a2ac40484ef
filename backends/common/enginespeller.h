// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ENGINESPELLER_H
#define ORTHEL_ENGINESPELLER_H

#include "spellerplugin.h"
#include "wordencoder.h"

#include <QHash>
#include <QMutex>

#include <string>
#include <vector>

namespace Orthel
{
class UserWords;

/**
 * What every backend speller does around its engine: the user's words of the language
 * (UserWords), the two ways of writing the apostrophe (Apostrophes), the conversion of
 * words to the engine's character set and the refusal of words no engine should be
 * handed (WordEncoder), the ranking of replacements the user chose, and the lock.
 *
 * A word is correct when the engine or the user's words accept it as written or with its
 * apostrophes written the other way (U+0027 / U+2019). Words the encoder refuses never
 * reach the engine: they are misspelled unless the user added them, and get no
 * suggestions. Calls may come from several threads; they are serialized, so the engine
 * hooks are never called concurrently.
 *
 * The engine's answers depend on the word alone, and the words of a text repeat (a few
 * thousand make up most of any text, and highlighters check the same text again and
 * again), so the last few thousand answers are kept: a repeated word costs a hash lookup
 * instead of the engine's affix and compound analysis.
 *
 * A backend derives from it and implements the two engine hooks.
 */
class EngineSpeller : public SpellerPlugin
{
public:
    ~EngineSpeller() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool checkAndSuggest(const QString &word, QStringList &suggestions) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

protected:
    /**
     * The length in bytes from which the words are refused by engines that take UTF-8 and
     * have no limit of their own: the time suggestions take grows fast with the length.
     * It is Hunspell's limit for UTF-8 dictionaries, so that all engines refuse the same words.
     */
    static constexpr int utf8WordLimit = 300;

    /// A speller for @p language whose engine takes the words @p encoder produces.
    EngineSpeller(const QString &language, WordEncoder encoder);

    /// Whether the engine accepts @p word, given in its character set; false also when the engine cannot take it.
    virtual bool engineAccepts(const std::string &word) const = 0;

    /**
     * Fills @p suggestions with the engine's suggestions for @p word (in its character
     * set), best first. Returns false when the engine cannot take the word.
     */
    virtual bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) const = 0;

private:
    bool accepts(const QString &word) const;
    bool isCorrectLocked(const QString &word) const;
    bool suggestions(QStringView word, QStringList &out) const;
    QStringList suggestLocked(const QString &word) const;

    mutable QMutex m_mutex;
    const WordEncoder m_encoder;
    UserWords *const m_userWords;
    // Reused by every query so that checking a word allocates nothing.
    mutable std::string m_buffer;
    // The engine's answer for each word asked lately; emptied when it grows too large.
    mutable QHash<QString, bool> m_engineAnswers;
    Q_DISABLE_COPY(EngineSpeller)
};
}

#endif

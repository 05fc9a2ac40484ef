// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_HUNSPELLSPELLER_H
#define ORTHEL_HUNSPELLSPELLER_H

#include "spellerplugin.h"
#include "wordencoder.h"

#include <QMutex>

#include <memory>
#include <string>

class Hunspell;

namespace Orthel
{
class UserWords;

/**
 * A Hunspell dictionary of one language, together with the user's words of that
 * language (UserWords).
 *
 * A word is correct when Hunspell or the user's words accept it as written or with its
 * apostrophes written the other way (U+0027 / U+2019). Words that Hunspell cannot take
 * (see WordEncoder::encode()) never reach it: they are misspelled unless the user added
 * them, and get no suggestions. Calls may come from several threads; they are serialized.
 */
class HunspellSpeller : public SpellerPlugin
{
public:
    /// A speller for @p language reading @p affixPath and @p dictionaryPath; null when the dictionary's encoding is unusable.
    static HunspellSpeller *create(const QString &language, const QString &affixPath, const QString &dictionaryPath);
    ~HunspellSpeller() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool checkAndSuggest(const QString &word, QStringList &suggestions) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    HunspellSpeller(const QString &language, std::unique_ptr<Hunspell> engine, WordEncoder encoder);

    bool isCorrectLocked(const QString &word) const;
    bool engineAccepts(QStringView word) const;
    QStringList suggestLocked(const QString &word) const;
    bool engineSuggests(QStringView word, QStringList &suggestions) const;

    mutable QMutex m_mutex;
    std::unique_ptr<Hunspell> m_engine;
    WordEncoder m_encoder;
    UserWords *m_userWords;
    // Reused by every query so that checking a word allocates nothing.
    mutable std::string m_buffer;
    Q_DISABLE_COPY(HunspellSpeller)
};
}

#endif

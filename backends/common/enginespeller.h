// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ENGINESPELLER_H
#define ORTHEL_ENGINESPELLER_H

#include "spellerplugin.h"

#include <memory>

namespace Orthel
{
class Engine;
class UserWords;

/**
 * What every backend speller does around its engine: the user's words of the language
 * (UserWords), the two ways of writing the apostrophe (Apostrophes), the user's ignore
 * list and the ranking of replacements the user chose.
 *
 * A word is correct when the engine or the user's words accept it as written or with its
 * apostrophes written the other way (U+0027 / U+2019). Words the engine's encoder refuses
 * are misspelled unless the user added them, and get no suggestions.
 *
 * The engine may be shared with the spellers of other languages that read the same
 * dictionary (Engine); the user's words are those of this speller's language.
 */
class EngineSpeller final : public SpellerPlugin
{
public:
    /// A speller for @p language over @p engine, which must not be null.
    EngineSpeller(const QString &language, std::shared_ptr<Engine> engine);
    ~EngineSpeller() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    const std::shared_ptr<Engine> m_engine;
    UserWords *const m_userWords;
    Q_DISABLE_COPY(EngineSpeller)
};
}

#endif

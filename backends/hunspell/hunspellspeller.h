// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_HUNSPELLSPELLER_H
#define ORTHEL_HUNSPELLSPELLER_H

#include "enginespeller.h"

#include <memory>

class Hunspell;

namespace Orthel
{
/**
 * A Hunspell dictionary of one language, with everything EngineSpeller adds around it.
 * Words are handed to Hunspell in the dictionary's own character set.
 */
class HunspellSpeller : public EngineSpeller
{
public:
    /// A speller for @p language reading @p affixPath and @p dictionaryPath; null when the dictionary's encoding is unusable.
    static HunspellSpeller *create(const QString &language, const QString &affixPath, const QString &dictionaryPath);
    ~HunspellSpeller() override;

protected:
    bool engineAccepts(const std::string &word) const override;
    bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) const override;

private:
    HunspellSpeller(const QString &language, std::unique_ptr<Hunspell> engine, WordEncoder encoder);

    std::unique_ptr<Hunspell> m_engine;
    Q_DISABLE_COPY(HunspellSpeller)
};
}

#endif

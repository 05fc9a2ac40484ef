// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_HUNSPELLENGINE_H
#define ORTHEL_HUNSPELLENGINE_H

#include "engine.h"

#include <memory>

class Hunspell;

namespace Orthel
{
/// A Hunspell dictionary. Words are handed to Hunspell in the dictionary's own character set.
class HunspellEngine : public Engine
{
public:
    /// @p affixPath and @p dictionaryPath loaded; null, with @p error set, when the dictionary is unusable. May throw.
    static std::shared_ptr<Engine> load(const QString &affixPath, const QString &dictionaryPath, QString &error);
    ~HunspellEngine() override;

protected:
    bool engineAccepts(const std::string &word) override;
    bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) override;

private:
    HunspellEngine(std::unique_ptr<Hunspell> engine, WordEncoder encoder, const QString &description);

    std::unique_ptr<Hunspell> m_engine;
    // Whether the dictionary is in UTF-8; see the destructor.
    bool m_utf8;
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_NUSPELLSPELLER_H
#define ORTHEL_NUSPELLSPELLER_H

#include "enginespeller.h"

#include <memory>

namespace nuspell
{
inline namespace v5
{
class Dictionary;
}
}

namespace Orthel
{
/**
 * A Nuspell dictionary of one language, with everything EngineSpeller adds around it.
 * Nuspell converts the dictionary's character set itself, so words are handed to it as UTF-8.
 */
class NuspellSpeller : public EngineSpeller
{
public:
    /// A speller for @p language reading @p affixPath and the .dic file beside it; null when Nuspell cannot load them.
    static NuspellSpeller *create(const QString &language, const QString &affixPath);
    ~NuspellSpeller() override;

protected:
    bool engineAccepts(const std::string &word) const override;
    bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) const override;

private:
    NuspellSpeller(const QString &language, std::unique_ptr<nuspell::Dictionary> engine);

    std::unique_ptr<nuspell::Dictionary> m_engine;
    Q_DISABLE_COPY(NuspellSpeller)
};
}

#endif

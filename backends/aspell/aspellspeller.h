// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ASPELLSPELLER_H
#define ORTHEL_ASPELLSPELLER_H

#include "enginespeller.h"

struct AspellSpeller;

namespace Orthel
{
/**
 * An Aspell dictionary of one language, with everything EngineSpeller adds around it.
 * Aspell is told to take and give UTF-8, and converts to its dictionary's character set
 * itself. Aspell's own personal and replacement lists are not read: the user's words are
 * those shared by every backend.
 */
class AspellSpeller : public EngineSpeller
{
public:
    /// A speller for the Aspell dictionary named @p language; null when Aspell cannot load it.
    static AspellSpeller *create(const QString &language);
    ~AspellSpeller() override;

protected:
    bool engineAccepts(const std::string &word) const override;
    bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) const override;

private:
    AspellSpeller(const QString &language, ::AspellSpeller *engine);

    ::AspellSpeller *const m_engine;
    Q_DISABLE_COPY(AspellSpeller)
};
}

#endif

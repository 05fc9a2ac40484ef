// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ASPELLENGINE_H
#define ORTHEL_ASPELLENGINE_H

#include "engine.h"

#include <memory>

struct AspellSpeller;

namespace Orthel
{
/**
 * An Aspell dictionary. Aspell is told to take and give UTF-8, and converts to its
 * dictionary's character set itself. Aspell's own personal and replacement lists are not
 * read: the user's words are those shared by every backend.
 */
class AspellEngine : public Engine
{
public:
    /// The Aspell dictionary named @p name loaded; null, with @p error set, when Aspell cannot load it.
    static std::shared_ptr<Engine> load(const QString &name, QString &error);
    ~AspellEngine() override;

protected:
    bool engineAccepts(const std::string &word) override;
    bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) override;

private:
    AspellEngine(::AspellSpeller *engine, const QString &description);

    ::AspellSpeller *const m_engine;
};
}

#endif

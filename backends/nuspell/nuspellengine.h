// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_NUSPELLENGINE_H
#define ORTHEL_NUSPELLENGINE_H

#include "engine.h"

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
/// A Nuspell dictionary. Nuspell converts the dictionary's character set itself, so words are handed to it as UTF-8.
class NuspellEngine : public Engine
{
public:
    /// @p affixPath and the .dic file beside it loaded; null, with @p error set, when Nuspell cannot load them. May throw.
    static std::shared_ptr<Engine> load(const QString &affixPath, QString &error);
    ~NuspellEngine() override;

protected:
    bool engineAccepts(const std::string &word) override;
    bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) override;

private:
    NuspellEngine(std::unique_ptr<nuspell::Dictionary> engine, const QString &description);

    std::unique_ptr<nuspell::Dictionary> m_engine;
};
}

#endif

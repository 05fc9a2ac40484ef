// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "nuspellspeller.h"

#include "backendlogging.h"

#include <QFile>

#include <nuspell/dictionary.hxx>

namespace Orthel
{
// Loads the dictionary before constructing the speller, so a speller is only made around a loaded
// one. A std::exception while loading becomes a logged warning and null.
NuspellSpeller *NuspellSpeller::create(const QString &language, const QString &affixPath)
{
    auto engine = std::make_unique<nuspell::Dictionary>();
    try {
        engine->load_aff_dic(std::filesystem::path(QFile::encodeName(affixPath).toStdString()));
    } catch (const std::exception &error) {
        qCWarning(ORTHEL_BACKEND_LOG) << "Nuspell cannot load the dictionary" << affixPath << error.what();
        return nullptr;
    }
    qCDebug(ORTHEL_BACKEND_LOG) << "Nuspell loaded" << affixPath;
    return new NuspellSpeller(language, std::move(engine));
}

NuspellSpeller::NuspellSpeller(const QString &language, std::unique_ptr<nuspell::Dictionary> engine)
    : EngineSpeller(language, WordEncoder(QStringLiteral("UTF-8"), utf8WordLimit))
    , m_engine(std::move(engine))
{
}

// Deleting m_engine needs the complete nuspell::Dictionary, which the header only
// forward-declares.
NuspellSpeller::~NuspellSpeller() = default;

bool NuspellSpeller::engineAccepts(const std::string &word) const
{
    try {
        return m_engine->spell(word);
    } catch (const std::exception &) {
        // A word on which Nuspell throws counts as misspelled, and the exception goes no further.
        return false;
    }
}

bool NuspellSpeller::engineSuggests(const std::string &word, std::vector<std::string> &suggestions) const
{
    try {
        m_engine->suggest(word, suggestions);
    } catch (const std::exception &) {
        // Drops whatever was filled in before the exception; the caller still gets true, with an
        // empty list.
        suggestions.clear();
    }
    return true;
}
}

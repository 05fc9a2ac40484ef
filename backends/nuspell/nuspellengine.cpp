// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "nuspellengine.h"

#include "affixnumbers.h"
#include "backendlogging.h"

#include <QFile>

#include <nuspell/dictionary.hxx>

namespace Orthel
{
// Builds the engine in two steps: the affix file is first scanned for a directive whose number
// cannot be read, then Nuspell parses the dictionary. Either failure fills error and returns null;
// on success error is left as it was.
std::shared_ptr<Engine> NuspellEngine::load(const QString &affixPath, QString &error)
{
    QFile affix(affixPath);
    // A file that cannot be opened skips the scan, which leaves the failure to load_aff_dic.
    if (affix.open(QIODevice::ReadOnly)) {
        const QString unreadable = unreadableNumberLine(affix);
        if (!unreadable.isEmpty()) {
            error = QStringLiteral("cannot load %1: %2: the directive needs a number").arg(affixPath, unreadable);
            return nullptr;
        }
    }
    auto engine = std::make_unique<nuspell::Dictionary>();
    try {
        engine->load_aff_dic(std::filesystem::path(QFile::encodeName(affixPath).toStdString()));
    } catch (const std::exception &failure) {
        // Nuspell's parse errors name the line, not the file; one line per error.
        const QString reason = QString::fromLocal8Bit(failure.what()).trimmed().replace(QLatin1Char('\n'), QLatin1String("; "));
        error = QStringLiteral("cannot load %1: %2").arg(affixPath, reason);
        return nullptr;
    }
    qCDebug(ORTHEL_BACKEND_LOG) << "Nuspell loaded" << affixPath;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Engine>(new NuspellEngine(std::move(engine), affixPath));
}

NuspellEngine::NuspellEngine(std::unique_ptr<nuspell::Dictionary> engine, const QString &description)
    : Engine(WordEncoder(QStringLiteral("UTF-8"), utf8WordLimit), description)
    , m_engine(std::move(engine))
{
}

// Defined here because the header only forward-declares nuspell::Dictionary, and unique_ptr needs
// the complete type to delete it.
NuspellEngine::~NuspellEngine() = default;

bool NuspellEngine::engineAccepts(const std::string &word)
{
    return m_engine->spell(word);
}

bool NuspellEngine::engineSuggests(const std::string &word, std::vector<std::string> &suggestions)
{
    // An exception from Nuspell is not caught here and reaches the caller.
    m_engine->suggest(word, suggestions);
    return true;
}
}

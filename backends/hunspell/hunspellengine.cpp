// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hunspellengine.h"

#include "hunspelllogging.h"

#include <QFile>

#include <hunspell.hxx>

namespace Orthel
{
namespace
{
// Hunspell refuses 8-bit words of MAXWORDLEN bytes or more, UTF-8 words of three times that.
int maxWordBytes(const QString &encoding)
{
    return WordEncoder::isUtf8Encoding(encoding) ? 3 * MAXWORDLEN : MAXWORDLEN;
}

// Hunspell reads input starting like this as a request of its XML interface.
bool isXmlRequest(const std::string &bytes)
{
    return bytes.compare(0, 5, "<?xml") == 0;
}
}

std::shared_ptr<Engine> HunspellEngine::load(const QString &affixPath, const QString &dictionaryPath, QString &error)
{
    auto engine = std::make_unique<Hunspell>(QFile::encodeName(affixPath).constData(), QFile::encodeName(dictionaryPath).constData());
    const QString encoding = QString::fromStdString(engine->get_dict_encoding());
    WordEncoder encoder(encoding, maxWordBytes(encoding));
    if (!encoder.isValid()) {
        error = QStringLiteral("unusable encoding \"%1\" in %2").arg(encoding, affixPath);
        return nullptr;
    }
    qCDebug(ORTHEL_HUNSPELL_LOG) << "Loaded" << dictionaryPath << "encoding" << encoding;
    return std::shared_ptr<Engine>(new HunspellEngine(std::move(engine), std::move(encoder), dictionaryPath));
}

HunspellEngine::HunspellEngine(std::unique_ptr<Hunspell> engine, WordEncoder encoder, const QString &description)
    : Engine(std::move(encoder), description)
    , m_engine(std::move(engine))
{
}

HunspellEngine::~HunspellEngine() = default;

bool HunspellEngine::engineAccepts(const std::string &word)
{
    return !isXmlRequest(word) && m_engine->spell(word);
}

bool HunspellEngine::engineSuggests(const std::string &word, std::vector<std::string> &suggestions)
{
    if (isXmlRequest(word)) {
        return false;
    }
    suggestions = m_engine->suggest(word);
    return true;
}
}

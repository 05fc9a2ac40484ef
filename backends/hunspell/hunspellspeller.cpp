// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hunspellspeller.h"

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
    // Becomes the encoder's limit, so that longer words are turned away before they reach
    // Hunspell.
    return WordEncoder::isUtf8Encoding(encoding) ? 3 * MAXWORDLEN : MAXWORDLEN;
}

// Hunspell reads input starting like this as a request of its XML interface.
bool isXmlRequest(const std::string &bytes)
{
    // Words shorter than five bytes are compared as far as they go and never match.
    return bytes.compare(0, 5, "<?xml") == 0;
}
}

HunspellSpeller *HunspellSpeller::create(const QString &language, const QString &affixPath, const QString &dictionaryPath)
{
    // The dictionary has to be loaded first, because only the loaded engine can tell the encoding
    // that the encoder is built from.
    auto engine = std::make_unique<Hunspell>(QFile::encodeName(affixPath).constData(), QFile::encodeName(dictionaryPath).constData());
    const QString encoding = QString::fromStdString(engine->get_dict_encoding());
    WordEncoder encoder(encoding, maxWordBytes(encoding));
    if (!encoder.isValid()) {
        qCWarning(ORTHEL_HUNSPELL_LOG) << "Cannot use the dictionary" << dictionaryPath << "with the encoding" << encoding;
        // The engine is still owned by the local pointer and is freed on this return.
        return nullptr;
    }
    qCDebug(ORTHEL_HUNSPELL_LOG) << "Loaded" << dictionaryPath << "encoding" << encoding;
    return new HunspellSpeller(language, std::move(engine), std::move(encoder));
}

HunspellSpeller::HunspellSpeller(const QString &language, std::unique_ptr<Hunspell> engine, WordEncoder encoder)
    : EngineSpeller(language, std::move(encoder))
    , m_engine(std::move(engine))
{
}

// Defined here because the header only forward-declares Hunspell, and destroying m_engine needs
// the complete type.
HunspellSpeller::~HunspellSpeller() = default;

// Takes bytes already in the dictionary's character set; an XML request counts as a misspelled
// word.
bool HunspellSpeller::engineAccepts(const std::string &word) const
{
    return !isXmlRequest(word) && m_engine->spell(word);
}

// False means that Hunspell was not asked and the list is untouched; true can still come with an
// empty list.
bool HunspellSpeller::engineSuggests(const std::string &word, std::vector<std::string> &suggestions) const
{
    if (isXmlRequest(word)) {
        return false;
    }
    suggestions = m_engine->suggest(word);
    return true;
}
}

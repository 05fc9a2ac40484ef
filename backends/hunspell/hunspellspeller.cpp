// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hunspellspeller.h"

#include "apostrophes.h"
#include "hunspelllogging.h"
#include "userwords.h"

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

HunspellSpeller *HunspellSpeller::create(const QString &language, const QString &affixPath, const QString &dictionaryPath)
{
    auto engine = std::make_unique<Hunspell>(QFile::encodeName(affixPath).constData(), QFile::encodeName(dictionaryPath).constData());
    const QString encoding = QString::fromStdString(engine->get_dict_encoding());
    WordEncoder encoder(encoding, maxWordBytes(encoding));
    if (!encoder.isValid()) {
        qCWarning(ORTHEL_HUNSPELL_LOG) << "Cannot use the dictionary" << dictionaryPath << "with the encoding" << encoding;
        return nullptr;
    }
    qCDebug(ORTHEL_HUNSPELL_LOG) << "Loaded" << dictionaryPath << "encoding" << encoding;
    return new HunspellSpeller(language, std::move(engine), std::move(encoder));
}

HunspellSpeller::HunspellSpeller(const QString &language, std::unique_ptr<Hunspell> engine, WordEncoder encoder)
    : SpellerPlugin(language)
    , m_engine(std::move(engine))
    , m_encoder(std::move(encoder))
    , m_userWords(UserWords::forLanguage(language))
{
    m_buffer.reserve(3 * MAXWORDLEN + 4);
}

HunspellSpeller::~HunspellSpeller() = default;

bool HunspellSpeller::engineAccepts(QStringView word) const
{
    return m_encoder.encode(word, m_buffer) && !isXmlRequest(m_buffer) && m_engine->spell(m_buffer);
}

bool HunspellSpeller::isCorrectLocked(const QString &word) const
{
    if (engineAccepts(word) || m_userWords->contains(word)) {
        return true;
    }
    const QString other = Apostrophes::alternative(word);
    return !other.isNull() && (engineAccepts(other) || m_userWords->contains(other));
}

bool HunspellSpeller::isCorrect(const QString &word) const
{
    QMutexLocker locker(&m_mutex);
    return isCorrectLocked(word);
}

bool HunspellSpeller::engineSuggests(QStringView word, QStringList &suggestions) const
{
    if (!m_encoder.encode(word, m_buffer) || isXmlRequest(m_buffer)) {
        return false;
    }
    const std::vector<std::string> found = m_engine->suggest(m_buffer);
    for (const std::string &bytes : found) {
        const QString suggestion = m_encoder.decode(bytes);
        if (!suggestion.isEmpty()) {
            suggestions.append(suggestion);
        }
    }
    return true;
}

QStringList HunspellSpeller::suggestLocked(const QString &word) const
{
    QStringList suggestions;
    if (engineSuggests(word, suggestions) && suggestions.isEmpty()) {
        // A dictionary that writes its apostrophes the other way may know the word only so.
        const QString other = Apostrophes::alternative(word);
        if (!other.isNull()) {
            engineSuggests(other, suggestions);
        }
    }
    Apostrophes::matchWritten(word, suggestions);
    m_userWords->applyReplacement(word, suggestions);
    return suggestions;
}

QStringList HunspellSpeller::suggest(const QString &word) const
{
    QMutexLocker locker(&m_mutex);
    return suggestLocked(word);
}

bool HunspellSpeller::checkAndSuggest(const QString &word, QStringList &suggestions) const
{
    QMutexLocker locker(&m_mutex);
    if (isCorrectLocked(word)) {
        return true;
    }
    suggestions = suggestLocked(word);
    return false;
}

bool HunspellSpeller::storeReplacement(const QString &bad, const QString &good)
{
    return m_userWords->storeReplacement(bad, good);
}

bool HunspellSpeller::addToPersonal(const QString &word)
{
    return m_userWords->addToPersonal(word);
}

bool HunspellSpeller::addToSession(const QString &word)
{
    return m_userWords->addToSession(word);
}
}

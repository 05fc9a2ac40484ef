// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hunspellengine.h"

#include "hunspelllogging.h"

#include <QFile>
#include <QMutex>

#include <hunspell.hxx>

// Exported by libhunspell, declared in its csutil.hxx, which is not installed.
void initialize_utf_tbl();

namespace Orthel
{
namespace
{
// Hunspell 1.7 shares one table of Unicode case mappings among its dictionaries and counts
// its users: a UTF-8 dictionary counts itself in, but every dictionary counts itself out
// when it is destroyed, also an 8-bit one that never counted. Two 8-bit dictionaries
// released free the table under a UTF-8 dictionary still loaded, which then tells upper
// from lower case no more and rejects "Clear" (answers that would depend on what was loaded
// before). An 8-bit dictionary's count is given back when it goes; the count is a plain
// integer, so dictionaries are made and destroyed under one lock.
// Hunspell therefore loads one dictionary at a time, whatever the client allows: a thread
// that loads or releases another Hunspell dictionary while the language guesser loads one
// off the GUI thread waits for that load (up to a tenth of a second for fr or nl). A
// speller of a dictionary already loaded, and every check, need no such lock.
QMutex &lifetimeLock()
{
    // Never destroyed: dictionaries are still released while the process's statics go.
    static QMutex *const lock = new QMutex;
    return *lock;
}

void release(std::unique_ptr<Hunspell> &engine, bool utf8)
{
    const QMutexLocker lifetime(&lifetimeLock());
    engine.reset();
    if (!utf8) {
        initialize_utf_tbl();
    }
}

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
    QMutexLocker lifetime(&lifetimeLock());
    auto engine = std::make_unique<Hunspell>(QFile::encodeName(affixPath).constData(), QFile::encodeName(dictionaryPath).constData());
    lifetime.unlock();
    const QString encoding = QString::fromStdString(engine->get_dict_encoding());
    WordEncoder encoder(encoding, maxWordBytes(encoding));
    if (!encoder.isValid()) {
        error = QStringLiteral("unusable encoding \"%1\" in %2").arg(encoding, affixPath);
        release(engine, WordEncoder::isUtf8Encoding(encoding));
        return nullptr;
    }
    qCDebug(ORTHEL_HUNSPELL_LOG) << "Loaded" << dictionaryPath << "encoding" << encoding;
    return std::shared_ptr<Engine>(new HunspellEngine(std::move(engine), std::move(encoder), dictionaryPath));
}

HunspellEngine::HunspellEngine(std::unique_ptr<Hunspell> engine, WordEncoder encoder, const QString &description)
    : Engine(std::move(encoder), description)
    , m_engine(std::move(engine))
    , m_utf8(WordEncoder::isUtf8Encoding(QString::fromStdString(m_engine->get_dict_encoding())))
{
}

HunspellEngine::~HunspellEngine()
{
    release(m_engine, m_utf8);
}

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

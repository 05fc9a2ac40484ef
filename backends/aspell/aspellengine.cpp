// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "aspellengine.h"

#include "backendlogging.h"

#include <aspell.h>

namespace Orthel
{
std::shared_ptr<Engine> AspellEngine::load(const QString &name, QString &error)
{
    AspellConfig *config = new_aspell_config();
    const QByteArray master = name.toUtf8();
    aspell_config_replace(config, "master", master.constData());
    aspell_config_replace(config, "encoding", "utf-8");
    // Aspell would otherwise take one-letter words as correct unseen, unlike the other engines.
    aspell_config_replace(config, "ignore", "0");
    // Keeps Aspell away from the lists in the user's home directory, which only Aspell reads.
    aspell_config_replace(config, "personal", "/dev/null");
    aspell_config_replace(config, "repl", "/dev/null");
    AspellCanHaveError *result = new_aspell_speller(config);
    delete_aspell_config(config);
    if (aspell_error_number(result) != 0) {
        error = QString::fromUtf8(aspell_error_message(result));
        delete_aspell_can_have_error(result);
        return nullptr;
    }
    qCDebug(ORTHEL_BACKEND_LOG) << "Aspell loaded" << name;
    return std::shared_ptr<Engine>(new AspellEngine(to_aspell_speller(result), name));
}

AspellEngine::AspellEngine(::AspellSpeller *engine, const QString &description)
    : Engine(WordEncoder(QStringLiteral("UTF-8"), utf8WordLimit), description)
    , m_engine(engine)
{
}

AspellEngine::~AspellEngine()
{
    delete_aspell_speller(m_engine);
}

bool AspellEngine::engineAccepts(const std::string &word)
{
    // 0 is misspelled, -1 an error such as a character the dictionary's set lacks.
    return aspell_speller_check(m_engine, word.data(), int(word.size())) == 1;
}

bool AspellEngine::engineSuggests(const std::string &word, std::vector<std::string> &suggestions)
{
    const AspellWordList *list = aspell_speller_suggest(m_engine, word.data(), int(word.size()));
    if (!list) {
        return false;
    }
    AspellStringEnumeration *elements = aspell_word_list_elements(list);
    while (const char *suggestion = aspell_string_enumeration_next(elements)) {
        suggestions.emplace_back(suggestion);
    }
    delete_aspell_string_enumeration(elements);
    return true;
}
}

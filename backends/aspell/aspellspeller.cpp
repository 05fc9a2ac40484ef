// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "aspellspeller.h"

#include "backendlogging.h"

#include <aspell.h>

namespace Orthel
{
AspellSpeller *AspellSpeller::create(const QString &language)
{
    AspellConfig *config = new_aspell_config();
    const QByteArray master = language.toUtf8();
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
        qCWarning(ORTHEL_BACKEND_LOG) << "Aspell cannot load the dictionary" << language << aspell_error_message(result);
        delete_aspell_can_have_error(result);
        return nullptr;
    }
    qCDebug(ORTHEL_BACKEND_LOG) << "Aspell loaded" << language;
    return new AspellSpeller(language, to_aspell_speller(result));
}

AspellSpeller::AspellSpeller(const QString &language, ::AspellSpeller *engine)
    : EngineSpeller(language, WordEncoder(QStringLiteral("UTF-8"), utf8WordLimit))
    , m_engine(engine)
{
}

AspellSpeller::~AspellSpeller()
{
    delete_aspell_speller(m_engine);
}

bool AspellSpeller::engineAccepts(const std::string &word) const
{
    // 0 is misspelled, -1 an error such as a character the dictionary's set lacks.
    return aspell_speller_check(m_engine, word.data(), int(word.size())) == 1;
}

bool AspellSpeller::engineSuggests(const std::string &word, std::vector<std::string> &suggestions) const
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

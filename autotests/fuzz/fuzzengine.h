// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_FUZZENGINE_H
#define ORTHEL_FUZZENGINE_H

// The body of the backend word-path targets (fuzz_hunspell, fuzz_nuspell, fuzz_aspell):
// arbitrary UTF-16 to isCorrect, suggest, checkAndSuggest, the session list and the
// replacements of a backend speller, and the invariants between their answers.

#include "fuzzinput.h"
#include "quietlog.h"

#include "engine.h"
#include "enginespeller.h"

#include <memory>
#include <vector>

namespace FuzzEngine
{
inline std::vector<std::unique_ptr<Orthel::EngineSpeller>> &spellers()
{
    static std::vector<std::unique_ptr<Orthel::EngineSpeller>> all;
    return all;
}

/// Adds a speller for @p language over @p engine to those the inputs choose from.
inline void addSpeller(const QString &language, std::shared_ptr<Orthel::Engine> engine)
{
    FUZZ_CHECK(engine);
    spellers().push_back(std::make_unique<Orthel::EngineSpeller>(language, std::move(engine)));
}

inline int run(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    Orthel::EngineSpeller &speller = *spellers().at(flags % spellers().size());
    const QString word = input.restAsUtf16();

    const bool correct = speller.isCorrect(word);
    if (flags & 2) {
        const QStringList suggestions = speller.suggest(word);
        for (const QString &suggestion : suggestions) {
            FUZZ_CHECK(!suggestion.isEmpty());
        }
        QStringList both{QStringLiteral("untouched")};
        const bool checked = speller.checkAndSuggest(word, both);
        FUZZ_CHECK(checked == correct);
        FUZZ_CHECK(checked ? both == QStringList{QStringLiteral("untouched")} : both == suggestions);
    }
    // A word the session accepted is correct from then on. Short words only: the session
    // list lives as long as the process, and long fuzzing runs would fill it.
    if ((flags & 4) && word.size() <= 32 && speller.addToSession(word)) {
        FUZZ_CHECK(speller.isCorrect(word));
    }
    if ((flags & 8) && !word.isEmpty()) {
        speller.storeReplacement(word, word.left(word.size() / 2));
    }
    return 0;
}
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Hunspell backend's word conversion: arbitrary UTF-16 to isCorrect, suggest,
// checkAndSuggest and the session list, against a small UTF-8 and a small ISO8859-1
// fixture dictionary.

#include "fuzzinput.h"
#include "quietlog.h"

#include "hunspellspeller.h"

#include <memory>

using namespace Orthel;

namespace
{
std::unique_ptr<HunspellSpeller> utf8Speller;
std::unique_ptr<HunspellSpeller> latin1Speller;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    discardMessages();
    const QString data = QStringLiteral(FUZZ_DATA_DIR);
    utf8Speller.reset(
        HunspellSpeller::create(QStringLiteral("en_US"), data + QStringLiteral("/dicpath/en_US.aff"), data + QStringLiteral("/dicpath/en_US.dic")));
    latin1Speller.reset(HunspellSpeller::create(
        QStringLiteral("qaa"), data + QStringLiteral("/dictionaries/qaa-latin1.aff"), data + QStringLiteral("/dictionaries/qaa-latin1.dic")));
    FUZZ_CHECK(utf8Speller && latin1Speller);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    HunspellSpeller &speller = flags & 1 ? *latin1Speller : *utf8Speller;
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

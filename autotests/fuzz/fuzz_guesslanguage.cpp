// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// GuessLanguage::identify over arbitrary UTF-16, with the shipped trigram models and
// a test backend that serves dictionaries of several scripts.

#include "fuzzinput.h"
#include "quietlog.h"

#include "guesslanguage.h"
#include "loader.h"

#include <QCoreApplication>

using namespace Orthel;

namespace
{
const QStringList suggestionPool{QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("ru_RU"), QStringLiteral("el_GR"), QStringLiteral("xx_XX"),
    QString(), QStringLiteral("fr")};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    discardMessages();
    QCoreApplication::setLibraryPaths({QStringLiteral(FUZZ_PLUGIN_LAYOUT)});
    FUZZ_CHECK(Loader::openLoader() && !Loader::openLoader()->languages().isEmpty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    QStringList suggestions;
    for (int i = 0; i < suggestionPool.size(); ++i) {
        if (flags & (1 << i)) {
            suggestions.append(suggestionPool.at(i));
        }
    }
    const QString text = input.restAsUtf16();

    GuessLanguage guesser;
    if (flags & 0x80) {
        guesser.setLimits(5, 0.1);
    }
    const QString language = guesser.identify(text, suggestions);
    // The answer is an installed dictionary or nothing.
    FUZZ_CHECK(language.isNull() || Loader::openLoader()->languages().contains(language));
    FUZZ_CHECK(!text.isEmpty() || language.isNull());
    return 0;
}

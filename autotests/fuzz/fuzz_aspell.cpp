// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Aspell backend's word paths (fuzzengine.h) against Aspell's English and German
// dictionaries (aspell-en and aspell-de, installed with the project's packages).

#include "fuzzengine.h"

#include "aspellengine.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    discardMessages();
    QString error;
    FuzzEngine::addSpeller(QStringLiteral("en_US"), Orthel::AspellEngine::load(QStringLiteral("en_US"), error));
    FuzzEngine::addSpeller(QStringLiteral("de_DE"), Orthel::AspellEngine::load(QStringLiteral("de_DE"), error));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzEngine::run(data, size);
}

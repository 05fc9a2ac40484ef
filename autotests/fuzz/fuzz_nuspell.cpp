// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Nuspell backend's word paths (fuzzengine.h) against a small UTF-8 and a small
// ISO8859-1 fixture dictionary.

#include "fuzzengine.h"

#include "nuspellengine.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    discardMessages();
    const QString data = QStringLiteral(FUZZ_DATA_DIR);
    QString error;
    FuzzEngine::addSpeller(QStringLiteral("en_US"), Orthel::NuspellEngine::load(data + QStringLiteral("/dicpath/en_US.aff"), error));
    FuzzEngine::addSpeller(QStringLiteral("qaa"), Orthel::NuspellEngine::load(data + QStringLiteral("/dictionaries/qaa-latin1.aff"), error));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzEngine::run(data, size);
}

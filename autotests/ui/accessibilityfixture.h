// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_ACCESSIBILITYFIXTURE_H
#define ORTHEL_TEST_ACCESSIBILITYFIXTURE_H

#include "highlighting.h"
#include "test-config.h"

// The accessibility tests check every sentence in English with the highlighter tests'
// dictionary: "wrold" and "helo" are misspelled, "This is a ... sentence" is not.
inline bool useEnglishTestDictionary()
{
    QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/highlighter")});
    if (!Orthel::Loader::openLoader()) {
        return false;
    }
    Highlighting::resetConfiguration(QStringLiteral("en_GB"));
    Highlighting::setStored(QStringLiteral("autodetectLanguage"), false);
    Orthel::Loader::openLoader()->settings()->restore();
    return true;
}

#endif

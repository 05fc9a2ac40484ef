// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_GUESSLANGUAGE_P_H
#define ORTHEL_GUESSLANGUAGE_P_H

#include "orthelcore_export.h"

#include <QString>

// Continuity of the language guesser within a text. Internal to OrthelCore.

namespace Orthel
{
/**
 * Whether @p text goes on in @p dictionary, the language of the sentence before it, without
 * a vote: its trigrams are close to the closest of the text's script, and its dictionary
 * knows at least half of the words and every other word is capitalised. Those are then
 * names, which no other language's dictionary knows either; asking every close language
 * about them would load many dictionaries for nothing.
 */
ORTHELCORE_EXPORT bool continuesLanguage(const QString &text, const QString &dictionary);
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ASCIIWORDBREAKS_P_H
#define ORTHEL_ASCIIWORDBREAKS_P_H

#include "textbreaks.h"

#include <QString>

#include <optional>

// Word breaks of plain ASCII text. Internal to OrthelCore.

namespace Orthel
{
/**
 * The words of @p text by the Unicode word-boundary rules (UAX #29) as they apply to ASCII
 * text, which has no extending, format or non-Latin characters: the same spans that
 * TextBreaks::wordBreaks() takes from QTextBoundaryFinder, without its per-character
 * property lookups. Most text that is checked is plain ASCII, and splitting it into words
 * was the larger part of checking it. Nothing when @p text holds any other character.
 */
std::optional<TextSpans> asciiWordBreaks(const QString &text);
}

#endif

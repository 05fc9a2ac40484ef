// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ASCIIWORDBREAKS_P_H
#define ORTHEL_ASCIIWORDBREAKS_P_H

#include "textbreaks.h"

#include <QStringView>

// Word breaks of plain ASCII text. Internal to OrthelCore.

namespace Orthel
{
/**
 * Appends to @p spans the words of @p text, moved by @p offset, by the Unicode
 * word-boundary rules (UAX #29) as they apply to ASCII text, which has no extending,
 * format or non-Latin characters: the same spans that TextBreaks::wordBreaks() takes from
 * QTextBoundaryFinder, without its per-character property lookups. Most text that is
 * checked is plain ASCII, and splitting it into words was the larger part of checking it.
 * Appends nothing and returns false when @p text holds any other character.
 */
bool appendAsciiWordBreaks(QStringView text, int offset, TextSpans &spans);
}

#endif

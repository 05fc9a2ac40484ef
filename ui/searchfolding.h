// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SEARCHFOLDING_H
#define ORTHEL_SEARCHFOLDING_H

#include <QString>

namespace Orthel
{
// @p text without case and accents, as a user types what they look for in a list:
// "oster" finds "Österreichisch", "apfel" finds "Äpfel".
QString foldedForSearch(const QString &text);

// Whether the list entry @p text holds what the user typed in a filter field, @p filter.
bool matchesFilter(const QString &text, const QString &filter);
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "searchfolding.h"

namespace Orthel
{
QString foldedForSearch(const QString &text)
{
    // Decomposing has to come first: it splits "é" into "e" and a combining accent, which the
    // removal below can then drop.
    QString folded = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    folded.removeIf([](QChar c) {
        return c.category() == QChar::Mark_NonSpacing;
    });
    return folded;
}

bool matchesFilter(const QString &text, const QString &filter)
{
    // A blank filter trims to an empty string, which every text contains.
    return foldedForSearch(text).contains(foldedForSearch(filter.trimmed()));
}
}

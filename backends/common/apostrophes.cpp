// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "apostrophes.h"

namespace Orthel
{
namespace
{
constexpr QChar asciiApostrophe(u'\'');
constexpr QChar typographicApostrophe(u'\u2019');
}

QString Apostrophes::alternative(const QString &word)
{
    QString other = word;
    if (word.contains(typographicApostrophe)) {
        return other.replace(typographicApostrophe, asciiApostrophe);
    }
    if (word.contains(asciiApostrophe)) {
        return other.replace(asciiApostrophe, typographicApostrophe);
    }
    return QString();
}

void Apostrophes::matchWritten(const QString &word, QStringList &suggestions)
{
    const bool typographic = word.contains(typographicApostrophe);
    const bool ascii = word.contains(asciiApostrophe);
    if (typographic == ascii) {
        return;
    }
    const QChar from = typographic ? asciiApostrophe : typographicApostrophe;
    const QChar to = typographic ? typographicApostrophe : asciiApostrophe;
    for (QString &suggestion : suggestions) {
        suggestion.replace(from, to);
    }
    suggestions.removeDuplicates();
}
}

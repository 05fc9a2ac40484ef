// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "apostrophes.h"

#include "wordencoder.h"

#include <QFile>

namespace Orthel
{
namespace
{
// Converts words and suggestion lists between the two apostrophe spellings, and scans an affix
// file for a conversion pair that makes them equal. The functions keep no state, so no order of
// calls is needed. EngineSpeller uses alternative() for a second lookup and matchWritten() to
// return the results in the user's spelling.
constexpr QChar asciiApostrophe(u'\'');
constexpr QChar typographicApostrophe(u'\u2019');
}

QString Apostrophes::alternative(const QString &word)
{
    QString other = word;
    // Tested first, so a word with both kinds ends up all ASCII instead of having each apostrophe
    // swapped.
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

bool Apostrophes::alikeInAffixFile(const QString &affixPath)
{
    QFile file(affixPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The conversion pairs are written in the character set the file names (SET), which
    // comes before them; without one the engines read ISO 8859-1, which has no U+2019.
    WordEncoder encoder(QStringLiteral("ISO8859-1"), 0);
    while (!file.atEnd()) {
        // simplified() drops the line end and turns runs of tabs and spaces into one space, so the
        // split gives no empty fields except for a blank line.
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() < 2) {
            continue;
        }
        if (fields.at(0) == "SET") {
            encoder = WordEncoder(QString::fromLatin1(fields.at(1)), 0);
        } else if (fields.at(0) == "ICONV" && fields.size() >= 3 && encoder.isValid()) {
            const QString from = encoder.decode(fields.at(1).toStdString());
            const QString to = encoder.decode(fields.at(2).toStdString());
            // Each side must be exactly one apostrophe; a longer pair such as l’ to l' does not
            // count.
            if ((from == typographicApostrophe && to == asciiApostrophe) || (from == asciiApostrophe && to == typographicApostrophe)) {
                return true;
            }
        }
    }
    return false;
}
}

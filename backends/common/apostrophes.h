// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_APOSTROPHES_H
#define ORTHEL_APOSTROPHES_H

#include <QStringList>

namespace Orthel
{
/**
 * Texts write the apostrophe either as U+0027 (') or as the typographic U+2019 (’),
 * while a dictionary knows its words with one of them. Backends check the other
 * spelling when the written one is unknown, and give suggestions back with the
 * apostrophe the user wrote.
 */
namespace Apostrophes
{
/**
 * @p word with its apostrophes written the other way: every U+2019 becomes U+0027
 * when the word has any U+2019, otherwise every U+0027 becomes U+2019.
 * A null string when the word has no apostrophe.
 */
QString alternative(const QString &word);

/**
 * Rewrites the apostrophes of @p suggestions to the kind @p word is written with,
 * then drops the duplicates this may create (the first one stays). Leaves the list
 * alone when the word has no apostrophe or both kinds.
 */
void matchWritten(const QString &word, QStringList &suggestions);

/**
 * Whether the .aff file at @p affixPath already turns one apostrophe into the other before
 * its engine sees a word (an ICONV pair U+2019 to U+0027 or back, as Debian's en_US, en_GB
 * and fr have): the engine then treats both alike, and asking it again with the other one
 * only costs a second lookup. False for a file that cannot be read.
 */
bool alikeInAffixFile(const QString &affixPath);
}
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_AFFIXNUMBERS_H
#define ORTHEL_AFFIXNUMBERS_H

#include <QString>

class QIODevice;

namespace Orthel
{
/**
 * The first line of the affix file @p affix whose numeric directive (COMPOUNDMIN,
 * COMPOUNDWORDMAX, MAXCPDSUGS, MAXNGRAMSUGS, MAXDIFF) has no number that fits 16
 * bits, as "line N: text"; empty when there is none.
 *
 * Nuspell 5.1 ends the whole process with a failed assertion on such a line, where
 * other directives give it a parse error. Hunspell reads such a file, so a dictionary
 * refused for it is still served by the Hunspell backend.
 */
QString unreadableNumberLine(QIODevice &affix);
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_DICTIONARYVOTE_P_H
#define ORTHEL_DICTIONARYVOTE_P_H

#include <QString>
#include <QStringList>

// The dictionary vote of the language guesser. Internal to OrthelCore.

namespace Orthel
{
/**
 * The dictionary of @p candidates that accepts the most words of @p text, or a null string
 * when none accepts any. Each candidate's backend speller comes from the loader's cache;
 * candidates that share one speller check each word once and count once each. A draw goes
 * to the language that comes first in @p preferred, then to the name that sorts first.
 * The vote stops as soon as no other language can overtake the leader.
 */
QString bestDictionaryMatch(const QString &text, const QStringList &candidates, const QStringList &preferred);
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_READINGORDER_P_H
#define ORTHEL_READINGORDER_P_H

#include "orthelcore_export.h"

#include <QMap>
#include <QString>

#include <utility>
#include <vector>

namespace Orthel
{
/// Display name and code of a dictionary, as the lists of dictionaries show them.
using NamedDictionaries = std::vector<std::pair<QString, QString>>;

/**
 * The entries of @p dictionaries (display name to code) that @p skipped does not hold,
 * ordered as a reader of the UI language (QLocale()) expects: by that language's collation
 * of the names, not by code point, where "Österreichisches Deutsch" and every name in lower
 * case would follow all capitalised ones. Names equal for the collation keep their
 * code-point order, so the order is stable.
 */
ORTHELCORE_EXPORT NamedDictionaries sortedForReading(const QMap<QString, QString> &dictionaries, const QMap<QString, QString> &skipped = {});
}

#endif

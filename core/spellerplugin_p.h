// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SPELLERPLUGIN_P_H
#define ORTHEL_SPELLERPLUGIN_P_H

#include "orthelcore_export.h"

#include <QtGlobal>

namespace Orthel
{
/**
 * What the backend plugins of one process tell each other about the user's words. Each
 * plugin carries its own copy of the backend support code, so their common ground is this
 * library: a plugin that stored a personal word counts a change here, and the others read
 * the personal dictionaries again at their next check instead of waiting for their next
 * look at the files (which they take at most once a second).
 */
namespace UserWordsChanges
{
/// The number of changes to personal dictionaries stored by this process so far.
ORTHELCORE_EXPORT quint64 count();

/// Counts a personal dictionary stored by this process.
ORTHELCORE_EXPORT void add();
}
}

#endif

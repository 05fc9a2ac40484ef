// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "userwordsnotifier_p.h"

namespace Orthel
{
namespace
{
Q_GLOBAL_STATIC(UserWordsNotifier, notifier)
}

UserWordsNotifier *UserWordsNotifier::instance()
{
    // A notifier not yet created does not count as destroyed, so the first call, from whichever
    // thread, constructs it.
    return notifier.isDestroyed() ? nullptr : notifier();
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hunspelllogging.h"

Q_LOGGING_CATEGORY(ORTHEL_HUNSPELL_LOG, "vf.orthel.backend.hunspell", QtInfoMsg)

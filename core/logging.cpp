// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "logging.h"

Q_LOGGING_CATEGORY(ORTHEL_CORE_LOG, "vf.orthel.core", QtInfoMsg)
Q_LOGGING_CATEGORY(ORTHEL_CORE_FALLBACK_LOG, "vf.orthel.core.fallback", QtInfoMsg)

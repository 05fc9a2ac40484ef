// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "logging.h"

Q_LOGGING_CATEGORY(ORTHEL_QUICK_LOG, "vf.orthel.quick", QtInfoMsg)

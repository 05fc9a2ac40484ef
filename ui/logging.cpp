// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "logging.h"

Q_LOGGING_CATEGORY(ORTHEL_UI_LOG, "vf.orthel.ui", QtInfoMsg)

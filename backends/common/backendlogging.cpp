// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "backendlogging.h"

Q_LOGGING_CATEGORY(ORTHEL_BACKEND_LOG, "vf.orthel.backend", QtInfoMsg)

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BACKENDLOGGING_H
#define ORTHEL_BACKENDLOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(ORTHEL_BACKEND_LOG)

#endif

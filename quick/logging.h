// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_QUICK_LOGGING_H
#define ORTHEL_QUICK_LOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(ORTHEL_QUICK_LOG)

#endif

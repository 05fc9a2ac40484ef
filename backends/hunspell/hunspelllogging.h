// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_HUNSPELLLOGGING_H
#define ORTHEL_HUNSPELLLOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(ORTHEL_HUNSPELL_LOG)

#endif

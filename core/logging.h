// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_CORE_LOGGING_H
#define ORTHEL_CORE_LOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(ORTHEL_CORE_LOG)
// A default client that does not serve a language, so that another backend does: a
// category of its own, for a program that sets the default client as a mere preference.
Q_DECLARE_LOGGING_CATEGORY(ORTHEL_CORE_FALLBACK_LOG)

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_TESTBACKENDCHECKS_H
#define ORTHEL_TEST_TESTBACKENDCHECKS_H

#include <QCoreApplication>
#include <QVariant>

// Test backends built with COUNT_CHECKS count their correctness checks in a property of the
// application object, which the plugin and the test share, so that a test can tell whether
// a speller was asked at all.

namespace TestBackendChecks
{
inline constexpr char property[] = "orthelTestBackendChecks";

/// The number of correctness checks the counting test backends have made in this process.
inline int count()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->property(property).toInt() : 0;
}

inline void add()
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->setProperty(property, count() + 1);
    }
}
}

#endif

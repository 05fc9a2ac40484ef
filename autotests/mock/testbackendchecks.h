// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_TESTBACKENDCHECKS_H
#define ORTHEL_TEST_TESTBACKENDCHECKS_H

#include <QCoreApplication>
#include <QVariant>

// Test backends built with COUNT_CHECKS count their correctness checks, those built with
// COUNT_CREATIONS the spellers asked of them and those alive, in properties of the application object, which
// the plugin and the test share, so that a test can tell whether a backend was asked at all.

namespace TestBackendChecks
{
inline constexpr char checksProperty[] = "orthelTestBackendChecks";
inline constexpr char creationsProperty[] = "orthelTestBackendCreations";
inline constexpr char liveProperty[] = "orthelTestBackendLive";

inline int counter(const char *property)
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->property(property).toInt() : 0;
}

inline void increment(const char *property, int by = 1)
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->setProperty(property, counter(property) + by);
    }
}

/// The number of correctness checks the counting test backends have made in this process.
inline int count()
{
    return counter(checksProperty);
}

inline void add()
{
    increment(checksProperty);
}

/// The number of createSpeller() calls the counting test backends have had in this process.
inline int creations()
{
    return counter(creationsProperty);
}

/// The number of spellers of the creation-counting test backends alive now.
inline int live()
{
    return counter(liveProperty);
}
}

#endif

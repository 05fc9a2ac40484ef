// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_TESTBACKENDCHECKS_H
#define ORTHEL_TEST_TESTBACKENDCHECKS_H

#include <QCoreApplication>
#include <QVariant>

// Test backends built with COUNT_CHECKS count their correctness checks in a property of the
// application object, which the plugin and the test share, so that a test can tell whether
// a speller was asked at all. They count the spellers they create and those alive too.

namespace TestBackendChecks
{
inline constexpr char property[] = "orthelTestBackendChecks";
inline constexpr char loadsProperty[] = "orthelTestBackendLoads";
inline constexpr char liveProperty[] = "orthelTestBackendLive";

/// The number of correctness checks the counting test backends have made in this process.
inline int count()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->property(property).toInt() : 0;
}

inline int counter(const char *name)
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->property(name).toInt() : 0;
}

inline void addTo(const char *name, int delta)
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->setProperty(name, counter(name) + delta);
    }
}

inline void add()
{
    addTo(property, 1);
}

/// The number of spellers the counting test backends have created in this process.
inline int loads()
{
    return counter(loadsProperty);
}

/// The number of spellers of the counting test backends alive now.
inline int live()
{
    return counter(liveProperty);
}
}

#endif

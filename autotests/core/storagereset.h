// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_STORAGERESET_H
#define ORTHEL_TEST_STORAGERESET_H

#include "loader.h"
#include "settingsimpl.h"

#include <QSettings>

// The configuration every application of the user shares.
inline QSettings storage()
{
    return QSettings(QStringLiteral("NUVO"), QStringLiteral("Orthel"));
}

inline Orthel::SettingsImpl *store()
{
    return Orthel::Loader::openLoader()->settings();
}

// Empties the stored configuration and brings the process's store back to its defaults,
// so that each test starts from a first run.
inline void resetStorage()
{
    QSettings settings = storage();
    settings.clear();
    settings.sync();
    store()->restore();
    store()->setModified(false);
}

#endif

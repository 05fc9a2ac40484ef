// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_QUICK_SETTINGSFOREIGN_H
#define ORTHEL_QUICK_SETTINGSFOREIGN_H

#include "settings.h"

#include <QObject>
#include <QtQml/qqml.h>

/**
 * Exposes the core library's Orthel::Settings to QML as the type Settings.
 *
 * The class lives in another library that knows nothing of QML, so its registration
 * is carried by this record. The engine takes the last element name it finds, which
 * makes the QML name Settings rather than the record's own name; every property,
 * signal and method comes from Orthel::Settings. Each Settings element is a new
 * Orthel::Settings, and all of them share the one process-wide settings store.
 */
struct SettingsForeign
{
    Q_GADGET
    QML_ELEMENT
    QML_NAMED_ELEMENT(Settings)
    QML_FOREIGN(Orthel::Settings)
};

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SETTINGS_H
#define ORTHEL_SETTINGS_H

#include "orthelcore_export.h"

#include <QObject>
#include <QStringList>

namespace Orthel
{
/**
 * The user's spell-checking configuration as seen by applications.
 *
 * The static functions give the values a key takes when the stored configuration
 * does not have it; the settings store falls back to them at every restore, and
 * configuration forms use them to offer a reset.
 *
 * \since 0.1
 * \sa SettingsImpl
 */
class ORTHELCORE_EXPORT Settings : public QObject
{
    Q_OBJECT
public:
    /// Whether words written all in capitals are skipped by default: false, so they are checked.
    static bool defaultSkipUppercase();

    /// Whether the language of each sentence is detected by default: true.
    static bool defaultAutodetectLanguage();

    /// Whether checking as you type is available by default: true.
    static bool defaultBackgroundCheckerEnabled();

    /// Whether checking as you type starts switched on by default: false.
    static bool defaultCheckerEnabledByDefault();

    /// Whether words run together are skipped by default: true. (The name keeps its historical spelling.)
    static bool defauktSkipRunTogether();

    /// The name of the system locale at the moment of the call, such as "en_US" ("C" for the C locale).
    static QString defaultDefaultLanguage();

    /// The preferred languages by default: none.
    static QStringList defaultPreferredLanguages();

    /**
     * The ignore list every language starts with: 15 proper names that are not
     * to be flagged as misspelled, among them "Orthel" and "Qt".
     */
    static QStringList defaultIgnoreList();
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SETTINGSDEFAULTS_P_H
#define ORTHEL_SETTINGSDEFAULTS_P_H

#include <QLocale>
#include <QStringList>

// The value each configuration key takes while storage holds none. The store falls back
// to them at every restore(); Settings' public default functions hand them to
// applications (a configuration form resets to them). Internal to OrthelCore.

namespace Orthel
{
namespace SettingsDefaults
{
inline bool skipUppercase()
{
    return false;
}

inline bool autodetectLanguage()
{
    return true;
}

inline bool backgroundCheckerEnabled()
{
    return true;
}

inline bool checkerEnabledByDefault()
{
    return false;
}

inline bool skipRunTogether()
{
    return true;
}

/// Off, so that a word is checked against the one language of its sentence.
inline bool checkAllLanguages()
{
    return false;
}

/// Read anew each time, so the default follows the system locale of the moment.
inline QString defaultLanguage()
{
    return QLocale::system().name();
}

inline QStringList preferredLanguages()
{
    return {};
}

inline QStringList ignoreList()
{
    // Names that turn up in the texts our users write and that no dictionary knows.
    // Applications rely on "Orthel" being 8th and "Qt" 10th.
    return {
        QStringLiteral("KDE"),
        QStringLiteral("GNOME"),
        QStringLiteral("Linux"),
        QStringLiteral("Debian"),
        QStringLiteral("GitHub"),
        QStringLiteral("GitLab"),
        QStringLiteral("Wayland"),
        QStringLiteral("Orthel"),
        QStringLiteral("Hunspell"),
        QStringLiteral("Qt"),
        QStringLiteral("QML"),
        QStringLiteral("LibreOffice"),
        QStringLiteral("Firefox"),
        QStringLiteral("Ubuntu"),
        QStringLiteral("Fedora"),
    };
}

/// The as-you-type thresholds: read, never written, so they change only when the
/// storage is edited from outside.
constexpr int disablePercentageWordError = 90;
constexpr int disableWordErrorCount = 100;
}
}

#endif

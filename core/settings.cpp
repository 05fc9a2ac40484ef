// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settings.h"

#include <QLocale>

namespace Orthel
{
bool Settings::defaultSkipUppercase()
{
    return false;
}

bool Settings::defaultAutodetectLanguage()
{
    return true;
}

bool Settings::defaultBackgroundCheckerEnabled()
{
    return true;
}

bool Settings::defaultCheckerEnabledByDefault()
{
    return false;
}

bool Settings::defauktSkipRunTogether()
{
    return true;
}

QString Settings::defaultDefaultLanguage()
{
    return QLocale::system().name();
}

QStringList Settings::defaultPreferredLanguages()
{
    return {};
}

QStringList Settings::defaultIgnoreList()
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
}

#include "moc_settings.cpp"

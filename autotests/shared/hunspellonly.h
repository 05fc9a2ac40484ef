// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_HUNSPELLONLY_H
#define ORTHEL_TEST_HUNSPELLONLY_H

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// Sets the process up as a user's machine with only the Hunspell backend at
// @p hunspellPlugin and Debian's dictionaries of @p languages, all linked below @p root:
// the plugin directory, DICPATH and the data directories (where dictionaries are found
// too) point there. Call it before the loader is first opened. False when a link cannot
// be made.
inline bool useOnlyHunspell(const QDir &root, const QString &hunspellPlugin, const QStringList &languages)
{
    if (!root.mkpath(QStringLiteral("plugins/vf6/orthel")) || !root.mkpath(QStringLiteral("dictionaries")) || !root.mkpath(QStringLiteral("data"))) {
        return false;
    }
    const QFileInfo plugin(hunspellPlugin);
    if (!QFile::link(plugin.filePath(), root.filePath(QStringLiteral("plugins/vf6/orthel/") + plugin.fileName()))) {
        return false;
    }
    for (const QString &language : languages) {
        for (const char *suffix : {".aff", ".dic"}) {
            const QString file = language + QLatin1String(suffix);
            if (!QFile::link(QStringLiteral("/usr/share/hunspell/") + file, root.filePath(QStringLiteral("dictionaries/") + file))) {
                return false;
            }
        }
    }
    qputenv("DICPATH", QFile::encodeName(root.filePath(QStringLiteral("dictionaries"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    QCoreApplication::setLibraryPaths({root.filePath(QStringLiteral("plugins"))});
    return true;
}

#endif

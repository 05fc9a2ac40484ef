// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_INSTALLEDCOPY_P_H
#define ORTHEL_INSTALLEDCOPY_P_H

#include <QFileInfo>
#include <QString>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace Orthel
{
/**
 * Whether the shared library that holds @p function was loaded from @p installedLibraryDir,
 * that is, whether it is the installed copy rather than one in a build tree or moved
 * elsewhere. Only the installed copy may use the directories compiled into it (backends,
 * catalogs): a build tree's library would otherwise mix with what an installation of
 * possibly another version put there. Where the location cannot be found out, the
 * library counts as installed. Header-only, so that each library asks about itself.
 */
inline bool isInstalledCopy(const void *function, const QString &installedLibraryDir)
{
#ifdef Q_OS_LINUX
    Dl_info info;
    if (dladdr(function, &info) == 0 || !info.dli_fname) {
        return true;
    }
    const QString loadedDir = QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
    return !loadedDir.isEmpty() && loadedDir == QFileInfo(installedLibraryDir).canonicalFilePath();
#else
    Q_UNUSED(function)
    Q_UNUSED(installedLibraryDir)
    return true;
#endif
}
}

#endif

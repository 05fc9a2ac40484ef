// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionaryfinder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Orthel
{
QStringList DictionaryFinder::standardDirectories()
{
    QStringList directories;
    const auto add = [&directories](const QString &directory) {
        if (directory.isEmpty()) {
            return;
        }
        const QString clean = QDir::cleanPath(directory);
        if (!directories.contains(clean)) {
            directories.append(clean);
        }
    };
    const QStringList dicPath = QString::fromLocal8Bit(qgetenv("DICPATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &directory : dicPath) {
        add(directory);
    }
    const QStringList dataDirectories = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // Without XDG_DATA_DIRS these include /usr/local/share and /usr/share; a process given
    // directories of its own (a sandbox, a test) sees only the dictionaries there.
    for (const QString &data : dataDirectories) {
        add(data + QLatin1String("/hunspell"));
        add(data + QLatin1String("/myspell"));
        add(data + QLatin1String("/myspell/dicts"));
    }
    return directories;
}

QMap<QString, DictionaryFinder::Files> DictionaryFinder::find(const QStringList &directories)
{
    QMap<QString, Files> dictionaries;
    for (const QString &directory : directories) {
        // Hidden entries are left out by QDir unless asked for; dangling links fail isReadable().
        const QFileInfoList entries = QDir(directory).entryInfoList({QStringLiteral("*.dic")}, QDir::Files | QDir::Readable | QDir::CaseSensitive, QDir::Name);
        for (const QFileInfo &dic : entries) {
            const QString code = dic.fileName().chopped(4);
            if (code.isEmpty() || dictionaries.contains(code)) {
                continue;
            }
            const QFileInfo aff(dic.absolutePath() + QLatin1Char('/') + code + QLatin1String(".aff"));
            if (!aff.isFile() || !aff.isReadable() || !dic.isReadable()) {
                continue;
            }
            dictionaries.insert(code, Files{aff.absoluteFilePath(), dic.absoluteFilePath()});
        }
    }
    return dictionaries;
}
}

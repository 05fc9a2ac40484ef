// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_TESTFILES_H
#define ORTHEL_TEST_TESTFILES_H

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole-file reads and writes for fixtures a test lays out itself; an unreadable file
// reads as empty, a failed write answers false.
inline QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Linked into every test: before main() runs, the user's configuration, data and cache
// directories are pointed at a fresh temporary directory, so that no test reads or
// writes the real settings or personal dictionaries. A child process started by a test
// inherits ORTHEL_TEST_HOME and shares its parent's directories.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace
{
QTemporaryDir *temporaryHome = nullptr;

void deleteTemporaryHome()
{
    delete temporaryHome;
    temporaryHome = nullptr;
}

void isolateUserDirectories()
{
    QByteArray home = qgetenv("ORTHEL_TEST_HOME");
    if (home.isEmpty()) {
        temporaryHome = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/orthel-test-XXXXXX"));
        if (!temporaryHome->isValid()) {
            std::fprintf(stderr, "cannot create a temporary home directory\n");
            std::abort();
        }
        std::atexit(deleteTemporaryHome);
        home = QFile::encodeName(temporaryHome->path());
        qputenv("ORTHEL_TEST_HOME", home);
    }
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    qputenv("XDG_STATE_HOME", home + "/state");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    QDir().mkpath(QFile::decodeName(home + "/runtime"));
    QFile::setPermissions(QFile::decodeName(home + "/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}

Q_CONSTRUCTOR_FUNCTION(isolateUserDirectories)

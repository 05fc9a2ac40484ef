// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_TESTDICTIONARIES_H
#define ORTHEL_TEST_TESTDICTIONARIES_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

// The backend tests see the dictionaries they rely on and no others, whatever else the
// machine has installed: XDG_DATA_DIRS (where the engines over .aff/.dic files look for
// "hunspell" directories) becomes a directory of the test's own, below ORTHEL_TEST_HOME, with
// links to Debian's en_US, de_DE and fr_FR (hunspell-en-us, -de-de, -fr, which the project's
// set-up installs), one more locale name for de_DE's files (as Debian's de_BE), and a word
// list without its .aff file (as Debian's de_med.dic), which is no dictionary.
// Call it from main(), before the backends are loaded; child processes inherit it.
namespace TestDictionaries
{
inline const QStringList linked{QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")};
inline const QString alias = QStringLiteral("de_BE");
// The project's own small dictionaries in autotests/data/dictionaries, which the tests add through DICPATH.
inline const QStringList fixtures{QStringLiteral("qaa-apostrophe"), QStringLiteral("qaa-latin1"), QStringLiteral("qaa-numflags")};
inline const QString systemDirectory = QStringLiteral("/usr/share/hunspell");

inline void install()
{
    const QString root = QFile::decodeName(qgetenv("ORTHEL_TEST_HOME")) + QStringLiteral("/system-data");
    const QString hunspell = root + QStringLiteral("/hunspell");
    QDir().mkpath(hunspell);
    const auto link = [&hunspell](const QString &source, const QString &code) {
        for (const char *suffix : {".aff", ".dic"}) {
            QFile::link(systemDirectory + QLatin1Char('/') + source + QLatin1String(suffix), hunspell + QLatin1Char('/') + code + QLatin1String(suffix));
        }
    };
    for (const QString &code : linked) {
        link(code, code);
    }
    link(QStringLiteral("de_DE"), alias);
    QFile wordList(hunspell + QStringLiteral("/de_med.dic"));
    if (wordList.open(QIODevice::WriteOnly)) {
        wordList.write("1\nOrthelmedizin\n");
    }
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root));
}
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "dictionaryfinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace
{
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x\n");
}

void addDictionary(const QString &directory, const QString &code)
{
    touch(directory + QLatin1Char('/') + code + QStringLiteral(".aff"));
    touch(directory + QLatin1Char('/') + code + QStringLiteral(".dic"));
}
}

class TestDictionaryFinder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void standardDirectoriesOrder();
    void find();
};

void TestDictionaryFinder::standardDirectoriesOrder()
{
    qputenv("DICPATH", "/dp/one::/dp/two/:/dp/one");
    qputenv("XDG_DATA_HOME", "/home/me/.local/share");
    qputenv("XDG_DATA_DIRS", "/opt/share:/usr/share");
    const QStringList expected{
        QStringLiteral("/dp/one"),
        QStringLiteral("/dp/two"),
        QStringLiteral("/home/me/.local/share/hunspell"),
        QStringLiteral("/home/me/.local/share/myspell"),
        QStringLiteral("/opt/share/hunspell"),
        QStringLiteral("/opt/share/myspell"),
        QStringLiteral("/usr/share/hunspell"),
        QStringLiteral("/usr/share/myspell"),
        QStringLiteral("/usr/share/myspell/dicts"),
    };
    QCOMPARE(Orthel::DictionaryFinder::standardDirectories(), expected);
}

void TestDictionaryFinder::find()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(first));
    QVERIFY(QDir().mkpath(second));

    addDictionary(first, QStringLiteral("en_US"));
    addDictionary(first, QStringLiteral("en_GB-ize"));
    addDictionary(first, QStringLiteral(".hidden"));
    touch(first + QStringLiteral("/hyph_en_US.dic"));
    QVERIFY(QFile::link(QStringLiteral("missing.dic"), first + QStringLiteral("/dangling.dic")));
    touch(first + QStringLiteral("/dangling.aff"));
    addDictionary(first, QStringLiteral("locked"));
    QFile::setPermissions(first + QStringLiteral("/locked.aff"), QFileDevice::WriteOwner);

    addDictionary(second, QStringLiteral("en_US"));
    addDictionary(second, QStringLiteral("de_DE"));
    QVERIFY(QFile::link(second + QStringLiteral("/de_DE.aff"), second + QStringLiteral("/de_AT.aff")));
    QVERIFY(QFile::link(second + QStringLiteral("/de_DE.dic"), second + QStringLiteral("/de_AT.dic")));
    // Debian also links the same files from a second directory.
    QVERIFY(QFile::link(second + QStringLiteral("/de_DE.aff"), first + QStringLiteral("/de_AT.aff")));
    QVERIFY(QFile::link(second + QStringLiteral("/de_DE.dic"), first + QStringLiteral("/de_AT.dic")));

    const auto found = Orthel::DictionaryFinder::find({first, root.filePath(QStringLiteral("absent")), second});
    QStringList expected{QStringLiteral("de_AT"), QStringLiteral("de_DE"), QStringLiteral("en_GB-ize"), QStringLiteral("en_US")};
    if (geteuid() == 0) {
        // Permissions do not keep root out.
        expected.append(QStringLiteral("locked"));
        expected.sort();
    }
    QCOMPARE(found.keys(), expected);
    QCOMPARE(found.value(QStringLiteral("en_US")).affix, first + QStringLiteral("/en_US.aff"));
    QCOMPARE(found.value(QStringLiteral("en_US")).dictionary, first + QStringLiteral("/en_US.dic"));
    QCOMPARE(found.value(QStringLiteral("de_AT")).dictionary, first + QStringLiteral("/de_AT.dic"));
    QCOMPARE(found.value(QStringLiteral("de_DE")).affix, second + QStringLiteral("/de_DE.aff"));
}

QTEST_GUILESS_MAIN(TestDictionaryFinder)

#include "tst_dictionaryfinder.moc"

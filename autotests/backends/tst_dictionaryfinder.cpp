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
// QVERIFY returns from this helper only: a failure is recorded, but the calling test runs on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x\n");
}

// Both files are needed for a dictionary; their content does not matter to the finder.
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
    void standardDirectoriesOrder_data();
    void standardDirectoriesOrder();
    void find();
};

void TestDictionaryFinder::standardDirectoriesOrder_data()
{
    QTest::addColumn<QByteArray>("dataDirs");
    QTest::addColumn<QStringList>("expected");
    // DICPATH comes first, then the user's data directory with its three subdirectories. The
    // DICPATH set below has four fields, which come down to two: the empty one and the repeated
    // /dp/one drop out, and /dp/two/ loses its slash.
    const QStringList front{
        QStringLiteral("/dp/one"),
        QStringLiteral("/dp/two"),
        QStringLiteral("/home/me/.local/share/hunspell"),
        QStringLiteral("/home/me/.local/share/myspell"),
        QStringLiteral("/home/me/.local/share/myspell/dicts"),
    };
    // Each data directory yields the same three places, hunspell before myspell before
    // myspell/dicts.
    const QStringList opt{QStringLiteral("/opt/share/hunspell"), QStringLiteral("/opt/share/myspell"), QStringLiteral("/opt/share/myspell/dicts")};
    const QStringList usr{QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"), QStringLiteral("/usr/share/myspell/dicts")};
    const QStringList usrLocal{
        QStringLiteral("/usr/local/share/hunspell"),
        QStringLiteral("/usr/local/share/myspell"),
        QStringLiteral("/usr/local/share/myspell/dicts"),
    };
    QTest::newRow("system directories listed") << QByteArray("/opt/share:/usr/share") << front + opt + usr;
    // The system's directories are those of XDG_DATA_DIRS: an environment that names its
    // own (a test, a sandbox) sees only its dictionaries.
    QTest::newRow("system directories not listed") << QByteArray("/opt/share") << front + opt;
    // The default of the XDG specification puts /usr/local/share before /usr/share.
    QTest::newRow("unset: the XDG default") << QByteArray() << front + usrLocal + usr;
}

void TestDictionaryFinder::standardDirectoriesOrder()
{
    QFETCH(QByteArray, dataDirs);
    QFETCH(QStringList, expected);
    qputenv("DICPATH", "/dp/one::/dp/two/:/dp/one");
    qputenv("XDG_DATA_HOME", "/home/me/.local/share");
    // An empty row stands for a variable that is not set at all, so it is removed, not set to an
    // empty value.
    if (dataDirs.isEmpty()) {
        qunsetenv("XDG_DATA_DIRS");
    } else {
        qputenv("XDG_DATA_DIRS", dataDirs);
    }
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
    // Has both files, yet its leading dot keeps it out of the result.
    addDictionary(first, QStringLiteral(".hidden"));
    // Hyphenation patterns also end in .dic; without an .aff file beside them they are no
    // dictionary.
    touch(first + QStringLiteral("/hyph_en_US.dic"));
    // The link's target does not exist, so a name in the directory listing is not enough: the .dic
    // file must be there.
    QVERIFY(QFile::link(QStringLiteral("missing.dic"), first + QStringLiteral("/dangling.dic")));
    touch(first + QStringLiteral("/dangling.aff"));
    addDictionary(first, QStringLiteral("locked"));
    // Takes away the right to read, so the pair exists but cannot be used.
    QFile::setPermissions(first + QStringLiteral("/locked.aff"), QFileDevice::WriteOwner);

    // The same code in two directories: the one listed first must win.
    addDictionary(second, QStringLiteral("en_US"));
    addDictionary(second, QStringLiteral("de_DE"));
    QVERIFY(QFile::link(second + QStringLiteral("/de_DE.aff"), second + QStringLiteral("/de_AT.aff")));
    QVERIFY(QFile::link(second + QStringLiteral("/de_DE.dic"), second + QStringLiteral("/de_AT.dic")));
    // Debian also links the same files from a second directory.
    QVERIFY(QFile::link(second + QStringLiteral("/de_DE.aff"), first + QStringLiteral("/de_AT.aff")));
    QVERIFY(QFile::link(second + QStringLiteral("/de_DE.dic"), first + QStringLiteral("/de_AT.dic")));

    // A directory that does not exist is passed over and does not end the search.
    const auto found = Orthel::DictionaryFinder::find({first, root.filePath(QStringLiteral("absent")), second});
    // Compared in order, so the codes stand sorted.
    QStringList expected{QStringLiteral("de_AT"), QStringLiteral("de_DE"), QStringLiteral("en_GB-ize"), QStringLiteral("en_US")};
    if (geteuid() == 0) {
        // Permissions do not keep root out.
        expected.append(QStringLiteral("locked"));
        // Keeps the order right whatever code is appended.
        expected.sort();
    }
    QCOMPARE(found.keys(), expected);
    // Both paths must come from the same directory, or an .aff file could be paired with another
    // version's .dic file.
    QCOMPARE(found.value(QStringLiteral("en_US")).affix, first + QStringLiteral("/en_US.aff"));
    QCOMPARE(found.value(QStringLiteral("en_US")).dictionary, first + QStringLiteral("/en_US.dic"));
    // The path of the link is reported, not that of the file it leads to.
    QCOMPARE(found.value(QStringLiteral("de_AT")).dictionary, first + QStringLiteral("/de_AT.dic"));
    // The links in the first directory lead to this file but carry another code, so de_DE is still
    // found in the second.
    QCOMPARE(found.value(QStringLiteral("de_DE")).affix, second + QStringLiteral("/de_DE.aff"));
}

QTEST_GUILESS_MAIN(TestDictionaryFinder)

#include "tst_dictionaryfinder.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "personaldictionary_p.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSet<QString> wordsOf(const Orthel::PersonalDictionary &dictionary)
{
    const QStringList words = dictionary.words();
    return QSet<QString>(words.cbegin(), words.cend());
}
}

class TestPersonalDictionary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void defaultPath();
    void load_data();
    void load();
    void addCreatesTheFile();
    void addMergesWhatAnotherProcessWrote();
    void addKeepsInvalidLines();
    void reloadIfChangedFollowsTheFile();
    void reloadIfChangedSeesAReplacedFileOfTheSameSizeAndTime();
    void addRefusesUnstorableWords_data();
    void addRefusesUnstorableWords();
    void addDoesNotOverwriteAnUnreadableFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestPersonalDictionary::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("personal/xx.dic"));
}

void TestPersonalDictionary::defaultPath()
{
    QCOMPARE(Orthel::PersonalDictionary::defaultPath(QStringLiteral("en_GB-ize")),
        QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/orthel/personal/en_GB-ize.dic"));
}

void TestPersonalDictionary::load_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("plain") << QByteArray("alpha\nbeta\n") << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    QTest::newRow("BOM, CRLF, no final newline") << QByteArray("\xef\xbb\xbf"
                                                               "alpha\r\nbeta")
                                                 << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    QTest::newRow("blank lines and spaces") << QByteArray("\n\n  alpha \n\t\nbeta\n\n") << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    QTest::newRow("invalid UTF-8 line skipped") << QByteArray("alpha\nbe\xff\xfeta\nGr\xc3\xb6\xc3\x9f"
                                                              "e\n")
                                                << QStringList{QStringLiteral("alpha"), QStringLiteral("Größe")};
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void TestPersonalDictionary::load()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, words);
    m_path = m_dir->filePath(QStringLiteral("xx.dic"));
    writeFile(m_path, contents);
    Orthel::PersonalDictionary dictionary(m_path);
    if (QTest::currentDataTag() == QByteArray("invalid UTF-8 line skipped")) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Skipping invalid line 2 of the personal dictionary \"%1\"").arg(m_path)));
    }
    dictionary.load();
    QCOMPARE(wordsOf(dictionary), QSet<QString>(words.cbegin(), words.cend()));
}

void TestPersonalDictionary::addCreatesTheFile()
{
    Orthel::PersonalDictionary dictionary(m_path);
    dictionary.load();
    QVERIFY(dictionary.add(QStringLiteral("Orthel")));
    QVERIFY(dictionary.add(QStringLiteral("naïve")));
    QVERIFY(dictionary.add(QStringLiteral("Orthel")));
    QVERIFY(dictionary.contains(QStringLiteral("naïve")));
    QCOMPARE(readFile(m_path), QByteArray("Orthel\nna\xc3\xafve\n"));
    QVERIFY(!QFile::exists(m_path + QStringLiteral(".lock")));
}

void TestPersonalDictionary::addMergesWhatAnotherProcessWrote()
{
    Orthel::PersonalDictionary dictionary(m_path);
    QVERIFY(dictionary.add(QStringLiteral("mine")));
    writeFile(m_path, "mine\r\ntheirs");
    QVERIFY(dictionary.add(QStringLiteral("second")));
    // Appended in the form of the file's lines.
    QCOMPARE(readFile(m_path), QByteArray("mine\r\ntheirs\r\nsecond\r\n"));
    QVERIFY(dictionary.contains(QStringLiteral("theirs")));
}

void TestPersonalDictionary::reloadIfChangedFollowsTheFile()
{
    Orthel::PersonalDictionary dictionary(m_path);
    QVERIFY(dictionary.reloadIfChanged());
    QVERIFY(!dictionary.reloadIfChanged());
    QVERIFY(wordsOf(dictionary).isEmpty());

    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    writeFile(m_path, "hello\nhelloworld\n");
    QVERIFY(dictionary.reloadIfChanged());
    QCOMPARE(wordsOf(dictionary), (QSet<QString>{QStringLiteral("hello"), QStringLiteral("helloworld")}));
    QVERIFY(!dictionary.reloadIfChanged());

    // The user removes a word by editing the file.
    writeFile(m_path, "helloworld\n");
    QVERIFY(dictionary.reloadIfChanged());
    QCOMPARE(wordsOf(dictionary), QSet<QString>{QStringLiteral("helloworld")});

    // Its own write is no change to read again.
    QVERIFY(dictionary.add(QStringLiteral("mine")));
    QVERIFY(!dictionary.reloadIfChanged());
    QVERIFY(dictionary.contains(QStringLiteral("mine")));

    QVERIFY(QFile::remove(m_path));
    QVERIFY(dictionary.reloadIfChanged());
    QVERIFY(wordsOf(dictionary).isEmpty());
}

void TestPersonalDictionary::reloadIfChangedSeesAReplacedFileOfTheSameSizeAndTime()
{
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(1600000000);
    const auto setModified = [this, &modified] {
        QFile file(m_path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime);
    };
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    writeFile(m_path, "first\n");
    QVERIFY(setModified());
    Orthel::PersonalDictionary dictionary(m_path);
    dictionary.load();
    QSaveFile replacement(m_path);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write("other\n");
    QVERIFY(replacement.commit());
    QVERIFY(setModified());
    QVERIFY(dictionary.reloadIfChanged());
    QCOMPARE(wordsOf(dictionary), QSet<QString>{QStringLiteral("other")});
}

void TestPersonalDictionary::addKeepsInvalidLines()
{
    QDir().mkpath(m_dir->filePath(QStringLiteral("personal")));
    writeFile(m_path,
        "\xef\xbb\xbf"
        "good\nbad\xff\n");
    Orthel::PersonalDictionary dictionary(m_path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Skipping invalid line 2")));
    QVERIFY(dictionary.add(QStringLiteral("new")));
    QCOMPARE(readFile(m_path),
        QByteArray("\xef\xbb\xbf"
                   "good\nbad\xff\nnew\n"));
}

void TestPersonalDictionary::addRefusesUnstorableWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << QString();
    QTest::newRow("newline") << QStringLiteral("two\nwords");
    QTest::newRow("carriage return") << QStringLiteral("word\r");
    QTest::newRow("leading space") << QStringLiteral(" word");
    QTest::newRow("trailing space") << QStringLiteral("word ");
    QTest::newRow("NUL") << QString(QStringLiteral("wo") + QChar(0) + QStringLiteral("rd"));
    QTest::newRow("lone surrogate") << QString(QStringLiteral("word") + QChar(0xd800));
}

void TestPersonalDictionary::addRefusesUnstorableWords()
{
    QFETCH(QString, word);
    Orthel::PersonalDictionary dictionary(m_path);
    QVERIFY(!dictionary.add(word));
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(Orthel::PersonalDictionary::isStorable(QStringLiteral("New York")));
    QVERIFY(Orthel::PersonalDictionary::isStorable(QStringLiteral("a𝔸b")));
}

void TestPersonalDictionary::addDoesNotOverwriteAnUnreadableFile()
{
    // A directory where the file should be stands in for a file that cannot be read.
    QVERIFY(QDir().mkpath(m_path));
    Orthel::PersonalDictionary dictionary(m_path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot read the personal dictionary")));
    QVERIFY(!dictionary.add(QStringLiteral("word")));
    QVERIFY(QFileInfo(m_path).isDir());
}

QTEST_GUILESS_MAIN(TestPersonalDictionary)

#include "tst_personaldictionary.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "personaldictionary_p.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <thread>

namespace
{
// QVERIFY in a helper leaves only the helper, so after a failed open the test is marked failed but
// the caller carries on. Open does not create missing directories, hence the mkpath() calls ahead
// of most uses. The data goes into the existing file in place, which makes this a change by
// another program that keeps the same file, unlike a QSaveFile commit.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A file that cannot be opened reads as empty, so a comparison with an empty array does not tell a
// missing file from an empty one. Tests that care about the difference ask QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turning the list into a set drops order and repetition, so comparisons through this helper say
// nothing about either. contentionLosesNoWord() counts words() itself for that reason.
QSet<QString> wordsOf(const Orthel::PersonalDictionary &dictionary)
{
    const QStringList words = dictionary.words();
    return QSet<QString>(words.cbegin(), words.cend());
}

// ReadWrite matters here: WriteOnly alone would truncate the file whose contents the test still
// needs. The time can be set only on an open file.
bool setModified(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// A child process started by contentionLosesNoWord(): adds <count> words <prefix><n> to <path>.
const char addWordsVariable[] = "ORTHEL_TEST_ADD_WORDS";

// Expects path, word prefix and count, in that order. The number of refused words becomes the exit
// code of the child, where 0 means that add() accepted them all. An exit status keeps eight bits
// on Unix, so the count has to stay below 256 for a total refusal not to look like success.
int addWords(const QStringList &arguments)
{
    // No load() comes first: add() itself has to take in what the other processes wrote. The
    // destructor runs on return, before the process ends, and stores words that were still waiting
    // for the lock.
    Orthel::PersonalDictionary dictionary(arguments.at(0));
    const int count = arguments.at(2).toInt();
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        refused += dictionary.add(arguments.at(1) + QString::number(i)) ? 0 : 1;
    }
    return refused;
}
}

// Checks the personal word list as a file shared with editors and other processes. Most cases put
// bytes on disk, act through one or more PersonalDictionary objects on the same path, then compare
// both the words in memory and the exact bytes left behind. Expected warnings are registered with
// ignoreMessage() before the call that prints them, and a warning that does not come fails the
// test, so they are checks as well. Locks are played by QLockFile objects in this process, and
// real contention by copies of this program that main() turns into writers.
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
    void filesThatAreNotRegularAreRefusedWithoutBlocking_data();
    void filesThatAreNotRegularAreRefusedWithoutBlocking();
    void oversizedListIsRefused();
    void rewriteKeepsEveryOtherLine_data();
    void rewriteKeepsEveryOtherLine();
    void symlinkedSharedListKeepsItsForm();
    void locksThatNoWriterHoldsAreTakenOver_data();
    void locksThatNoWriterHoldsAreTakenOver();
    void directoryAtTheLockPathFailsAtOnce();
    void addWhileAnotherWriterHoldsTheLockIsStoredLater();
    void closingOutwaitsAWriterThatIsAlive();
    void contentionLosesNoWord();
    void staleTemporariesAreRemoved();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// Qt Test calls this before each test function and again before each data row, so no case sees the
// files of another. Assigning the new directory destroys the old QTemporaryDir, which deletes its
// contents.
void TestPersonalDictionary::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The "personal" subdirectory is deliberately not there yet: add() must create it, and tests
    // that write the file themselves have to call mkpath() first.
    m_path = m_dir->filePath(QStringLiteral("personal/xx.dic"));
}

// The expected path is built from XDG_DATA_HOME, so the variable must be set by whatever starts
// the test. The language goes into the file name unchanged, with its underscore and hyphen.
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
    // The literal is split after the byte order mark because a hex escape takes every hex digit
    // that follows: "\xbfalpha" would swallow the "a". The same goes for the split before the "e"
    // further down.
    QTest::newRow("BOM, CRLF, no final newline") << QByteArray("\xef\xbb\xbf"
                                                               "alpha\r\nbeta")
                                                 << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    QTest::newRow("blank lines and spaces") << QByteArray("\n\n  alpha \n\t\nbeta\n\n") << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    // The bytes 0xff and 0xfe occur nowhere in UTF-8. The line holding them is dropped as a whole,
    // while the lines before and after it still count.
    QTest::newRow("invalid UTF-8 line skipped") << QByteArray("alpha\nbe\xff\xfeta\nGr\xc3\xb6\xc3\x9f"
                                                              "e\n")
                                                << QStringList{QStringLiteral("alpha"), QStringLiteral("Größe")};
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void TestPersonalDictionary::load()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, words);
    // This file lies directly in the temporary directory, which exists, so no mkpath() is needed
    // before writing it.
    m_path = m_dir->filePath(QStringLiteral("xx.dic"));
    writeFile(m_path, contents);
    Orthel::PersonalDictionary dictionary(m_path);
    if (QTest::currentDataTag() == QByteArray("invalid UTF-8 line skipped")) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Skipping invalid line 2 of the personal dictionary \"%1\"").arg(m_path)));
    }
    dictionary.load();
    QCOMPARE(wordsOf(dictionary), QSet<QString>(words.cbegin(), words.cend()));
}

// The second "Orthel" is reported as success but adds no line, so the file ends up with two lines
// for three calls. The directory and the file come into being with the first add(), and the lock
// file must be gone once the calls return.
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

// The file changes behind the object's back between two calls, so the second add() must read it
// again before writing. Its lines end in CRLF and "theirs" has no line end: a CRLF is put there
// first, then "second" with a CRLF of its own. Writing from memory alone would have lost "theirs".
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
    // The first call reports a change even though there is no file, since nothing has been read
    // yet. The second has a known state to compare with, that of a missing file, and reports none.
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
    // The file went from 17 bytes to 11, so the change shows in the size even if both writes got
    // the same time stamp. The word must vanish from memory: a reload replaces the words and does
    // not merge them.
    QVERIFY(dictionary.reloadIfChanged());
    QCOMPARE(wordsOf(dictionary), QSet<QString>{QStringLiteral("helloworld")});

    // Its own write is no change to read again.
    QVERIFY(dictionary.add(QStringLiteral("mine")));
    QVERIFY(!dictionary.reloadIfChanged());
    QVERIFY(dictionary.contains(QStringLiteral("mine")));

    QVERIFY(QFile::remove(m_path));
    // A file that disappears is a change too, and leaves the list empty instead of keeping the
    // last words.
    QVERIFY(dictionary.reloadIfChanged());
    QVERIFY(wordsOf(dictionary).isEmpty());
}

// Both contents are six bytes long and carry the same modification time, so comparing size and
// time finds no difference. What does differ is the file itself: QSaveFile writes a new one and
// renames it over the old. The check for changes therefore has to look at more than size and
// modification time.
void TestPersonalDictionary::reloadIfChangedSeesAReplacedFileOfTheSameSizeAndTime()
{
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(1600000000);
    // Hides the function of the same name and fixes path and time, so that both calls are sure to
    // set the same value.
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
    // Has to follow commit(), which puts a new file with a time of its own at the path.
    QVERIFY(setModified());
    QVERIFY(dictionary.reloadIfChanged());
    QCOMPARE(wordsOf(dictionary), QSet<QString>{QStringLiteral("other")});
}

// add() is called without load(), so the warning comes from the reading it does by itself. The bad
// line yields no word but its bytes stay in the file, as does the byte order mark, because a user
// may still want to repair that line by hand.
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

// Each row is a word that would not come back the same after being written as one line and read
// again. Line ends would split or shorten it, and outer spaces are trimmed on reading.
void TestPersonalDictionary::addRefusesUnstorableWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << QString();
    QTest::newRow("newline") << QStringLiteral("two\nwords");
    QTest::newRow("carriage return") << QStringLiteral("word\r");
    QTest::newRow("leading space") << QStringLiteral(" word");
    QTest::newRow("trailing space") << QStringLiteral("word ");
    QTest::newRow("NUL") << QString(QStringLiteral("wo") + QChar(0) + QStringLiteral("rd"));
    // Half of a surrogate pair has no UTF-8 form, so it could not be written without turning into
    // something else.
    QTest::newRow("lone surrogate") << QString(QStringLiteral("word") + QChar(0xd800));
    // On the first line of a file the mark would be taken for that of the file and not for a part
    // of the word.
    QTest::newRow("leading byte order mark") << QString(QChar(QChar::ByteOrderMark) + QStringLiteral("word"));
}

void TestPersonalDictionary::addRefusesUnstorableWords()
{
    QFETCH(QString, word);
    Orthel::PersonalDictionary dictionary(m_path);
    QVERIFY(!dictionary.add(word));
    // The refusal comes before anything touches the disk: not even an empty file is left.
    QVERIFY(!QFile::exists(m_path));
    // Counterexamples that must stay allowed: a space inside a word, and a letter outside the
    // basic plane, which is stored as two surrogates in a QString. A check that rejected any
    // surrogate would refuse the second.
    QVERIFY(Orthel::PersonalDictionary::isStorable(QStringLiteral("New York")));
    QVERIFY(Orthel::PersonalDictionary::isStorable(QStringLiteral("a𝔸b")));
}

void TestPersonalDictionary::addDoesNotOverwriteAnUnreadableFile()
{
    // A directory where the file should be stands in for a file that cannot be read.
    QVERIFY(QDir().mkpath(m_path));
    Orthel::PersonalDictionary dictionary(m_path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot read the personal dictionary")));
    // Adding means reading the present lines first. When that fails, add() must give up: going on
    // as if the list were empty would replace the user's words with the single new one.
    QVERIFY(!dictionary.add(QStringLiteral("word")));
    QVERIFY(QFileInfo(m_path).isDir());
}

// Each kind needs its own kind of care: opening a FIFO for reading can wait for a writer that
// never comes, /dev/zero never ends, and a directory has no bytes to read. The device is reached
// through a link, so the check has to apply to the target.
void TestPersonalDictionary::filesThatAreNotRegularAreRefusedWithoutBlocking_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("symlink to /dev/zero") << QStringLiteral("device");
    QTest::newRow("directory") << QStringLiteral("directory");
}

void TestPersonalDictionary::filesThatAreNotRegularAreRefusedWithoutBlocking()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));
    } else {
        QVERIFY(QDir().mkpath(m_path));
    }
    const QRegularExpression refused(QStringLiteral("^Cannot read the personal dictionary"));
    Orthel::PersonalDictionary dictionary(m_path);
    // One registration covers one message, hence the second one before add(), which tries to read
    // the file anew.
    QTest::ignoreMessage(QtWarningMsg, refused);
    dictionary.load();
    QVERIFY(wordsOf(dictionary).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!dictionary.add(QStringLiteral("word")));
    // A refused word must not linger in memory, or it would count as correct until the program
    // ends.
    QVERIFY(!dictionary.contains(QStringLiteral("word")));
}

// One byte over the limit is the smallest size to be refused. The test loads a good list first to
// see what happens to words already in memory when a later reading fails.
void TestPersonalDictionary::oversizedListIsRefused()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    writeFile(m_path, "word\n");
    Orthel::PersonalDictionary dictionary(m_path);
    dictionary.load();
    QVERIFY(dictionary.contains(QStringLiteral("word")));
    // Sparse: the file takes no room, and only the size says it is too large.
    QFile file(m_path);
    QVERIFY(file.resize(Orthel::PersonalDictionary::maximumFileSize + 1));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot read the personal dictionary .* larger than 256 MiB")));
    // Returns true because the file did change, even though it could not be read. The words of the
    // last good reading stay, in contrast to a missing file, which empties the list.
    QVERIFY(dictionary.reloadIfChanged());
    QVERIFY(dictionary.contains(QStringLiteral("word")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot read the personal dictionary .* larger than 256 MiB")));
    QVERIFY(!dictionary.add(QStringLiteral("other")));
    // An unchanged size shows that add() wrote nothing.
    QCOMPARE(QFileInfo(m_path).size(), Orthel::PersonalDictionary::maximumFileSize + 1);
}

// A row gives the bytes before, the operation with its word, and the bytes after. Everything the
// operation does not concern must survive byte for byte, including blank lines, indentation,
// invalid lines and line ends.
void TestPersonalDictionary::rewriteKeepsEveryOtherLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("after");
    // Six lines: the mark with an indented "alpha", a blank one, "beta" between a tab and a space,
    // an invalid one, another blank one, and "gamma" without a line end. Its words are alpha, beta
    // and gamma.
    const QByteArray handWritten("\xef\xbb\xbf  alpha\r\n\r\n\tbeta \r\nbad\xff\r\n\r\ngamma");
    QTest::newRow("add: BOM, CRLF, blank lines, indentation, no final newline")
        << handWritten << true << QStringLiteral("delta") << handWritten + "\r\ndelta\r\n";
    QTest::newRow("add: LF, no final newline") << QByteArray("alpha\nbeta") << true << QStringLiteral("gamma") << QByteArray("alpha\nbeta\ngamma\n");
    // With no line to copy the form from, LF is used.
    QTest::newRow("add: empty file") << QByteArray() << true << QStringLiteral("gamma") << QByteArray("gamma\n");
    // The lone mark counts as a first line without an end, so an LF goes before the new word.
    QTest::newRow("add: only a BOM") << QByteArray("\xef\xbb\xbf") << true << QStringLiteral("gamma") << QByteArray("\xef\xbb\xbf\ngamma\n");
    QTest::newRow("add: a line starting with a BOM after a blank line")
        << QByteArray("\n\xef\xbb\xbfx\n") << true << QStringLiteral("y") << QByteArray("\n\xef\xbb\xbfx\ny\n");
    // The whole line goes, with its tab, trailing space and CRLF, while the blank line above it
    // stays.
    QTest::newRow("remove: a middle line") << handWritten << false << QStringLiteral("beta") << QByteArray("\xef\xbb\xbf  alpha\r\n\r\nbad\xff\r\n\r\ngamma");
    QTest::newRow("remove: the last line") << handWritten << false << QStringLiteral("gamma")
                                           << QByteArray("\xef\xbb\xbf  alpha\r\n\r\n\tbeta \r\nbad\xff\r\n\r\n");
    QTest::newRow("remove: the first line keeps the BOM") << QByteArray("\xef\xbb\xbf"
                                                                        "alpha\nbeta\n")
                                                          << false << QStringLiteral("alpha")
                                                          << QByteArray("\xef\xbb\xbf"
                                                                        "beta\n");
    // Lines are matched by the word they hold and not by their bytes, so the indented " a" goes as
    // well.
    QTest::newRow("remove: every duplicate") << QByteArray("a\nb\n a\n") << false << QStringLiteral("a") << QByteArray("b\n");
    // A mark is dropped only at the very start of the file. Once "a" is gone, the second line
    // would move there, lose its mark on reading and turn into the valid word "b". A second mark
    // is written in front: the first is taken as that of the file, the other stays in the line and
    // keeps it invalid.
    QTest::newRow("remove: a following line that starts with a BOM stays invalid") << QByteArray("a\n\xef\xbb\xbf"
                                                                                                 "b\n")
                                                                                   << false << QStringLiteral("a")
                                                                                   << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                                                                 "b\n");
    // Removing an absent word succeeds and leaves the bytes alone.
    QTest::newRow("remove: a word that is not there") << handWritten << false << QStringLiteral("omega") << handWritten;
}

void TestPersonalDictionary::rewriteKeepsEveryOtherLine()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, adding);
    QFETCH(QString, word);
    QFETCH(QByteArray, after);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    writeFile(m_path, before);
    // One registration is enough although several objects read the file: it demands one such
    // warning, and further ones are printed without failing the test.
    if (before.contains('\xff')) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Skipping invalid line")));
    }
    // Stays untouched as a picture of the words before the change, from which the expected set is
    // worked out below.
    Orthel::PersonalDictionary original(m_path);
    original.load();
    Orthel::PersonalDictionary dictionary(m_path);
    dictionary.load();
    QVERIFY(adding ? dictionary.add(word) : dictionary.remove(word));
    QCOMPARE(readFile(m_path), after);
    // The file reads as the same words, but for the one added or removed.
    QSet<QString> expected = wordsOf(original);
    if (adding) {
        expected.insert(word);
    } else {
        expected.remove(word);
    }
    QCOMPARE(wordsOf(dictionary), expected);
    // The object above shows that memory is right; a fresh one shows that the written file gives
    // the same words.
    Orthel::PersonalDictionary reread(m_path);
    reread.load();
    QCOMPARE(wordsOf(reread), expected);
}

// Renaming a new file onto the link would replace the link with a private copy and part the two
// languages. Both the append and the rewrite must therefore reach the target, which is read
// directly here, and the link must still be one afterwards.
void TestPersonalDictionary::symlinkedSharedListKeepsItsForm()
{
    // One list shared by two languages through a symbolic link.
    const QString shared = m_dir->filePath(QStringLiteral("shared.dic"));
    const QByteArray handWritten("\xef\xbb\xbf  colour\r\n\r\n\tflavour\r\n");
    writeFile(shared, handWritten);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    QVERIFY(QFile::link(shared, m_path));
    Orthel::PersonalDictionary dictionary(m_path);
    QVERIFY(dictionary.add(QStringLiteral("honour")));
    QCOMPARE(readFile(shared), handWritten + "honour\r\n");
    QVERIFY(dictionary.remove(QStringLiteral("flavour")));
    QCOMPARE(readFile(shared), QByteArray("\xef\xbb\xbf  colour\r\n\r\nhonour\r\n"));
    QVERIFY(QFileInfo(m_path).isSymLink());
    QCOMPARE(wordsOf(dictionary), (QSet<QString>{QStringLiteral("colour"), QStringLiteral("honour")}));
}

// None of these belongs to a running writer on this machine: one is empty, one is unreadable, and
// one names a process on a foreign host. Waiting for any of them would never end.
void TestPersonalDictionary::locksThatNoWriterHoldsAreTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::newRow("empty, left by a writer killed while locking") << QByteArray();
    QTest::newRow("unreadable") << QByteArray("\xff\xfe garbage");
    QTest::newRow("another host's") << QByteArray("4242\neditor\nhost-that-is-not-this-one\n");
}

void TestPersonalDictionary::locksThatNoWriterHoldsAreTakenOver()
{
    QFETCH(QByteArray, lock);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    const QString lockPath = m_path + QStringLiteral(".lock");
    writeFile(lockPath, lock);
    // The lock is dated five seconds back so that it does not pass for one that a live writer has
    // just created and not yet filled in.
    QVERIFY(setModified(lockPath, QDateTime::currentDateTime().addSecs(-5)));
    Orthel::PersonalDictionary dictionary(m_path);
    QVERIFY(dictionary.add(QStringLiteral("word")));
    // add() also returns true for a word that merely waits, so this is what proves that the lock
    // was taken over within the call.
    QVERIFY(!dictionary.isPending(QStringLiteral("word")));
    QCOMPARE(readFile(m_path), QByteArray("word\n"));
    QVERIFY(!QFile::exists(lockPath));
}

// Unlike a lock held by a writer, a directory will not be released, so the word is refused
// outright and not kept waiting. It must be neither in memory nor on disk.
void TestPersonalDictionary::directoryAtTheLockPathFailsAtOnce()
{
    QVERIFY(QDir().mkpath(m_path + QStringLiteral(".lock")));
    Orthel::PersonalDictionary dictionary(m_path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot lock the personal dictionary .* a directory is in the way")));
    QVERIFY(!dictionary.add(QStringLiteral("word")));
    QVERIFY(!dictionary.contains(QStringLiteral("word")));
    QVERIFY(!QFile::exists(m_path));
}

void TestPersonalDictionary::addWhileAnotherWriterHoldsTheLockIsStoredLater()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    writeFile(m_path, "first\n");
    // Held through a pointer so that reset() can release the lock at a chosen moment and a new one
    // can be taken later.
    auto writer = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    QVERIFY(writer->tryLock());
    Orthel::PersonalDictionary dictionary(m_path);
    dictionary.load();
    // Accepted at once and stored when the lock is free; never waited for long.
    QVERIFY(dictionary.add(QStringLiteral("second")));
    QVERIFY(dictionary.contains(QStringLiteral("second")));
    QVERIFY(dictionary.isPending(QStringLiteral("second")));
    // Returns false while the words still cannot be written, and the file stays as it was. The
    // word is kept for the next try.
    QVERIFY(!dictionary.storePending());
    QCOMPARE(readFile(m_path), QByteArray("first\n"));
    writer.reset();
    QVERIFY(dictionary.storePending());
    QVERIFY(!dictionary.isPending(QStringLiteral("second")));
    QCOMPARE(readFile(m_path), QByteArray("first\nsecond\n"));

    // A word still waiting when the list is closed is stored then.
    writer = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    QVERIFY(writer->tryLock());
    // A second object, so that its destructor can be watched by itself.
    auto closing = std::make_unique<Orthel::PersonalDictionary>(m_path);
    QVERIFY(closing->add(QStringLiteral("third")));
    QVERIFY(closing->isPending(QStringLiteral("third")));
    // The release has to come from another thread, because closing.reset() holds up this one until
    // the lock is free.
    std::thread releasing([&writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writer->unlock();
    });
    closing.reset();
    // Joined before the file is read and before the lock object the thread refers to can go away.
    releasing.join();
    QCOMPARE(readFile(m_path), QByteArray("first\nsecond\nthird\n"));
}

void TestPersonalDictionary::closingOutwaitsAWriterThatIsAlive()
{
    // A writer descheduled under load may hold the lock for seconds: a word reported as
    // added is stored when it lets go, however late that is.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    QLockFile writer(m_path + QStringLiteral(".lock"));
    QVERIFY(writer.tryLock());
    auto closing = std::make_unique<Orthel::PersonalDictionary>(m_path);
    QVERIFY(closing->add(QStringLiteral("late")));
    QVERIFY(closing->isPending(QStringLiteral("late")));
    std::thread releasing([&writer] {
        // Longer than a destructor with a short fixed time limit would wait: giving up early would
        // drop "late", which add() had reported as accepted.
        std::this_thread::sleep_for(std::chrono::milliseconds(3500));
        writer.unlock();
    });
    closing.reset();
    releasing.join();
    QCOMPARE(readFile(m_path), QByteArray("late\n"));
}

// Eight processes add 200 words each to one file, so 1600 lines must be there in the end. If one
// read the list, another wrote, and the first then wrote its older copy back, words would be
// missing.
void TestPersonalDictionary::contentionLosesNoWord()
{
    constexpr int processes = 8;
    constexpr int words = 200;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int p = 0; p < processes; ++p) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The lines of the value are the arguments of addWords(). Process 0 gets the prefix "w0x"
        // and adds w0x0 to w0x199. The "x" keeps the two numbers apart: without it, prefix 1 with
        // word 10 and prefix 11 with word 0 would both give "w110".
        environment.insert(
            QString::fromLatin1(addWordsVariable), QStringList{m_path, QStringLiteral("w%1x").arg(p), QString::number(words)}.join(QLatin1Char('\n')));
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same program; the variable and not an argument tells main() to act as a
        // writer.
        child->start(QCoreApplication::applicationFilePath(), QStringList());
        children.push_back(std::move(child));
    }
    // All children are already running when the first wait begins, so they compete even though
    // they are waited for in turn.
    for (const auto &child : children) {
        QVERIFY(child->waitForFinished(120000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
    }
    Orthel::PersonalDictionary dictionary(m_path);
    dictionary.load();
    QCOMPARE(dictionary.words().size(), processes * words);
    // Counting line ends in the file as well catches repeated or blank lines that the list of
    // words might not show.
    QCOMPARE(readFile(m_path).count('\n'), processes * words);
}

// The names end in a dot and six characters, like the temporary files that QSaveFile leaves behind
// when a process is killed halfway. Two are dated ten minutes back. Of these, only the one
// belonging to this list may be deleted, and that happens as part of add().
void TestPersonalDictionary::staleTemporariesAreRemoved()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    const QString stale = m_path + QStringLiteral(".Ab12Cd");
    const QString fresh = m_path + QStringLiteral(".Ef34Gh");
    const QString other = m_dir->filePath(QStringLiteral("personal/yy.dic.Ij56Kl"));
    for (const QString &path : {stale, fresh, other}) {
        writeFile(path, "half a list");
    }
    QVERIFY(setModified(stale, QDateTime::currentDateTime().addSecs(-600)));
    QVERIFY(setModified(other, QDateTime::currentDateTime().addSecs(-600)));
    Orthel::PersonalDictionary dictionary(m_path);
    QVERIFY(dictionary.add(QStringLiteral("word")));
    QVERIFY(!QFile::exists(stale));
    // One that may belong to a write under way stays, and so do other lists' files.
    QVERIFY(QFile::exists(fresh));
    QVERIFY(QFile::exists(other));
}

int main(int argc, char *argv[])
{
    const QByteArray childTask = qgetenv(addWordsVariable);
    QCoreApplication application(argc, argv);
    // Set only in the children of contentionLosesNoWord(). They add their words and exit without
    // running any test; otherwise each would start the whole suite again, children included.
    if (!childTask.isEmpty()) {
        return addWords(QString::fromUtf8(childTask).split(QLatin1Char('\n')));
    }
    TestPersonalDictionary test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_personaldictionary.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "personalwords.h"

#include "personaldictionary_p.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using Orthel::PersonalWords;
using namespace Qt::StringLiterals;

namespace
{
// Every test case gets a language of its own, so that none sees another's words.
QString freshLanguage()
{
    static int count = 0;
    return QStringLiteral("xw%1").arg(++count);
}

// The lines that are not valid UTF-8 in @p bytes are skipped with a warning.
void expectWarningsFor(const QByteArray &bytes)
{
    if (bytes.contains('\xff')) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Skipping invalid line")));
    }
}

// Creates the directory first, since the list of a fresh language may be the first file there.
bool writeList(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeFileBytes(path, bytes);
}
}

// Checks PersonalWords, which joins a list of personal words and one of excluded words for each
// language. The lists are prepared as raw files at the default paths, changed through the public
// methods, then compared as sorted words and as bytes on disk. Later cases check that the changed
// signal reaches other objects and follows other processes, and that destruction stores what was
// waiting for a lock.
class TestPersonalWords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changes_data();
    void changes();
    void importWords_data();
    void importWords();
    void importRefusesWhatIsNoFile();
    void exportWritesWhatImportReads();
    void sessionWords();
    void languages();
    void changedTellsOfEveryChange();
    void changedTellsOfAnotherProcess();
    void wordsWaitingForTheLockAreStoredBeforeTheProcessCanEnd();
};

void TestPersonalWords::changes_data()
{
    QTest::addColumn<QByteArray>("personal");
    QTest::addColumn<QByteArray>("excluded");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("excludedWords");
    QTest::addColumn<QByteArray>("personalAfter");

    // "beta" stands before "alpha" in the file, while the expected words are sorted: the lists
    // handed out are in order, but the file keeps the user's order. The literal is split because
    // "b" is a hex digit and would join the escape before it.
    const QByteArray handWritten("\xef\xbb\xbf"
                                 "beta\r\nbad\xff\r\n\r\nalpha\r\n");
    QTest::newRow("add") << handWritten << QByteArray() << u"add"_s << u"gamma"_s << true << QStringList{u"alpha"_s, u"beta"_s, u"gamma"_s} << QStringList()
                         << handWritten + "gamma\r\n";
    QTest::newRow("add a word that is there") << handWritten << QByteArray() << u"add"_s << u"beta"_s << true << QStringList{u"alpha"_s, u"beta"_s}
                                              << QStringList() << handWritten;
    QTest::newRow("add a word that is no word") << handWritten << QByteArray() << u"add"_s << u"two\nlines"_s << false << QStringList{u"alpha"_s, u"beta"_s}
                                                << QStringList() << handWritten;
    // A word cannot be both wanted and excluded: adding "teh" takes it off the exclusions and
    // leaves "adn" there. Excluding a personal word, further down, works the other way round.
    QTest::newRow("add an excluded word") << QByteArray() << QByteArray("teh\nadn\n") << u"add"_s << u"teh"_s << true << QStringList{u"teh"_s}
                                          << QStringList{u"adn"_s} << QByteArray("teh\n");
    QTest::newRow("remove") << handWritten << QByteArray() << u"remove"_s << u"beta"_s << true << QStringList{u"alpha"_s} << QStringList()
                            << QByteArray("\xef\xbb\xbf"
                                          "bad\xff\r\n\r\nalpha\r\n");
    QTest::newRow("remove a word that is not there") << handWritten << QByteArray() << u"remove"_s << u"omega"_s << true << QStringList{u"alpha"_s, u"beta"_s}
                                                     << QStringList() << handWritten;
    QTest::newRow("exclude a personal word") << QByteArray("alpha\nbeta\n") << QByteArray() << u"exclude"_s << u"beta"_s << true << QStringList{u"alpha"_s}
                                             << QStringList{u"beta"_s} << QByteArray("alpha\n");
    QTest::newRow("exclude a word that is no word") << QByteArray() << QByteArray() << u"exclude"_s << u" space"_s << false << QStringList() << QStringList()
                                                    << QByteArray();
    // Taking back an exclusion does not make the word a personal one; it ends up in neither list.
    QTest::newRow("remove an exclusion") << QByteArray() << QByteArray("teh\nadn\n") << u"unexclude"_s << u"teh"_s << true << QStringList()
                                         << QStringList{u"adn"_s} << QByteArray();
}

void TestPersonalWords::changes()
{
    QFETCH(QByteArray, personal);
    QFETCH(QByteArray, excluded);
    QFETCH(QString, operation);
    QFETCH(QString, word);
    QFETCH(bool, result);
    QFETCH(QStringList, words);
    QFETCH(QStringList, excludedWords);
    QFETCH(QByteArray, personalAfter);
    const QString language = freshLanguage();
    const QString personalPath = Orthel::PersonalDictionary::defaultPath(language);
    // Rows with no bytes create no file, so they also cover a language that has no list yet.
    if (!personal.isEmpty()) {
        QVERIFY(writeList(personalPath, personal));
    }
    if (!excluded.isEmpty()) {
        QVERIFY(writeList(Orthel::PersonalDictionary::exclusionPath(language), excluded));
    }
    // Registered before any word is touched, as the list may be read by whichever call comes
    // first.
    expectWarningsFor(personal);
    PersonalWords personalWords;
    bool done = false;
    if (operation == QLatin1String("add")) {
        done = personalWords.addWord(language, word);
    } else if (operation == QLatin1String("remove")) {
        done = personalWords.removeWord(language, word);
    } else if (operation == QLatin1String("exclude")) {
        done = personalWords.excludeWord(language, word);
    } else {
        done = personalWords.removeExcludedWord(language, word);
    }
    QCOMPARE(done, result);
    QCOMPARE(personalWords.words(language), words);
    QCOMPARE(personalWords.excludedWords(language), excludedWords);
    // The bytes are compared and not just the words, so a refused or needless operation that still
    // rewrote the list in another form would be caught.
    QCOMPARE(readFileBytes(personalPath), personalAfter);
}

// The numbers of a row must add up: a line of the file is a new word, a duplicate, an invalid
// line, or a blank or comment line that is not counted.
void TestPersonalWords::importWords_data()
{
    QTest::addColumn<QByteArray>("personal");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<QList<int>>("invalidLines");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("plain") << QByteArray() << QByteArray("beta\nalpha\n") << 2 << 0 << QList<int>() << QStringList{u"alpha"_s, u"beta"_s};
    QTest::newRow("BOM and CRLF") << QByteArray()
                                  << QByteArray("\xef\xbb\xbf"
                                                "beta\r\nalpha")
                                  << 2 << 0 << QList<int>() << QStringList{u"alpha"_s, u"beta"_s};
    // A line whose first visible character is "#" is a comment, indented or not. It is neither
    // added nor reported as invalid.
    QTest::newRow("comments and blank lines") << QByteArray() << QByteArray("# my words\n\nalpha\n  # indented comment\n\t\nbeta\n") << 2 << 0 << QList<int>()
                                              << QStringList{u"alpha"_s, u"beta"_s};
    // "alpha" is already in the list and the second "beta" repeats the first, so one word is added
    // and two count as duplicates.
    QTest::newRow("duplicates in the file and in the list")
        << QByteArray("alpha\n") << QByteArray("alpha\nbeta\nbeta\n") << 1 << 2 << QList<int>() << QStringList{u"alpha"_s, u"beta"_s};
    QTest::newRow("invalid lines reported") << QByteArray()
                                            << QByteArray("alpha\nbe\xfft\xc3\n\x01x\nGr\xc3\xb6\xc3\x9f"
                                                          "e\n")
                                            << 2 << 0 << QList<int>{2, 3} << QStringList{u"Größe"_s, u"alpha"_s};
    QTest::newRow("the list's invalid lines kept") << QByteArray("bad\xff\nalpha\n") << QByteArray("beta\n") << 1 << 0 << QList<int>()
                                                   << QStringList{u"alpha"_s, u"beta"_s};
    QTest::newRow("empty file") << QByteArray("alpha\n") << QByteArray() << 0 << 0 << QList<int>() << QStringList{u"alpha"_s};
}

void TestPersonalWords::importWords()
{
    QFETCH(QByteArray, personal);
    QFETCH(QByteArray, file);
    QFETCH(int, added);
    QFETCH(int, duplicates);
    QFETCH(QList<int>, invalidLines);
    QFETCH(QStringList, words);
    const QString language = freshLanguage();
    const QString personalPath = Orthel::PersonalDictionary::defaultPath(language);
    if (!personal.isEmpty()) {
        QVERIFY(writeList(personalPath, personal));
    }
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("import.txt"));
    QVERIFY(writeFileBytes(path, file));
    expectWarningsFor(personal);
    PersonalWords personalWords;
    const PersonalWords::ImportResult result = personalWords.importWords(language, path);
    QVERIFY(result.ok);
    QCOMPARE(result.added, added);
    QCOMPARE(result.duplicates, duplicates);
    QCOMPARE(result.invalidLines, invalidLines);
    QCOMPARE(personalWords.words(language), words);
    // Stored at once, and what was in the list before stays as it was.
    QVERIFY(readFileBytes(personalPath).startsWith(personal));
}

// A directory, a missing file and an endless device: reading the last one to its end would never
// finish. Each attempt warns once, reports failure and adds nothing.
void TestPersonalWords::importRefusesWhatIsNoFile()
{
    QTemporaryDir directory;
    PersonalWords personalWords;
    const QString language = freshLanguage();
    for (const QString &path : {directory.path(), directory.filePath(QStringLiteral("missing.txt")), QStringLiteral("/dev/zero")}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot import the words of")));
        QVERIFY(!personalWords.importWords(language, path).ok);
    }
    QVERIFY(personalWords.words(language).isEmpty());
}

void TestPersonalWords::exportWritesWhatImportReads()
{
    const QString language = freshLanguage();
    // Mark, CRLF, indentation, an invalid line and unsorted words: none of this may show in the
    // exported file.
    QVERIFY(writeList(Orthel::PersonalDictionary::defaultPath(language), "\xef\xbb\xbf zeta\r\nbad\xff\r\nalpha\r\nnaïve\r\n"));
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("export.txt"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Skipping invalid line")));
    PersonalWords personalWords;
    QVERIFY(personalWords.exportWords(language, path));
    // The export is a clean form of the list, sorted, with LF and without a mark. The invalid line
    // is left out here, although changes to the list itself preserve such lines.
    QCOMPARE(readFileBytes(path), QByteArray("alpha\nna\xc3\xafve\nzeta\n"));
    // Importing into a language without words shows that nothing is lost or altered on the way.
    const QString other = freshLanguage();
    const PersonalWords::ImportResult result = personalWords.importWords(other, path);
    QVERIFY(result.ok);
    QCOMPARE(personalWords.words(other), personalWords.words(language));
    // The export does not create missing directories, and reports failure.
    QVERIFY(!personalWords.exportWords(language, directory.filePath(QStringLiteral("no/such/directory/export.txt"))));
}

void TestPersonalWords::sessionWords()
{
    const QString language = freshLanguage();
    PersonalWords personalWords;
    QVERIFY(personalWords.sessionWords(language).isEmpty());
    // Excluding a session word ends its session.
    QVERIFY(personalWords.excludeWord(language, QStringLiteral("teh")));
    QVERIFY(personalWords.removeExcludedWord(language, QStringLiteral("teh")));
    // Excluding "teh" and taking it back leaves no trace in either list.
    QVERIFY(personalWords.words(language).isEmpty());
    QVERIFY(personalWords.excludedWords(language).isEmpty());
}

// One language has only a personal list and the other only an exclusion list; both must be found.
// The test looks for the two instead of comparing the whole list, because languages of earlier
// cases are there as well.
void TestPersonalWords::languages()
{
    PersonalWords personalWords;
    const QString personal = freshLanguage();
    const QString excluded = freshLanguage();
    QVERIFY(personalWords.addWord(personal, QStringLiteral("word")));
    QVERIFY(personalWords.excludeWord(excluded, QStringLiteral("word")));
    const QStringList languages = personalWords.languages();
    QVERIFY(languages.contains(personal));
    QVERIFY(languages.contains(excluded));
    QVERIFY(std::is_sorted(languages.cbegin(), languages.cend()));
}

void TestPersonalWords::changedTellsOfEveryChange()
{
    const QString language = freshLanguage();
    PersonalWords personalWords;
    // The changes are made through one object and watched through another, so the signal must
    // cross between objects of the same process.
    PersonalWords otherView;
    QSignalSpy spy(&otherView, &PersonalWords::changed);
    QVERIFY(personalWords.addWord(language, QStringLiteral("alpha")));
    QVERIFY(personalWords.removeWord(language, QStringLiteral("alpha")));
    QVERIFY(personalWords.excludeWord(language, QStringLiteral("teh")));
    QVERIFY(personalWords.removeExcludedWord(language, QStringLiteral("teh")));
    personalWords.clearSessionWords(language);
    // Compared at once, with no event loop in between, so the signals have to arrive within the
    // calls. Each of the five calls gives exactly one, even clearing the session words of a
    // language that has none.
    QCOMPARE(spy.size(), 5);
    for (const QList<QVariant> &arguments : std::as_const(spy)) {
        QCOMPARE(arguments.at(0).toString(), language);
    }
}

void TestPersonalWords::changedTellsOfAnotherProcess()
{
    const QString language = freshLanguage();
    const QString path = Orthel::PersonalDictionary::defaultPath(language);
    PersonalWords personalWords;
    QVERIFY(personalWords.addWord(language, QStringLiteral("alpha")));
    // Created after addWord(), whose own signal would otherwise satisfy the wait below.
    QSignalSpy spy(&personalWords, &PersonalWords::changed);
    // Another application appends a word, then rewrites the list without the first one.
    QVERIFY(writeFileBytes(path, "alpha\nbeta\n"));
    // The notice of a file change needs the event loop, which QTRY_VERIFY runs while it waits. One
    // write may be reported more than once, hence "at least one".
    QTRY_VERIFY(spy.size() >= 1);
    QCOMPARE(spy.last().at(0).toString(), language);
    QCOMPARE(personalWords.words(language), (QStringList{u"alpha"_s, u"beta"_s}));
    spy.clear();
    // The second change replaces the file instead of writing into it. A watch bound to the old
    // file would fall silent at this point, so the watching has to carry over to the new one at
    // the same path.
    QSaveFile replacement(path);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write("beta\n");
    QVERIFY(replacement.commit());
    QTRY_VERIFY(spy.size() >= 1);
    QCOMPARE(personalWords.words(language), QStringList{u"beta"_s});
}

void TestPersonalWords::wordsWaitingForTheLockAreStoredBeforeTheProcessCanEnd()
{
    // A tool that ends with a quick exit destroys no list: its words must be on disk once
    // its PersonalWords is gone, even when another writer held the lock as they were added.
    const QString language = freshLanguage();
    const QString path = Orthel::PersonalDictionary::defaultPath(language);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // Only the personal list is locked. Both calls below must nevertheless return true, since a
    // word that has to wait counts as accepted.
    auto writer = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    QVERIFY(writer->tryLock());
    auto personalWords = std::make_unique<PersonalWords>();
    QVERIFY(personalWords->addWord(language, QStringLiteral("alpha")));
    QVERIFY(personalWords->excludeWord(language, QStringLiteral("beta")));
    // The lock is released from another thread because reset() below holds up this one until the
    // waiting words are written.
    std::thread releasing([&writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writer->unlock();
    });
    // Nothing else may be needed to store the words: no event loop runs after this, and the files
    // are read straight away.
    personalWords.reset();
    releasing.join();
    QCOMPARE(readFileBytes(path), QByteArray("alpha\n"));
    QCOMPARE(readFileBytes(Orthel::PersonalDictionary::exclusionPath(language)), QByteArray("beta\n"));
}

// Provides a QCoreApplication, whose event loop the watching of files needs, without asking for a
// display.
QTEST_GUILESS_MAIN(TestPersonalWords)

#include "tst_personalwords.moc"

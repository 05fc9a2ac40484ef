// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "orthelcheckrun.h"
#include "test-config.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/resource.h>

namespace
{
// The directory macro must be a string literal, because the preprocessor pastes it to the text
// after it before QStringLiteral sees either. fixture("clean.txt") gives the data directory
// followed by /orthelcheck/clean.txt. The file is not checked for existence here.
QString fixture(const char *name)
{
    return QStringLiteral(ORTHEL_TEST_DATA_DIR "/orthelcheck/") + QLatin1String(name);
}

// All tests start the tool through here. Without an input the tool gets empty standard input, so a
// row that names no file checks nothing instead of waiting for text. A null pluginPath is what the
// tests on the ordinary test plugins pass; only the broken plugins and the Hunspell test name a
// directory.
OrthelCheckRun runTool(const QStringList &arguments, const QByteArray &input = QByteArray(), const QString &pluginPath = QString())
{
    OrthelCheckSetup setup;
    setup.pluginPath = pluginPath;
    return runOrthelCheck(arguments, input, setup);
}

// Paths as the bytes expected in the tool's output. Reports and messages are compared as
// QByteArray, so a path has to be encoded the way file names are before it is joined to ":1:5:
// kat".
QByteArray name(const QString &path)
{
    return QFile::encodeName(path);
}

// Files of jobs_unevenListsSameReport() other than a number of lines.
enum OddFile {
    // The values are negative so that they share one list of int with the sizes of ordinary files,
    // which are zero or more. A new kind of file needs another negative value and a branch in the
    // loop that creates the files.
    Missing = -1,
    Directory = -2,
    ReadError = -3,
    NotUtf8 = -4,
};
}

// Runs the command line tool as a separate process and compares its exit code, standard output and
// standard error with exact expectations. The exit codes seen here are 0 when nothing is reported,
// 1 when there are misspellings and 2 for errors, which win over misspellings. Slots ending in
// _data fill the table for the slot of the same name, which then runs once for each row. The class
// is declared in a source file, so the moc output has to be included at the end of it.
class OrthelCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A row holds the arguments, the standard input, the expected report lines and the exit code.
    // A report line is file:line:column: word, with lines and columns counted from 1. The words
    // come from small test dictionaries, so a row depends on their exact content: changing a
    // dictionary or a fixture can change several rows.
    void output_exactLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::addColumn<int>("exitCode");
        const QString misspelled = fixture("misspelled.txt");
        const QByteArray m = name(misspelled);
        // Columns count characters: the emoji before the last word is one.
        QTest::newRow("plain") << QStringList{QStringLiteral("--language"), QStringLiteral("en_US"), misspelled} << QByteArray()
                               << QByteArrayList{m + ":1:5: kat", m + ":2:4: teh", m + ":4:5: kat"} << 1;
        // The number limits the suggestions for each word. A word without any, here "teh", is
        // printed without the arrow.
        QTest::newRow("suggestions") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral("--suggest=2"), misspelled} << QByteArray()
                                     << QByteArrayList{m + ":1:5: kat -> cat, kit", m + ":2:4: teh", m + ":4:5: kat -> cat, kit"} << 1;
        // The path comes right after the bare --suggest, so this also shows that the option takes
        // a count only after an equals sign and leaves the next argument alone. "kat" has three
        // suggestions in the dictionary, fewer than the limit.
        QTest::newRow("suggest alone: up to five") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral("--suggest"), misspelled}
                                                   << QByteArray()
                                                   << QByteArrayList{m + ":1:5: kat -> cat, kit, kot", m + ":2:4: teh", m + ":4:5: kat -> cat, kit, kot"} << 1;
        QTest::newRow("clean") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), fixture("clean.txt")} << QByteArray() << QByteArrayList{} << 0;
        // The empty second line counts as a line, and the tab counts as one column: tab 1, "a" 2,
        // space 3, "teh" 4.
        QTest::newRow("standard input") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US")} << QByteArray("the cat\n\n\ta teh\n")
                                        << QByteArrayList{"<stdin>:3:4: teh"} << 1;
        QTest::newRow("two inputs, one of them standard input")
            << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), fixture("clean.txt"), QStringLiteral("-"), misspelled} << QByteArray("kat")
            << QByteArrayList{"<stdin>:1:1: kat", m + ":1:5: kat", m + ":2:4: teh", m + ":4:5: kat"} << 1;
        // Several files at once are checked one at a time when standard input is among them
        // by any name: a worker process would read its own, the list of its files.
        for (const QString &input : {QStringLiteral("-"), QStringLiteral("/dev/stdin"), QStringLiteral("/proc/self/fd/0")}) {
            // Only "-" is shown as <stdin>. The two device paths are reported under the name they
            // were given by, like ordinary files.
            const QByteArray shown = input == QLatin1String("-") ? QByteArray("<stdin>") : name(input);
            QTest::addRow("standard input as %s, two files at once", qPrintable(input))
                << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral("-j2"), fixture("clean.txt"), input, misspelled}
                << QByteArray("kat") << QByteArrayList{shown + ":1:1: kat", m + ":1:5: kat", m + ":2:4: teh", m + ":4:5: kat"} << 1;
        }
        // No text is no error: nothing is printed and the exit code is 0.
        QTest::newRow("empty input") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US")} << QByteArray() << QByteArrayList{} << 0;
        // Without options: the configured default language, the locale's, which falls back on en_US.
        QTest::newRow("configuration") << QStringList{misspelled} << QByteArray() << QByteArrayList{m + ":1:5: kat", m + ":2:4: teh", m + ":4:5: kat"} << 1;
        // Without --detect the German sentence is checked as English, so its four words are all
        // reported. The first sentence ends with the full stop in column 21, which puts "Das" in
        // column 23.
        QTest::newRow("one dictionary for German text")
            << QStringList{QStringLiteral("-l"), QStringLiteral("en_US")} << QByteArray("the kat sat on a mat. Das Haus ist alt.\n")
            << QByteArrayList{"<stdin>:1:5: kat", "<stdin>:1:23: Das", "<stdin>:1:27: Haus", "<stdin>:1:32: ist", "<stdin>:1:36: alt"} << 1;
        // Each sentence is checked in its own language. "Das", "Haus" and "ist" pass, while "gros"
        // is wrong in German too. Columns keep counting from the start of the line, not of the
        // sentence: "teh" in the third sentence is in column 69.
        QTest::newRow("detection") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral("--detect")}
                                   << QByteArray("the kat sat on a mat. Das Haus ist gros und alt. And the cat sat on teh mat.\n")
                                   << QByteArrayList{"<stdin>:1:5: kat", "<stdin>:1:36: gros", "<stdin>:1:69: teh"} << 1;
        // Several languages: a word is wrong only when none of them accepts it.
        const QByteArray mixed("the kat sat on a mat und Haus ist gros. Das Haus ist alt, And the cat.\n");
        // "und", "Haus" and "ist" stand in a sentence that begins in English and still pass,
        // because de_DE accepts them. "kat" and "gros" are in neither dictionary.
        QTest::newRow("two languages, either accepts")
            << QStringList{QStringLiteral("-l"), QStringLiteral("en_US,de_DE")} << mixed << QByteArrayList{"<stdin>:1:5: kat", "<stdin>:1:35: gros"} << 1;
        // The counterpart of the row above: with en_US alone the German words are reported as
        // well, which shows that there it was the second language that let them pass.
        QTest::newRow("the same text, one language") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US")} << mixed
                                                     << QByteArrayList{"<stdin>:1:5: kat", "<stdin>:1:22: und", "<stdin>:1:26: Haus", "<stdin>:1:31: ist",
                                                            "<stdin>:1:35: gros", "<stdin>:1:41: Das", "<stdin>:1:45: Haus", "<stdin>:1:50: ist",
                                                            "<stdin>:1:54: alt"}
                                                     << 1;
        // The order of the languages does not change which words are wrong. The space after the
        // comma is part of the same argument and must be ignored when the list is split.
        QTest::newRow("two languages, the second first")
            << QStringList{QStringLiteral("--language=de_DE, en_US")} << mixed << QByteArrayList{"<stdin>:1:5: kat", "<stdin>:1:35: gros"} << 1;
        // Detection picks the language to try first for a sentence; the other one is still asked,
        // so the result stays the same.
        QTest::newRow("two languages and detection") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US,de_DE"), QStringLiteral("--detect")} << mixed
                                                     << QByteArrayList{"<stdin>:1:5: kat", "<stdin>:1:35: gros"} << 1;
        // The named backend lacks English: the English sentence goes to another backend, silently.
        QTest::newRow("backend that lacks a detected language")
            << QStringList{QStringLiteral("--backend"), QStringLiteral("German"), QStringLiteral("-l"), QStringLiteral("de_DE"), QStringLiteral("--detect")}
            << QByteArray("Das Haus ist gros und alt. And the cat sat on teh mat.\n") << QByteArrayList{"<stdin>:1:14: gros", "<stdin>:1:47: teh"} << 1;
    }

    // Standard error is compared first. QCOMPARE leaves the function at the first mismatch, so an
    // unexpected message is shown before the missing or wrong output it may explain.
    void output_exactLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArrayList, expected);
        QFETCH(int, exitCode);
        const OrthelCheckRun run = runTool(arguments, input);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, expected);
        QCOMPARE(run.exitCode, exitCode);
    }

    // The runs build on each other: words added by one process are stored and read by the next.
    // Their order therefore matters, and "Zweite" stays stored when the test ends.
    void personalWords_addListRemove()
    {
        const QStringList english{QStringLiteral("-l"), QStringLiteral("en_US")};
        // One run can add several words and list them; the additions take effect before --personal
        // prints. Changing and listing words checks no text and exits with 0.
        OrthelCheckRun run = runTool(english
            + QStringList{QStringLiteral("--add-word"), QStringLiteral("orthelcliword"), QStringLiteral("--add-word"), QStringLiteral("Zweite"),
                QStringLiteral("--personal")});
        QCOMPARE(run.err, QByteArray());
        // The list is not in the order of adding: "Zweite" was added last and comes first, as a
        // capital letter sorts before small ones. The parentheses around the braced list keep its
        // comma from splitting the arguments of the macro.
        QCOMPARE(run.out, (QByteArrayList{"Zweite", "orthelcliword"}));
        QCOMPARE(run.exitCode, 0);
        run = runTool(english + QStringList{QStringLiteral("--remove-word"), QStringLiteral("orthelcliword"), QStringLiteral("--personal")});
        QCOMPARE(run.out, QByteArrayList{"Zweite"});
        QCOMPARE(run.exitCode, 0);
        // Without --language: the default language's words.
        run = runTool({QStringLiteral("--personal")});
        QCOMPARE(run.out, QByteArrayList{"Zweite"});
        // A word with a leading space is refused. The message quotes it, so that the space can be
        // seen, and names the language whose list was meant.
        run = runTool(english + QStringList{QStringLiteral("--add-word"), QStringLiteral(" spaced")});
        QCOMPARE(run.err, QByteArray("orthel-check: cannot add \" spaced\" to the personal words of en_US\n"));
        QCOMPARE(run.exitCode, 2);
        // Listing personal words and checking a file cannot be combined; the run fails although
        // both would work alone.
        run = runTool(english + QStringList{QStringLiteral("--personal"), fixture("clean.txt")});
        QCOMPARE(run.exitCode, 2);
    }

    // The input holds a character outside the Basic Multilingual Plane, quotation marks and two
    // lines, so that columns, offsets and word limits counted in bytes or UTF-16 units would give
    // other numbers.
    void json_oneObjectPerLine()
    {
        const OrthelCheckRun run = runTool({QStringLiteral("--json"), QStringLiteral("--suggest=1"), QStringLiteral("-l"), QStringLiteral("en_US")},
            QByteArray("A \xf0\x9f\x98\x80 kat \"and\"\nteh"));
        QCOMPARE(run.exitCode, 1);
        // Checked before the objects are taken by index, since at() on a list that is too short
        // would end the test program instead of failing one test.
        QCOMPARE(run.out.size(), 3);
        QList<QJsonObject> objects;
        // Each line must be a complete JSON document by itself, so a reader can handle the output
        // line by line. On a parse error the line is printed with the failure.
        for (const QByteArray &line : run.out) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(line, &error);
            QVERIFY2(error.error == QJsonParseError::NoError, line.constData());
            QVERIFY(document.isObject());
            objects.append(document.object());
        }
        const QJsonObject first = objects.at(0);
        // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever order
        // the tool writes them in. The exact match also shows that "languages" is absent when a
        // single language is used.
        QCOMPARE(first.keys(),
            (QStringList{QStringLiteral("column"), QStringLiteral("file"), QStringLiteral("language"), QStringLiteral("length"), QStringLiteral("line"),
                QStringLiteral("offset"), QStringLiteral("suggestions"), QStringLiteral("word")}));
        QCOMPARE(first.value(QLatin1String("file")).toString(), QStringLiteral("<stdin>"));
        QCOMPARE(first.value(QLatin1String("line")).toInt(), 1);
        // "A" is column 1, the space 2, the emoji 3, the next space 4 and "kat" 5.
        QCOMPARE(first.value(QLatin1String("column")).toInt(), 5);
        // The offset counts characters from 0, so it is one less than the column on the first
        // line. In UTF-16 units it would be 5 and in UTF-8 bytes 7.
        QCOMPARE(first.value(QLatin1String("offset")).toInt(), 4);
        QCOMPARE(first.value(QLatin1String("length")).toInt(), 3);
        QCOMPARE(first.value(QLatin1String("word")).toString(), QStringLiteral("kat"));
        QCOMPARE(first.value(QLatin1String("language")).toString(), QStringLiteral("en_US"));
        QCOMPARE(first.value(QLatin1String("suggestions")).toArray(), QJsonArray{QStringLiteral("cat")});
        // The quotation marks around the word are not part of it.
        QCOMPARE(objects.at(1).value(QLatin1String("word")).toString(), QStringLiteral("and"));
        QCOMPARE(objects.at(2).value(QLatin1String("line")).toInt(), 2);
        // The offset runs on from the start of the input and does not begin again with each line.
        // The first line has 13 characters and its line end is one more, so "teh" starts at 14.
        QCOMPARE(objects.at(2).value(QLatin1String("offset")).toInt(), 14);
    }

    // With several languages each misspelling lists the languages it was checked against,
    // the sentence's first, and takes suggestions from all of them.
    void json_languagesTried()
    {
        // German is named first on purpose: the English sentence must still list en_US first,
        // which only detection can bring about.
        const OrthelCheckRun run = runTool(
            {QStringLiteral("--json"), QStringLiteral("--suggest=2"), QStringLiteral("-l"), QStringLiteral("de_DE,en_US"), QStringLiteral("--detect")},
            QByteArray("the kat sat on a mat. Das Haus ist gros und alt.\n"));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.size(), 2);
        const QJsonObject english = QJsonDocument::fromJson(run.out.at(0)).object();
        QCOMPARE(english.value(QLatin1String("word")).toString(), QStringLiteral("kat"));
        QCOMPARE(english.value(QLatin1String("language")).toString(), QStringLiteral("en_US"));
        QCOMPARE(english.value(QLatin1String("languages")).toArray(), (QJsonArray{QStringLiteral("en_US"), QStringLiteral("de_DE")}));
        // The limit of two applies to the suggestions of both languages together.
        QCOMPARE(english.value(QLatin1String("suggestions")).toArray(), (QJsonArray{QStringLiteral("cat"), QStringLiteral("kit")}));
        const QJsonObject german = QJsonDocument::fromJson(run.out.at(1)).object();
        QCOMPARE(german.value(QLatin1String("word")).toString(), QStringLiteral("gros"));
        QCOMPARE(german.value(QLatin1String("language")).toString(), QStringLiteral("de_DE"));
        QCOMPARE(german.value(QLatin1String("languages")).toArray(), (QJsonArray{QStringLiteral("de_DE"), QStringLiteral("en_US")}));
    }

    void json_fileNameEscaped()
    {
        QTemporaryDir dir;
        // Quotation marks and a backslash are legal in file names on Unix but must be escaped in a
        // JSON string. Reading the name back through the parser and comparing it with the path
        // tests the escaping without fixing its exact form.
        const QString path = dir.filePath(QStringLiteral("a \"quoted\" name\\.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kat");
        // QFile buffers what is written, and the tool is another process: without closing, it
        // could find the file empty.
        file.close();
        const OrthelCheckRun run = runTool({QStringLiteral("--json"), QStringLiteral("-l"), QStringLiteral("en_US"), path});
        QCOMPARE(run.out.size(), 1);
        const QJsonDocument document = QJsonDocument::fromJson(run.out.constFirst());
        QCOMPARE(document.object().value(QLatin1String("file")).toString(), path);
    }

    // A row holds the arguments, the message without its line end and the number of report lines
    // still expected. That number is above 0 only where an input fails but others can be checked;
    // wrong options and languages stop the run before any report.
    void errors_exitTwoWithOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("outputLines");
        const QString missing = QStringLiteral(ORTHEL_BINARY_DIR "/no/such/file.txt");
        QTest::newRow("missing file") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), missing}
                                      << "orthel-check: " + name(missing) + ": No such file or directory" << 0;
        // The other inputs are still checked.
        QTest::newRow("missing file among others") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), missing, fixture("misspelled.txt")}
                                                   << "orthel-check: " + name(missing) + ": No such file or directory" << 3;
        QTest::newRow("directory") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral(ORTHEL_BINARY_DIR)}
                                   << QByteArray("orthel-check: " ORTHEL_BINARY_DIR ": is a directory") << 0;
        // One language without a dictionary is enough to stop the run, although en_US is served.
        // The message names only the missing one.
        QTest::newRow("second language nobody serves")
            << QStringList{QStringLiteral("-l"), QStringLiteral("en_US,xx_XX"), fixture("clean.txt")}
            << QByteArray("orthel-check: no dictionary for the language \"xx_XX\" (--list shows the installed ones)") << 0;
        QTest::newRow("language nobody serves") << QStringList{QStringLiteral("-l"), QStringLiteral("xx_XX"), fixture("clean.txt")}
                                                << QByteArray("orthel-check: no dictionary for the language \"xx_XX\" (--list shows the installed ones)") << 0;
        // Said once, by the first worker that finds it, for all.
        QTest::newRow("language nobody serves, files at once")
            << QStringList{QStringLiteral("-l"), QStringLiteral("xx_XX"), QStringLiteral("-j3"), fixture("clean.txt"), fixture("misspelled.txt"),
                   fixture("clean.txt")}
            << QByteArray("orthel-check: no dictionary for the language \"xx_XX\" (--list shows the installed ones)") << 0;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << QByteArray("orthel-check: Unknown option 'frobnicate'. (see --help)")
                                        << 0;
        QTest::newRow("bad suggestion count") << QStringList{QStringLiteral("--suggest=-1")}
                                              << QByteArray("orthel-check: --suggest needs a number of suggestions, not \"-1\"") << 0;
        // No language is given, so the check of the backend's name does not depend on one.
        QTest::newRow("unknown backend") << QStringList{QStringLiteral("--backend"), QStringLiteral("Nope"), fixture("clean.txt")}
                                         << QByteArray("orthel-check: no backend named \"Nope\" (--list shows the installed ones)") << 0;
        QTest::newRow("unknown backend, files at once")
            << QStringList{QStringLiteral("--backend"), QStringLiteral("Nope"), QStringLiteral("-j2"), fixture("clean.txt"), fixture("misspelled.txt")}
            << QByteArray("orthel-check: no backend named \"Nope\" (--list shows the installed ones)") << 0;
        // The backend exists, so the message differs from that for an unknown name: here it is the
        // pair of backend and language that cannot be served.
        QTest::newRow("backend without the language") << QStringList{QStringLiteral("--backend"), QStringLiteral("German"), QStringLiteral("-l"),
            QStringLiteral("en_US"), fixture("clean.txt")}
                                                      << QByteArray("orthel-check: the backend \"German\" has no dictionary for the language \"en_US\"") << 0;
        QTest::newRow("no jobs") << QStringList{QStringLiteral("-j"), QStringLiteral("0")}
                                 << QByteArray("orthel-check: --jobs needs a number of files to check at once, not \"0\"") << 0;
        QTest::newRow("contradicting detection") << QStringList{QStringLiteral("--detect"), QStringLiteral("--no-detect")}
                                                 << QByteArray("orthel-check: --detect and --no-detect exclude each other") << 0;
    }

    // The whole of standard error is compared, so a second message or a repeated one fails the
    // test as well.
    void errors_exitTwoWithOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        QFETCH(int, outputLines);
        const OrthelCheckRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, message + '\n');
        QCOMPARE(run.out.size(), outputLines);
    }

    // A dictionary that is listed but cannot be loaded: the message names the language asked
    // for and every backend tried, in the order tried, with its reason.
    void language_failedLoadsNamed_data()
    {
        // These rows run with plugins of their own, which list da_DK through the backends First
        // and Second but give no speller for it.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("--language") << QStringList{QStringLiteral("-l"), QStringLiteral("da_DK")}
                                    << QByteArray("orthel-check: no dictionary for da_DK (tried First: no speller; Second: no speller)\n");
        QTest::newRow("--language and --backend") << QStringList{QStringLiteral("-l"), QStringLiteral("da_DK"), QStringLiteral("--backend"),
            QStringLiteral("Second")} << QByteArray("orthel-check: no dictionary for da_DK (tried Second: no speller)\n");
        // Said once, by the first worker that finds it; the others stop at once.
        QTest::newRow("--language, two files at once")
            << QStringList{QStringLiteral("-l"), QStringLiteral("da_DK"), QStringLiteral("-j2"), fixture("clean.txt"), fixture("misspelled.txt")}
            << QByteArray("orthel-check: no dictionary for da_DK (tried First: no speller; Second: no speller)\n");
    }

    // Loads plugins that cannot deliver the dictionaries they list. Standard error then holds
    // warnings from loading besides the tool's own message, so it is not compared as a whole.
    void language_failedLoadsNamed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const OrthelCheckRun run = runTool(arguments, QByteArray("tekst\n"), QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/orthelcheck-broken"));
        QCOMPARE(run.exitCode, 2);
        // After the loader's warnings, given once also by several workers.
        QVERIFY2(run.err.endsWith(message), run.err.constData());
        // One line of the tool's own, even when two workers meet the same failure.
        QCOMPARE(run.err.count("orthel-check: "), 1);
        // One warning for each backend tried. The expected number is taken from the message: it
        // has "no speller" twice when First and Second are tried, and once with --backend Second.
        QCOMPARE(run.err.count("cannot load the dictionary"), message.count("no speller"));
        QCOMPARE(run.out, QByteArrayList());
    }

    // Files checked in several processes at once: the same report, lines and messages, file
    // by file in the order given, as when they are checked one at a time.
    void jobs_sameReportAsOneAtATime_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("plain") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US")};
        QTest::newRow("JSON and suggestions") << QStringList{
            QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral("--json"), QStringLiteral("--suggest")};
        QTest::newRow("detection") << QStringList{QStringLiteral("--detect")};
        QTest::newRow("two languages") << QStringList{QStringLiteral("-l"), QStringLiteral("en_US,de_DE"), QStringLiteral("--json")};
    }

    // Checks the same files with one and with four jobs. The first run is the reference, so the
    // test needs no list of expected lines.
    void jobs_sameReportAsOneAtATime()
    {
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 12; ++i) {
            const QString path = dir.filePath(QStringLiteral("file%1.txt").arg(i));
            // The file object ends with each pass of the loop, which closes the file and writes it
            // out before the tool runs.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Every third file is clean; one is not UTF-8, one is missing.
            file.write(i % 3 == 0 ? QByteArray("the cat sat\n") : QByteArray("the kat sat on a mat.\nDas Haus ist gros.\n").repeated(i));
            if (i == 4) {
                file.write("caf\xe9 kat\n");
            }
            files.append(path);
        }
        // Placed between file6 and file7, so that its message has to be put in order among the
        // results of readable files.
        files.insert(7, dir.filePath(QStringLiteral("missing.txt")));
        const OrthelCheckRun one = runTool(options + QStringList{QStringLiteral("-j"), QStringLiteral("1")} + files);
        const OrthelCheckRun four = runTool(options + QStringList{QStringLiteral("--jobs=4")} + files);
        QCOMPARE(one.exitCode, 2);
        // Guards against two reports that are equal only because both are nearly empty. The eight
        // files with errors hold 48 copies of the text, 1+2+4+5+7+8+10+11, each with "kat" in it.
        QVERIFY(one.out.size() > 30);
        // One message for the file that is not UTF-8 and one for the missing file. The missing one
        // makes the exit code 2.
        QCOMPARE(one.err.count('\n'), 2);
        QCOMPARE(four.out, one.out);
        QCOMPARE(four.err, one.err);
        QCOMPARE(four.exitCode, one.exitCode);
    }

    // Lists that share out unevenly among the workers: more workers than files, one file
    // far larger than the others at either end, more files than the workers' first runs,
    // files that cannot be read or are not UTF-8 between the others. The report is the
    // same as one at a time, the messages in the order of the files.
    void jobs_unevenListsSameReport_data()
    {
        QTest::addColumn<QList<int>>("files");
        QTest::addColumn<int>("jobs");
        QList<int> many;
        // Gives the sizes 0 to 4 in turn, fourteen times each. Size 0 makes an empty file, so
        // files without any result lie between the others.
        for (int i = 0; i < 70; ++i) {
            many.append(i % 5);
        }
        QTest::newRow("more jobs than files") << QList<int>{3, 0, 5} << 16;
        QTest::newRow("a large file first") << QList<int>{5000, 1, 2, 1, 2, 1, 2, 1, 2, 1} << 4;
        QTest::newRow("a large file last") << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 5000} << 3;
        QTest::newRow("more files than first runs") << many << 2;
        QTest::newRow("unreadable files") << QList<int>{2, Missing, 3, Directory, ReadError, NotUtf8, 1, Missing} << 3;
        // No file gives a report line here, so the messages and the exit code are all there is to
        // merge.
        QTest::newRow("only unreadable files") << QList<int>{Missing, Directory, ReadError} << 2;
    }

    void jobs_unevenListsSameReport()
    {
        QFETCH(QList<int>, files);
        QFETCH(int, jobs);
        QTemporaryDir dir;
        QStringList paths;
        for (const int lines : files) {
            // Numbered by position in the list, as an entry is added to paths in each pass. The
            // names stay distinct although entries of other kinds lie between.
            const QString path = dir.filePath(QStringLiteral("file%1.txt").arg(paths.size()));
            if (lines == ReadError) {
                // Opens, and fails on the first read.
                paths.append(QStringLiteral("/proc/self/mem"));
                continue;
            }
            // Added before anything is created: for Missing nothing follows, and the tool is given
            // a path that does not exist.
            paths.append(path);
            if (lines == Directory) {
                QVERIFY(QDir().mkdir(path));
            } else if (lines != Missing) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // The number counts copies of a text of two lines, so 3 gives six lines and 5000
                // gives ten thousand. Zero copies leave an empty file.
                file.write(lines == NotUtf8 ? QByteArray("the kat\ncaf\xe9 kat\n") : QByteArray("the kat sat on a mat.\nDas Haus ist gros.\n").repeated(lines));
            }
        }
        const QStringList english{QStringLiteral("-l"), QStringLiteral("en_US")};
        const OrthelCheckRun one = runTool(english + QStringList{QStringLiteral("-j1")} + paths);
        const OrthelCheckRun many = runTool(english + QStringList{QStringLiteral("-j%1").arg(jobs)} + paths);
        // The comparisons below would also pass if both runs had failed in the same way. No
        // process exits with a negative status, so this asks for a reference run that really ended
        // with one.
        QVERIFY(one.exitCode >= 0);
        QCOMPARE(many.out, one.out);
        QCOMPARE(many.err, one.err);
        QCOMPARE(many.exitCode, one.exitCode);
    }

    void invalidUtf8_reportedOnceAndChecked()
    {
        const QString path = fixture("invalid-utf8.txt");
        // The same path is given twice: inputs are not merged, so both the message and the three
        // report lines come twice. Invalid bytes are no error, and the exit code stays that of a
        // text with misspellings.
        const OrthelCheckRun run = runTool({QStringLiteral("-l"), QStringLiteral("en_US"), path, path});
        QCOMPARE(run.exitCode, 1);
        const QByteArray message = "orthel-check: " + name(path) + ": not valid UTF-8; checked with U+FFFD in place of the invalid bytes\n";
        QCOMPARE(run.err, message + message);
        // The invalid byte is one character; a carriage return ends no line.
        const QByteArray n = name(path);
        QCOMPARE(run.out, (QByteArrayList{n + ":1:1: caf", n + ":1:6: kat", n + ":2:1: teh", n + ":1:1: caf", n + ":1:6: kat", n + ":2:1: teh"}));
    }

    void list_dictionariesAndBackends()
    {
        const OrthelCheckRun run = runTool({QStringLiteral("--list")});
        QCOMPARE(run.exitCode, 0);
        // Two headings, two dictionaries and two backends. Checked first, as the lines are then
        // taken by index.
        QCOMPARE(run.out.size(), 6);
        QCOMPARE(run.out.at(0), QByteArray("Dictionaries:"));
        // Only the language code and the backend at the two ends of the line are fixed; the text
        // between them is left open.
        QVERIFY2(run.out.at(1).startsWith("  de_DE  ") && run.out.at(1).endsWith("  German"), run.out.at(1).constData());
        QVERIFY2(run.out.at(2).startsWith("  en_US  ") && run.out.at(2).endsWith("  English"), run.out.at(2).constData());
        QCOMPARE(run.out.at(3), QByteArray("Backends:"));
        // The dictionaries are expected in a fixed order, but the backends may come in either, so
        // they are sorted before comparing.
        QByteArrayList backends{run.out.at(4), run.out.at(5)};
        std::sort(backends.begin(), backends.end());
        QCOMPARE(backends, (QByteArrayList{"  English", "  German"}));
    }

    void backend_checksWithTheNamedBackend()
    {
        const OrthelCheckRun run
            = runTool({QStringLiteral("--backend"), QStringLiteral("English"), QStringLiteral("-l"), QStringLiteral("en_US")}, QByteArray("the kat\n"));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArrayList{"<stdin>:1:5: kat"});
    }

    // One line of output for each line of input, so the two can be matched by number: the empty
    // line gives an empty one. The carriage return at the end does not disturb the guess. Nothing
    // is checked for spelling, so the exit code is 0.
    void guess_oneLanguagePerLine()
    {
        const OrthelCheckRun run = runTool({QStringLiteral("--guess")}, QByteArray("Das Haus ist alt und gross.\n\nthe cat sat on a mat.\r\n"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, (QByteArrayList{"de_DE", "", "en_US"}));
    }

    // A line longer than a piece is cut at white space; its columns go on counting.
    void longLine_columnsAcrossPieces()
    {
        // 3 << 20 copies of two characters make 6291456, so "kat" starts in column 6291457 and
        // "teh" four columns later. The "kat" on the next line shows that line and column are
        // counted correctly again after the long line.
        const QByteArray line = QByteArray("a ").repeated(3 << 20) + "kat teh\n";
        const OrthelCheckRun run = runTool({QStringLiteral("-l"), QStringLiteral("en_US")}, line + "kat\n");
        QCOMPARE(run.out,
            (QByteArrayList{
                "<stdin>:1:" + QByteArray::number((6 << 20) + 1) + ": kat", "<stdin>:1:" + QByteArray::number((6 << 20) + 5) + ": teh", "<stdin>:2:1: kat"}));
    }

    // Fifty megabytes pass through in pieces: the lines stay right across them, and the
    // memory of the process stays far below the size of the input.
    void largeInput_boundedMemory()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray plain = "the cat sat on a mat, a cat sat on the mat.\n";
        const QByteArray wrong = "the cat sat on teh mat, a cat sat on the mat.\n";
        const QByteArray n = name(path);
        QByteArrayList expected;
        QByteArray block;
        qint64 line = 0;
        // The shift binds tighter than the comparison: the loop runs until the file has 50 times
        // 1048576 bytes. It adds blocks of 1000 sentences, so the test itself never holds the
        // whole text.
        while (file.size() < 50 << 20) {
            block.clear();
            for (int i = 0; i < 1000; ++i) {
                ++line;
                if (line % 7 == 0) {
                    block += '\n';
                    ++line;
                }
                // Misspellings are far apart, so they fall into different pieces of the input. A
                // multiple of 20011 that is also one of 7, such as 140077, has already become an
                // empty line and gets none; expected is filled only where the wrong sentence is
                // really written.
                if (line % 20011 == 0) {
                    block += wrong;
                    expected.append(n + ':' + QByteArray::number(line) + ":16: teh");
                } else {
                    block += plain;
                }
            }
            file.write(block);
        }
        file.close();

        const OrthelCheckRun run = runTool({QStringLiteral("-l"), QStringLiteral("en_US"), path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, expected);
        rusage usage{};
        // RUSAGE_CHILDREN gives the peak of the largest child waited for so far, not of the last
        // one. Runs of earlier tests count too, so the figure is an upper bound for this run, and
        // a high value may come from another test.
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
        // Linux gives ru_maxrss in kilobytes.
        const long peakMegabytes = usage.ru_maxrss / 1024;
        qInfo("peak memory of orthel-check on %lld MB: %ld MB", file.size() >> 20, peakMegabytes);
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer keeps freed memory in quarantine (256 MB) and adds its shadow,
        // so in a sanitized build the figure says nothing about the tool.
        QVERIFY2(peakMegabytes < 200, QByteArray::number(qlonglong(peakMegabytes)).constData());
#endif
    }

    // The main job as the sample shows it: Hunspell, English and German dictionaries.
    void hunspell_sample()
    {
        // The only test that relies on dictionaries installed on the system. Both are needed, as
        // the sample mixes the two languages; without them the test is skipped, not failed.
        if (!QFile::exists(QStringLiteral("/usr/share/hunspell/en_US.dic")) || !QFile::exists(QStringLiteral("/usr/share/hunspell/de_DE.dic"))) {
            QSKIP("needs the en_US and de_DE Hunspell dictionaries");
        }
        const QString sample = QStringLiteral(ORTHEL_SOURCE_DIR "/examples/sample.txt");
        // Uses the plugins of the build instead of the test plugins, so real dictionaries decide
        // which words are wrong.
        const OrthelCheckRun run
            = runTool({QStringLiteral("--language"), QStringLiteral("en_US"), QStringLiteral("--detect"), QStringLiteral("--json"), sample}, QByteArray(),
                QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR));
        QCOMPARE(run.exitCode, 1);
        QStringList found;
        for (const QByteArray &line : run.out) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            // Joins the word and the first two letters of its language, "Fehller" and "de_DE" to
            // "Fehller/de", so that one search checks both the misspelling and the language
            // detected for its sentence.
            found.append(object.value(QLatin1String("word")).toString() + QLatin1Char('/') + object.value(QLatin1String("language")).toString().left(2));
        }
        // Only these words are required. Further reports do not fail the test, since installed
        // dictionaries differ in the words they know. On a failure everything found is printed.
        for (const char *expected : {"mistaks/en", "recieve/en", "seperate/en", "definately/en", "Fehller/de", "corectly/en"}) {
            QVERIFY2(found.contains(QLatin1String(expected)), qPrintable(found.join(QLatin1Char(' '))));
        }
    }
};

// Sets up a QCoreApplication without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(OrthelCheckTest)

#include "tst_orthelcheck.moc"

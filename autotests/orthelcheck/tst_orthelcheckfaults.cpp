// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// orthel-check under what no ordinary run meets: input no text file should hold, text in
// UTF-16 or UTF-32, file names that are not UTF-8 or that hold line feeds and bidi
// controls, standard output that cannot be written and standard input that is closed.
// The tool never reports such a run as clean when it is not, and never lets the input
// fake a line of its report.

#include "orthelcheckrun.h"
#include "test-config.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace
{
const QStringList english{QStringLiteral("-l"), QStringLiteral("en_US")};

// Writes @p content to the file named by the bytes @p name in @p dir.
bool writeRawNamed(const QTemporaryDir &dir, const QByteArray &name, const QByteArray &content)
{
    const int fd = open(QByteArray(QFile::encodeName(dir.path()) + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written = write(fd, content.constData(), size_t(content.size())) == content.size();
    return close(fd) == 0 && written;
}
}

class OrthelCheckFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oddInput_data();
    void oddInput();
    void outputError_exitTwo_data();
    void outputError_exitTwo();
    void wideEncoding_decoded_data();
    void wideEncoding_decoded();
    void fileName_escaped_data();
    void fileName_escaped();
    void closedInput_saysSo();
    void longWord_reportedOnce();
    void guess_hugeLine();
    void oddDictionary_warnedOnlyWhenDetecting_data();
    void oddDictionary_warnedOnlyWhenDetecting();
};

// NUL and other control characters, UTF-8 that encodes lone surrogates, a word of 100,000
// letters and a single line of ten megabytes: the tool still finds the misspelling after
// them, at the right line and column.
void OrthelCheckFaultsTest::oddInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("lastLine");
    QTest::addColumn<bool>("invalid");

    QTest::newRow("NUL and control characters") << QByteArray("the\0cat\x01sat \x1b\x7f\x0b\x0c a kat\n", 23) << QByteArray("<stdin>:1:20: kat") << false;
    // U+D800 and U+DC00 written as UTF-8: not valid, each byte one U+FFFD.
    QTest::newRow("encoded lone surrogates") << QByteArray("\xed\xa0\x80 mat \xed\xb0\x80kat\n") << QByteArray("<stdin>:1:12: kat") << true;
    QTest::newRow("word of 100,000 letters") << QByteArray(100000, 'e') + " kat" << QByteArray("<stdin>:1:100002: kat") << false;
    QTest::newRow("ten megabyte line") << QByteArray(10 << 20, 'x') + " kat"
                                       << "<stdin>:1:" + QByteArray::number((10 << 20) + 2) + ": kat" << false;
}

void OrthelCheckFaultsTest::oddInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, lastLine);
    QFETCH(bool, invalid);

    const OrthelCheckRun run = runOrthelCheck(english, input);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(run.out.constLast(), lastLine);
    QCOMPARE(run.err.isEmpty(), !invalid);
}

// Every mode writes to standard output; when that fails, the run fails and says why.
void OrthelCheckFaultsTest::outputError_exitTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("output");
    QTest::addColumn<QByteArray>("reason");

    const QList<QPair<const char *, QStringList>> modes{
        {"check", english},
        {"check, two files at once",
            english
                + QStringList{QStringLiteral("-j2"), QStringLiteral(ORTHEL_TEST_DATA_DIR "/orthelcheck/misspelled.txt"),
                    QStringLiteral(ORTHEL_TEST_DATA_DIR "/orthelcheck/misspelled.txt")}},
        {"--list", {QStringLiteral("--list")}},
        {"--guess", {QStringLiteral("--guess")}},
        {"--help", {QStringLiteral("--help")}},
        {"--version", {QStringLiteral("--version")}},
    };
    const QList<std::tuple<const char *, OrthelCheckSetup::Output, QByteArray>> outputs{
        {"/dev/full", OrthelCheckSetup::Output::DevFull, "No space left on device"},
        {"closed", OrthelCheckSetup::Output::Closed, "Bad file descriptor"},
        {"broken pipe", OrthelCheckSetup::Output::BrokenPipe, "Broken pipe"},
    };
    for (const auto &[mode, arguments] : modes) {
        for (const auto &[name, output, reason] : outputs) {
            QTest::addRow("%s, %s", mode, name) << arguments << int(output) << reason;
        }
    }
}

void OrthelCheckFaultsTest::outputError_exitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, output);
    QFETCH(QByteArray, reason);

    OrthelCheckSetup setup;
    setup.output = OrthelCheckSetup::Output(output);
    const OrthelCheckRun run = runOrthelCheck(arguments, "the kat sat on a mat\n", setup);
    QCOMPARE(run.err, "orthel-check: standard output: " + reason + '\n');
    QCOMPARE(run.exitCode, 2);
}

// UTF-16 and UTF-32 are told by their byte order mark, or without one by the NUL bytes
// beside ASCII letters, and checked as the text they are.
void OrthelCheckFaultsTest::wideEncoding_decoded_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("error");

    const QString text = QStringLiteral("the cat\nthe kat \u00e9\n");
    const auto encoded = [&text](QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        return QByteArray(encoder(text));
    };
    QTest::newRow("UTF-16LE with a mark") << encoded(QStringConverter::Utf16LE, true) << QByteArray();
    QTest::newRow("UTF-16BE with a mark") << encoded(QStringConverter::Utf16BE, true) << QByteArray();
    QTest::newRow("UTF-32LE with a mark") << encoded(QStringConverter::Utf32LE, true) << QByteArray();
    QTest::newRow("UTF-32BE with a mark") << encoded(QStringConverter::Utf32BE, true) << QByteArray();
    QTest::newRow("UTF-16LE without a mark") << encoded(QStringConverter::Utf16LE, false) << QByteArray();
    QTest::newRow("UTF-16BE without a mark") << encoded(QStringConverter::Utf16BE, false) << QByteArray();
    QTest::newRow("UTF-32LE without a mark") << encoded(QStringConverter::Utf32LE, false) << QByteArray();
    QTest::newRow("UTF-16LE cut in a unit") << encoded(QStringConverter::Utf16LE, true) + 'x'
                                            << QByteArray("orthel-check: <stdin>: not valid UTF-16LE; checked with U+FFFD in place of the invalid bytes\n");
    QTest::newRow("UTF-16LE with a lone surrogate") << encoded(QStringConverter::Utf16LE, true)
            + QByteArray("\x00\xd8 \x00", 4) << QByteArray("orthel-check: <stdin>: not valid UTF-16LE; checked with U+FFFD in place of the invalid bytes\n");
}

void OrthelCheckFaultsTest::wideEncoding_decoded()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, error);

    const OrthelCheckRun run = runOrthelCheck(english, input);
    QCOMPARE(run.err, error);
    // The letter beyond ASCII, unknown to the test dictionary, is read as the letter it is.
    QCOMPARE(run.out, (QByteArrayList{"<stdin>:2:5: kat", "<stdin>:2:9: \xc3\xa9"}));
    QCOMPARE(run.exitCode, 1);
}

// A name is opened with the bytes given and printed with its odd characters escaped, so
// that a line feed or a bidi control in it cannot fake or hide a line of the report.
void OrthelCheckFaultsTest::fileName_escaped_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("not UTF-8") << QByteArray("caf\xe9.txt") << false << QByteArray("caf\\xe9.txt:1:5: kat");
    QTest::newRow("not UTF-8, JSON") << QByteArray("caf\xe9.txt") << true << QByteArray("{\"file\":\"caf\\udce9.txt\",\"line\":1,\"column\":5");
    QTest::newRow("line feed and a fake position") << QByteArray("a\n:9:9: b") << false << QByteArray("a\\n:9:9: b:1:5: kat");
    QTest::newRow("bidi override") << QByteArray("x\xe2\x80\xaetxt.exe") << false << QByteArray("x\\u{202e}txt.exe:1:5: kat");
    QTest::newRow("backslash") << QByteArray("a\\xe9") << false << QByteArray("a\\\\xe9:1:5: kat");
}

void OrthelCheckFaultsTest::fileName_escaped()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, json);
    QFETCH(QByteArray, line);

    QTemporaryDir dir;
    QVERIFY(writeRawNamed(dir, name, "the kat\n"));
    OrthelCheckSetup setup;
    setup.workingDirectory = dir.path();
    setup.rawArgument = name;
    const OrthelCheckRun run = runOrthelCheck(json ? english + QStringList{QStringLiteral("--json")} : english, QByteArray(), setup);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out.size(), 1);
    QVERIFY2(run.out.constFirst().startsWith(line), run.out.constFirst().constData());
    QCOMPARE(run.exitCode, 1);
}

void OrthelCheckFaultsTest::closedInput_saysSo()
{
    OrthelCheckSetup setup;
    setup.inputClosed = true;
    const OrthelCheckRun run = runOrthelCheck(english, QByteArray(), setup);
    QCOMPARE(run.err, QByteArray("orthel-check: <stdin>: standard input is closed\n"));
    QCOMPARE(run.exitCode, 2);
}

// Input is read in pieces of a megabyte; a word of ten is still one misspelling, whole.
void OrthelCheckFaultsTest::longWord_reportedOnce()
{
    const QByteArray word(10 << 20, 'x');
    const OrthelCheckRun run = runOrthelCheck(english, "the " + word + " kat\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out.size(), 2);
    QCOMPARE(run.out.at(0).size(), qsizetype(strlen("<stdin>:1:5: ")) + word.size());
    QVERIFY(run.out.at(0) == "<stdin>:1:5: " + word);
    QCOMPARE(run.out.at(1), "<stdin>:1:" + QByteArray::number(word.size() + 6) + ": kat");
}

// A line is judged by its start; the rest of a line of fifty megabytes is read in pieces
// (the memory this takes is measured by benchmarks/bench-checker.sh).
void OrthelCheckFaultsTest::guess_hugeLine()
{
    const OrthelCheckRun run
        = runOrthelCheck({QStringLiteral("--guess")}, QByteArray("the cat sat on a mat ").repeated((50 << 20) / 21) + "\nDas Haus ist alt und gross.\n");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, (QByteArrayList{"en_US", "de_DE"}));
}

// A dictionary whose language names no locale matters to language detection alone, and
// is reported once.
void OrthelCheckFaultsTest::oddDictionary_warnedOnlyWhenDetecting_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("warnings");

    QTest::newRow("one language") << english << 0 << 0;
    QTest::newRow("detection, two inputs") << english + QStringList{QStringLiteral("--detect"), QStringLiteral("-"), QStringLiteral("-")} << 0 << 1;
    // Every worker gives the warning; it is printed once, as by one process.
    QTest::newRow("detection, three files at once") << english + QStringList{QStringLiteral("--detect")} << 3 << 1;
}

void OrthelCheckFaultsTest::oddDictionary_warnedOnlyWhenDetecting()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, jobs);
    QFETCH(int, warnings);

    const QByteArray text("the cat sat on a mat. And the kat sat on the mat.\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    QByteArrayList expected{"<stdin>:1:31: kat"};
    if (jobs > 0) {
        arguments.append(QStringLiteral("-j%1").arg(jobs));
        expected.clear();
        for (int i = 0; i < jobs; ++i) {
            arguments.append(path);
            expected.append(QFile::encodeName(path) + ":1:31: kat");
        }
    }
    OrthelCheckSetup setup;
    setup.pluginPath = QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/orthelcheck-odd");
    const OrthelCheckRun run = runOrthelCheck(arguments, text, setup);
    QCOMPARE(run.err.count("Unable to handle language from dictionary"), warnings);
    QCOMPARE(run.out, expected);
}

QTEST_GUILESS_MAIN(OrthelCheckFaultsTest)

#include "tst_orthelcheckfaults.moc"

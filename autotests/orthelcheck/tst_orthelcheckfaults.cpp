// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// orthel-check on input no text file should hold: NUL and other control characters,
// UTF-8 that encodes lone surrogates, a word of 100,000 letters and a single line of ten
// megabytes. The tool finishes normally and still finds the misspelling after them, at
// the right line and column.

#include "test-config.h"

#include <QProcess>
#include <QTest>

class OrthelCheckFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oddInput_data();
    void oddInput();
};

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

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/orthelcheck"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORTHEL_BINARY_DIR "/bin/orthel-check"), {QStringLiteral("-l"), QStringLiteral("en_US")});
    QVERIFY(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArrayList lines = process.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.constLast(), lastLine);
    const QByteArray errors = process.readAllStandardError();
    QCOMPARE(errors.isEmpty(), !invalid);
}

QTEST_GUILESS_MAIN(OrthelCheckFaultsTest)

#include "tst_orthelcheckfaults.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "wordencoder.h"

#include <QTest>

// Each test builds its own WordEncoder from an encoding name and a length limit. encode() reports
// success by its return value and fills the given string, while decode() signals failure with a
// null QString.
class TestWordEncoder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void lengthLimitCountsEncodedBytes();
    void unknownEncodingIsInvalid();
    void undefinedBytesDoNotDecode();
};

void TestWordEncoder::roundTrip_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8 ascii") << QStringLiteral("UTF-8") << QStringLiteral("hello") << QByteArray("hello");
    // The literal is split before the "e" because a hex escape takes in every hex digit after it:
    // "\x9fe" would be read as one escape that is too large for a char. The lower-case "utf-8"
    // also shows that the case of the name does not matter.
    QTest::newRow("UTF-8 two-byte") << QStringLiteral("utf-8") << QStringLiteral("Größe")
                                    << QByteArray("Gr\xc3\xb6\xc3\x9f"
                                                  "e");
    QTest::newRow("UTF-8 three-byte") << QStringLiteral("UTF-8") << QStringLiteral("don’t") << QByteArray("don\xe2\x80\x99t");
    // The letter is U+1D538, held in a QString as the two units 0xD835 and 0xDD38; they must come
    // out as one four-byte sequence, not as two three-byte ones.
    QTest::newRow("UTF-8 surrogate pair") << QStringLiteral("UTF-8") << QStringLiteral("a𝔸b")
                                          << QByteArray("a\xf0\x9d\x94\xb8"
                                                        "b");
    QTest::newRow("ISO8859-1") << QStringLiteral("ISO8859-1") << QStringLiteral("café") << QByteArray("caf\xe9");
    // A null encoding name must give a valid encoder, with ï as the single byte 0xEF.
    QTest::newRow("empty means ISO8859-1") << QString() << QStringLiteral("naïve") << QByteArray("na\xefve");
    // Ł, ó and ź lie at 0xA3, 0xF3 and 0xBC in this character set. The literal is split before
    // "d", which is a hex digit too.
    QTest::newRow("ISO8859-2") << QStringLiteral("ISO8859-2") << QStringLiteral("Łódź")
                               << QByteArray("\xa3\xf3"
                                             "d\xbc");
    QTest::newRow("KOI8-R") << QStringLiteral("KOI8-R") << QStringLiteral("мир") << QByteArray("\xcd\xc9\xd2");
    QTest::newRow("microsoft-cp1251") << QStringLiteral("microsoft-cp1251") << QStringLiteral("мир") << QByteArray("\xec\xe8\xf0");
}

void TestWordEncoder::roundTrip()
{
    QFETCH(QString, encoding);
    QFETCH(QString, word);
    QFETCH(QByteArray, bytes);
    // The limit of 100 lies far above the longest word here, so length plays no part in these
    // rows.
    const Orthel::WordEncoder encoder(encoding, 100);
    QVERIFY(encoder.isValid());
    // Starts with content so that an encode() which appends instead of replacing fails the
    // comparison below.
    std::string out = "left over";
    QVERIFY(encoder.encode(word, out));
    QCOMPARE(QByteArray::fromStdString(out), bytes);
    QCOMPARE(encoder.decode(out), word);
}

void TestWordEncoder::refused_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("word");
    // Runs the same bad words through a multi-byte and a single-byte encoding, since the refusals
    // must not depend on which of them is in use.
    for (const QString &encoding : {QStringLiteral("UTF-8"), QStringLiteral("ISO8859-1")}) {
        const QByteArray prefix = encoding.toLatin1() + ' ';
        QTest::newRow(QByteArray(prefix + "empty").constData()) << encoding << QString();
        QTest::newRow(QByteArray(prefix + "NUL").constData()) << encoding << QString(QStringLiteral("ab") + QChar(0));
        QTest::newRow(QByteArray(prefix + "newline").constData()) << encoding << QStringLiteral("a\nb");
        // U+0085 can be represented in both encodings, so this row demands a refusal of the
        // control character itself, not of a failed conversion.
        QTest::newRow(QByteArray(prefix + "C1 control").constData()) << encoding << QString(QStringLiteral("a") + QChar(0x85));
        QTest::newRow(QByteArray(prefix + "DEL").constData()) << encoding << QString(QStringLiteral("a") + QChar(0x7f));
        // 0xD835 and, in the next row, 0xDD38 are the two halves of the pair that roundTrip()
        // accepts; each on its own is no character.
        QTest::newRow(QByteArray(prefix + "lone high surrogate").constData()) << encoding << QString(QStringLiteral("a") + QChar(0xd835));
        QTest::newRow(QByteArray(prefix + "lone low surrogate").constData()) << encoding << QString(QChar(0xdd38) + QStringLiteral("a"));
    }
    // ó exists in ISO8859-1 but Ł and ź do not; one character that cannot be represented refuses
    // the whole word instead of being replaced.
    QTest::newRow("ISO8859-1 lacks Ł") << QStringLiteral("ISO8859-1") << QStringLiteral("Łódź");
    QTest::newRow("ISO8859-1 lacks ’") << QStringLiteral("ISO8859-1") << QStringLiteral("don’t");
}

void TestWordEncoder::refused()
{
    QFETCH(QString, encoding);
    QFETCH(QString, word);
    const Orthel::WordEncoder encoder(encoding, 100);
    std::string out;
    QVERIFY(!encoder.encode(word, out));
}

void TestWordEncoder::lengthLimitCountsEncodedBytes()
{
    const Orthel::WordEncoder utf8(QStringLiteral("UTF-8"), 10);
    std::string out;
    // The limit itself is excluded: with 10, nine bytes pass and ten are refused.
    QVERIFY(utf8.encode(QString(9, QLatin1Char('a')), out));
    QVERIFY(!utf8.encode(QString(10, QLatin1Char('a')), out));
    // ö takes two bytes in UTF-8, so four of them make 8 bytes and pass, while five make 10 and
    // are refused, although both words are far shorter than ten characters.
    QVERIFY(utf8.encode(QString(4, QChar(0xf6)), out));
    QVERIFY(!utf8.encode(QString(5, QChar(0xf6)), out));
    const Orthel::WordEncoder latin1(QStringLiteral("ISO8859-1"), 10);
    // In ISO8859-1 the same ö is one byte, so nine pass here where five were too many in UTF-8.
    QVERIFY(latin1.encode(QString(9, QChar(0xf6)), out));
    QVERIFY(!latin1.encode(QString(10, QChar(0xf6)), out));
}

void TestWordEncoder::unknownEncodingIsInvalid()
{
    // Has to be announced before the constructor runs, which is where the warning is expected;
    // QTest also fails the test if the message never comes. The text holds the name in upper case
    // although it is passed in lower case.
    QTest::ignoreMessage(QtWarningMsg, "Unknown dictionary encoding \"NO-SUCH-CHARSET\"");
    const Orthel::WordEncoder encoder(QStringLiteral("no-such-charset"), 100);
    QVERIFY(!encoder.isValid());
    std::string out;
    // An invalid encoder stays usable as an object: it refuses each word and decodes to null
    // rather than falling back to another encoding.
    QVERIFY(!encoder.encode(QStringLiteral("word"), out));
    QVERIFY(encoder.decode("word").isNull());
}

void TestWordEncoder::undefinedBytesDoNotDecode()
{
    // 0xA5 is not defined in ISO8859-3.
    const Orthel::WordEncoder encoder(QStringLiteral("ISO8859-3"), 100);
    QVERIFY(encoder.isValid());
    // One undefined byte makes the whole result null; no replacement character is put in its
    // place. The literal is split because "b" would otherwise join the hex escape.
    QVERIFY(encoder
                .decode("a\xa5"
                        "b")
                .isNull());
    // The same encoder must still work after a failed decode, so no error state may carry over.
    QCOMPARE(encoder.decode("abc"), QStringLiteral("abc"));
}

QTEST_GUILESS_MAIN(TestWordEncoder)

#include "tst_wordencoder.moc"

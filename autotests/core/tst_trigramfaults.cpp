// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Model files that announce more than they hold, read through the loader's test hook,
// and models whose ranks lie far outside 0 to 299.

#include "trigrammodels_p.h"

#include <QDataStream>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using Orthel::TrigramModel;
using Orthel::TrigramModels;

namespace
{
// Gives the bytes QDataStream writes for one value: integers big-endian, a string as its length in
// bytes followed by UTF-16.
template <typename T> QByteArray bytesOf(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}
}

// Writes hand-made bytes to a temporary file and loads them through the path hook, or fills the
// model table directly. Path and table are shared by the whole program, so each test has to undo
// what it set.
class TrigramFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    // Runs after each row as well as each test, so no path reaches the next one.
    void cleanup()
    {
        Orthel::setTrigramModelFile(QString());
    }

    void hugeCountFileLeavesTableEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Even, and not the 0xFFFFFFFF by which QDataStream marks a null string, so it is read as
        // a real length.
        const quint32 huge = 0xFFFFFFF0;
        const QByteArray language = bytesOf(QStringLiteral("en_US"));
        const QByteArray entry = bytesOf(QStringLiteral("the")) + bytesOf<qint32>(0);
        QTest::newRow("languages") << bytesOf(huge) + language + bytesOf<quint32>(1) + entry;
        QTest::newRow("trigrams") << bytesOf<quint32>(1) + language + bytesOf(huge) + entry;
        // The size is given because the literal holds zero bytes; without it the array would end
        // at the first.
        QTest::newRow("name length") << bytesOf<quint32>(1) + bytesOf(huge) + QByteArray("\0e\0n", 4);
        QTest::newRow("trigram length") << bytesOf<quint32>(1) + language + bytesOf<quint32>(1) + bytesOf(huge) + QByteArray("\0t", 2);
    }

    void hugeCountFileLeavesTableEmpty()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(QStringLiteral("huge.map"));
        QFile file(path);
        // The rows share one file name, so a longer earlier row must not leave its tail behind.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        // Closing flushes the buffered bytes before the loader opens the file by name.
        file.close();

        Orthel::setTrigramModelFile(path);
        Orthel::loadTrigramModels({});
        QVERIFY(Orthel::trigramModels().isEmpty());
    }

    // 0 - INT_MIN overflowed: the distance turned negative and ranked the language first.
    void extremeRanksDoNotOverflow_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("distance");
        // The distance of INT_MIN from 0 is 2147483648, one more than an int holds; INT_MIN + 1 in
        // the next row gives exactly INT_MAX.
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max();
        QTest::newRow("nearly most negative") << std::numeric_limits<int>::min() + 1 << std::numeric_limits<int>::max();
        QTest::newRow("largest") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
        QTest::newRow("-2 is a rank, not absent") << -2 << 2;
    }

    void extremeRanksDoNotOverflow()
    {
        QFETCH(int, rank);
        QFETCH(int, distance);
        const TrigramModel model{{QStringLiteral("abc"), rank}};
        QCOMPARE(Orthel::trigramDistance({QStringLiteral("abc")}, model), distance);

        Orthel::trigramModels() = TrigramModels{{QStringLiteral("odd"), model}, {QStringLiteral("plain"), TrigramModel{{QStringLiteral("abc"), 5}}}};
        // The rival model costs 5, so the expected winner follows from comparing with 5. With
        // value(0) an empty result fails the comparison instead of reading past the end.
        QCOMPARE(Orthel::rankByTrigrams(QStringLiteral("abc"), {QStringLiteral("odd"), QStringLiteral("plain")}, 1, 0.1).value(0),
                 distance > 5 ? QStringLiteral("plain") : QStringLiteral("odd"));
        // cleanup() resets just the path, so the table is emptied here.
        Orthel::trigramModels().clear();
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TrigramFaultsTest)

#include "tst_trigramfaults.moc"

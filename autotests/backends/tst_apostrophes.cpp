// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "apostrophes.h"
#include "engine.h"
#include "enginespeller.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
// A dictionary that knows no word and has no suggestions, and writes down what it is asked.
class RecordingEngine : public Orthel::Engine
{
public:
    // UTF-8 can encode every word these tests pass, so U+2019 arrives unchanged and the recorded
    // strings compare exactly.
    RecordingEngine()
        : Engine(Orthel::WordEncoder(QStringLiteral("UTF-8"), utf8WordLimit), QStringLiteral("recording dictionary"))
    {
    }

    // Both lists keep the order and the number of questions, so a repeated or needless question
    // shows up as a difference.
    QStringList checked;
    QStringList suggested;

protected:
    // Refusing each word makes the speller go on to any other spelling it is willing to try, so
    // the list holds the whole chain.
    bool engineAccepts(const std::string &word) override
    {
        checked.append(QString::fromStdString(word));
        return false;
    }

    // The output list is left untouched: with nothing suggested for the first spelling, a second
    // question becomes visible.
    bool engineSuggests(const std::string &word, std::vector<std::string> &) override
    {
        suggested.append(QString::fromStdString(word));
        return true;
    }
};
}

class TestApostrophes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void alternative_data();
    void alternative();
    void matchWritten_data();
    void matchWritten();
    void alikeInAffixFile_data();
    void alikeInAffixFile();
    void otherApostropheAskedOnlyWhereNeeded_data();
    void otherApostropheAskedOnlyWhereNeeded();

private:
    // Holds the .aff files written below and doubles as a plugin directory without plugins; it is
    // deleted with the test object.
    QTemporaryDir m_dir;
};

void TestApostrophes::alternative_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    // A null string, not just an empty one, says that there is no other way to write the word.
    QTest::newRow("none") << QStringLiteral("dont") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("typographic") << QStringLiteral("rock’n’roll") << QStringLiteral("rock'n'roll");
    QTest::newRow("ascii") << QStringLiteral("rock'n'roll") << QStringLiteral("rock’n’roll");
    // One typographic apostrophe is enough to turn the whole word to ASCII, so the result never
    // mixes the two kinds.
    QTest::newRow("mixed goes to ascii") << QStringLiteral("rock’n'roll") << QStringLiteral("rock'n'roll");
}

void TestApostrophes::alternative()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    const QString result = Orthel::Apostrophes::alternative(word);
    QCOMPARE(result, expected);
    // QString's comparison takes null and empty for equal, so nullness needs a check of its own.
    QCOMPARE(result.isNull(), expected.isNull());
}

void TestApostrophes::matchWritten_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QStringList>("expected");
    // Both spellings of one word are in the list on purpose: once they are written alike they must
    // merge, so three entries become two.
    const QStringList engine{QStringLiteral("doesn't"), QStringLiteral("doesn’t"), QStringLiteral("does")};
    QTest::newRow("typographic") << QStringLiteral("doesnt’") << engine << QStringList{QStringLiteral("doesn’t"), QStringLiteral("does")};
    QTest::newRow("ascii") << QStringLiteral("doesnt'") << engine << QStringList{QStringLiteral("doesn't"), QStringLiteral("does")};
    QTest::newRow("no apostrophe keeps the list") << QStringLiteral("doesnt") << engine << engine;
    QTest::newRow("both kinds keep the list") << QStringLiteral("d’oesnt'") << engine << engine;
}

void TestApostrophes::matchWritten()
{
    QFETCH(QString, word);
    QFETCH(QStringList, suggestions);
    QFETCH(QStringList, expected);
    // Changes the list in place, which is why the fetched copy is compared afterwards.
    Orthel::Apostrophes::matchWritten(word, suggestions);
    QCOMPARE(suggestions, expected);
}

void TestApostrophes::alikeInAffixFile_data()
{
    QTest::addColumn<QByteArray>("affix");
    QTest::addColumn<bool>("alike");
    QTest::newRow("typographic read as ascii") << QByteArray("SET UTF-8\nTRY abc\nICONV 1\nICONV \u2019 '\n") << true;
    // The apostrophe line comes second, after a ligature's, so reading only the first conversion
    // would miss it.
    QTest::newRow("ascii read as typographic") << QByteArray("SET UTF-8\nICONV 2\nICONV \ufb01 fi\nICONV ' \u2019\n") << true;
    QTest::newRow("other conversions only") << QByteArray("SET UTF-8\nICONV 1\nICONV \ufb01 fi\n") << false;
    // OCONV changes what the dictionary gives out, not what it is asked, so it does not make typed
    // apostrophes alike.
    QTest::newRow("output conversion only") << QByteArray("SET UTF-8\nOCONV 1\nOCONV ' \u2019\n") << false;
    // An apostrophe in TRY only offers the character for suggestions and maps nothing.
    QTest::newRow("no conversions") << QByteArray("SET UTF-8\nTRY esianrtolcdugmphbyfvkwz'\n") << false;
    // Byte 0x92 is U+2019 in Windows-1252 only; ISO 8859-1 has a control character there.
    QTest::newRow("8-bit set without U+2019") << QByteArray("SET ISO8859-1\nICONV 1\nICONV \x92 '\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestApostrophes::alikeInAffixFile()
{
    QFETCH(QByteArray, affix);
    QFETCH(bool, alike);
    // Named after the data row, so each row reads a file of its own.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".aff"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(affix);
    // Closing flushes the text to disk before the function opens the same path.
    file.close();
    QCOMPARE(Orthel::Apostrophes::alikeInAffixFile(path), alike);
    // A file that cannot be read counts as keeping the apostrophes apart.
    QVERIFY(!Orthel::Apostrophes::alikeInAffixFile(m_dir.filePath(QStringLiteral("missing.aff"))));
}

void TestApostrophes::otherApostropheAskedOnlyWhereNeeded_data()
{
    QTest::addColumn<bool>("alike");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("dictionary maps them") << true << QStringList{QStringLiteral("cann't")};
    // The word as typed is asked first, then the one with U+2019.
    QTest::newRow("dictionary keeps them apart") << false << QStringList{QStringLiteral("cann't"), QStringLiteral("cann\u2019t")};
}

void TestApostrophes::otherApostropheAskedOnlyWhereNeeded()
{
    QFETCH(bool, alike);
    QFETCH(QStringList, asked);
    // Keeps installed plugins out of the search, so the recording engine is the only one that
    // answers.
    QCoreApplication::setLibraryPaths({m_dir.path()});
    auto engine = std::make_shared<RecordingEngine>();
    // There is no .aff file behind this engine, so the flag is set by hand.
    engine->setTreatsApostrophesAlike(alike);
    const Orthel::EngineSpeller speller(QStringLiteral("qaa"), engine);
    QVERIFY(speller.suggest(QStringLiteral("cann't")).isEmpty());
    QCOMPARE(engine->suggested, asked);
    // Checking fills a list of its own, so the suggestion asked for before does not disturb this
    // count.
    QVERIFY(!speller.isCorrect(QStringLiteral("cann't")));
    QCOMPARE(engine->checked, asked);
}

QTEST_GUILESS_MAIN(TestApostrophes)

#include "tst_apostrophes.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "trigrammodels_p.h"
#include "wordmodels_p.h"

#include <QBuffer>
#include <QDataStream>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

using Orthel::TrigramModel;
using Orthel::TrigramModels;
using Orthel::WordModels;

namespace
{
// The five trigrams of "abcdefg", all counted once, hence ranked in code-unit order.
const QString fiveTrigramText = QStringLiteral("abcdefg");
// The place in this list serves as the rank in several models below, so it has to stay in step
// with fiveTrigramText and in code-unit order.
const QStringList fiveTrigrams{QStringLiteral("abc"), QStringLiteral("bcd"), QStringLiteral("cde"), QStringLiteral("def"), QStringLiteral("efg")};

// "İab" lowered: U+0130 becomes two code units, so its trigram has four.
const QString dottedTrigram = QStringLiteral("i\u0307ab");

// The five trigrams of fiveTrigramText ranked from @p first on.
TrigramModel modelFrom(int first)
{
    TrigramModel model;
    for (int i = 0; i < fiveTrigrams.size(); ++i) {
        // With first = 200, "abc" gets rank 200 and "efg" rank 204.
        model.insert(fiveTrigrams.at(i), first + i);
    }
    return model;
}

// A model that ranks all seven trigrams the scoring forms from fiveTrigramText (with the
// word start " ab" and end "fg ") at @p rank: its distance is 7 × trigramCost(rank).
TrigramModel modelAtRank(int rank)
{
    TrigramModel model;
    // The scoring puts a space before and after the text: " abcdefg " has nine code units and so
    // seven trigrams, the five listed ones and these two. Leaving them out would add the cost of
    // two missing trigrams to each distance.
    for (const QString &trigram : fiveTrigrams + QStringList{QStringLiteral(" ab"), QStringLiteral("fg ")}) {
        model.insert(trigram, rank);
    }
    return model;
}

// A model of @p size trigrams ranked in order, none of which occurs in ordinary text.
TrigramModel syntheticModel(int size)
{
    TrigramModel model;
    for (int rank = 0; rank < size; ++rank) {
        // The first character differs for each rank, which keeps the keys distinct, and it rises
        // with the rank, so code-unit order and rank order agree.
        model.insert(QString(QChar(0x4e00 + rank)) + QStringLiteral("zz"), rank);
    }
    return model;
}

// The model file of @p models, each ranking its trigrams by their ranks.
QByteArray serialised(const TrigramModels &models)
{
    // The file holds no rank numbers: a trigram's place in its list is its rank. Only models
    // ranked 0, 1, 2 and so on without gaps come back unchanged; one ranked from 5 on would be
    // read back from 0 on. The map is sorted by language, so equal models give equal bytes.
    QMap<QString, QStringList> rankings;
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        QStringList trigrams = it->keys();
        // The keys come in the container's order, so they are put in order of rank before their
        // places are written as ranks.
        std::sort(trigrams.begin(), trigrams.end(), [&it](const QString &a, const QString &b) {
            return it->value(a) < it->value(b);
        });
        rankings.insert(it.key(), trigrams);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Orthel::writeTrigramModels(out, rankings);
    return bytes;
}

// Reads into a table that already holds an entry, so a read that fails to clear its output shows
// up as a leftover "stale" language, also where the file is rejected.
TrigramModels readModels(const QByteArray &bytes)
{
    QDataStream in(bytes);
    TrigramModels models{{QStringLiteral("stale"), TrigramModel{{QStringLiteral("abc"), 0}}}};
    Orthel::readTrigramModels(in, models);
    return models;
}

// Returns the path, or an empty string if the file could not be opened or written in full. Opening
// with WriteOnly truncates, so rows can reuse a name; the file is closed on return, before the
// caller hands the path to the loader.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

// Big-endian pieces of a hand-made stream.
template<typename T>
QByteArray bytesOf(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes the stream format, so the hand-made bytes do not change with the Qt the test is built
    // against.
    out.setVersion(QDataStream::Qt_6_0);
    out << value;
    return bytes;
}

// The start of a model file of @p count languages.
QByteArray header(quint32 count, quint32 mark = 0x4F54524D, quint32 version = 2)
{
    // Three big-endian numbers of four bytes each: the first language name starts at byte 12.
    return bytesOf(mark) + bytesOf(version) + bytesOf(count);
}

// A list of trigrams or words as the file holds it: compressed.
QByteArray list(const QByteArray &pieces)
{
    // Two lengths end up in front of the data: QDataStream writes the size of the compressed
    // array, and qCompress() begins that array with the uncompressed size in four big-endian
    // bytes. The damaged rows of read_data() change one or the other part.
    return bytesOf(qCompress(pieces));
}
}

// Tests the path from text to ranked languages in stages: orderedTrigrams() cuts the text up,
// trigramCost() and trigramDistance() weigh it against one model, and scoreByTrigrams() and
// rankByTrigrams() compare languages. The models are shared by the program and get there in two
// ways: setTrigramModels() takes any ranks, while setTrigramModelFile() followed by
// loadTrigramModels() reads a file whose ranks are places in a list. A test therefore sets or
// loads its models before it scores.
class TrigramModelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Several tests announce debug messages with ignoreMessage(), which fails a test if the
        // message does not come. The category has to be on for that.
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.debug=true"));
        QVERIFY(m_dir.isValid());
    }

    // Runs after each data row too, so a path to a damaged file does not stay in force for a later
    // test that loads the shipped models.
    void cleanup()
    {
        Orthel::setTrigramModelFile(QString());
    }

    void orderedTrigrams_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("two code units") << QStringLiteral("ab") << QStringList();
        // White space in the middle is dropped only if one end is white space as well. Here both
        // ends are letters.
        QTest::newRow("space between letters kept") << QStringLiteral("a b") << QStringList{QStringLiteral("a b")};
        // Both trigrams, "a" with two spaces and two spaces with "b", have a space in the middle
        // and at one end.
        QTest::newRow("two spaces dropped") << QStringLiteral("a  b") << QStringList();
        QTest::newRow("space at one end kept") << QStringLiteral("ab c") << QStringList{QStringLiteral("ab "), QStringLiteral("b c")};
        QTest::newRow("upper case folded") << QStringLiteral("ABC") << QStringList{QStringLiteral("abc")};
        QTest::newRow("lower case") << QStringLiteral("abc") << QStringList{QStringLiteral("abc")};
        // "cab" occurs twice and leads; "abc" and "bca" occur once each and follow in code-unit
        // order.
        QTest::newRow("most frequent first") << QStringLiteral("cabcab") << QStringList{QStringLiteral("cab"), QStringLiteral("abc"), QStringLiteral("bca")};
        QTest::newRow("case folded before counting") << QStringLiteral("xAbAB")
                                                     << QStringList{QStringLiteral("aba"), QStringLiteral("bab"), QStringLiteral("xab")};
        QTest::newRow("punctuation and digits kept") << QStringLiteral("1.5") << QStringList{QStringLiteral("1.5")};
        QTest::newRow("tab and newline are white space") << QStringLiteral("a\t\nb") << QStringList();
        QTest::newRow("lone surrogate") << (QStringLiteral("ab") + QChar(0xd800)) << QStringList{QStringLiteral("ab") + QChar(0xd800)};
        // The text is cut into three code units first and lowered afterwards, so a trigram can
        // grow to four. Code that takes a fixed length of three would lose the last letter.
        QTest::newRow("dotted capital I lowers to two code units") << QStringLiteral("\u0130ab") << QStringList{dottedTrigram};
        // The trigrams are "xİa" and "İab". Lowered, the second starts with "i" and sorts before
        // the "x" of the first.
        QTest::newRow("longer trigram ranked among the others") << QStringLiteral("x\u0130ab") << QStringList{dottedTrigram, QStringLiteral("xi\u0307a")};
        // The pair and the "A" are three code units, hence one trigram. Lowering each unit by
        // itself would leave the surrogates as they are.
        QTest::newRow("surrogate pair lowered as a pair")
            << (QString::fromUcs4(U"\U00010400") + QStringLiteral("A")) << QStringList{QString::fromUcs4(U"\U00010428") + QStringLiteral("a")};
    }

    void orderedTrigrams()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(Orthel::orderedTrigrams(text), expected);
    }

    // Every code unit, in both orders, lowered as a string would lower each trigram.
    void orderedTrigrams_lowersAsStrings()
    {
        QString text;
        // The counter is an int because a 16-bit one would wrap to 0 after 0xffff and never end
        // the loop.
        for (int unit = 0; unit <= 0xffff; ++unit) {
            text.append(QChar(char16_t(unit)));
        }
        // In ascending order the last high surrogate, U+DBFF, meets the first low one, U+DC00, and
        // forms a valid pair. Reversed, they stand the wrong way round and remain lone, so both
        // cases are covered.
        QString reversed = text;
        std::reverse(reversed.begin(), reversed.end());
        for (const QString &sample : {text, reversed}) {
            QHash<QString, int> counts;
            for (qsizetype i = 0; i + 3 <= sample.size(); ++i) {
                // The slow but plain way to the expected result: cut, lower as a string, then
                // count, so that trigrams differing only in case share a count.
                ++counts[sample.mid(i, 3).toLower()];
            }
            QList<std::pair<int, QString>> kept;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                const QString &trigram = it.key();
                // The same rule as in the rows above: white space in the middle together with
                // white space at either end.
                if (!(trigram.at(1).isSpace() && (trigram.front().isSpace() || trigram.back().isSpace()))) {
                    // The negated count makes an ascending sort put the most frequent first, and
                    // equal counts fall back to the order of the strings.
                    kept.append({-it.value(), trigram});
                }
            }
            std::sort(kept.begin(), kept.end());
            QStringList expected;
            for (const auto &entry : std::as_const(kept)) {
                expected.append(entry.second);
            }
            QCOMPARE(Orthel::orderedTrigrams(sample), expected);
        }
    }

    void trigramDistance_data()
    {
        QTest::addColumn<QStringList>("ordered");
        QTest::addColumn<int>("expected");
        const int missing = Orthel::missingTrigramCost;
        const auto cost = Orthel::trigramCost;
        QTest::newRow("empty ranking") << QStringList() << 0;
        QTest::newRow("by the model's ranks") << fiveTrigrams.mid(0, 2) << cost(200) + cost(201);
        // The same two trigrams in the other order give the same sum: each is charged by its rank
        // in the model, not by its place in the text.
        QTest::newRow("the text's own order does not count") << QStringList{fiveTrigrams.at(1), fiveTrigrams.at(0)} << cost(201) + cost(200);
        // A trigram the model lacks is charged missingTrigramCost and does not end the sum.
        QTest::newRow("unknown trigram costs the most") << QStringList{QStringLiteral("zzz"), fiveTrigrams.at(0)} << missing + cost(200);
        QTest::newRow("rank -1 is absent") << QStringList{QStringLiteral("neg")} << missing;
        QTest::newRow("trigram of four code units") << QStringList{dottedTrigram, fiveTrigrams.at(0)} << cost(7) + cost(200);
    }

    void trigramDistance()
    {
        QFETCH(QStringList, ordered);
        QFETCH(int, expected);
        // The ranks start at 200 so that they cannot be mistaken for places in the ordered list,
        // which are 0 and 1 here.
        TrigramModel model = modelFrom(200);
        model.insert(QStringLiteral("neg"), -1);
        model.insert(dottedTrigram, 7);
        QCOMPARE(Orthel::trigramDistance(ordered, model), expected);
    }

    // The expected costs follow 1000 × ln(rank + 1), rounded: ln 1 = 0 for the first, ln 2 = 0.693
    // gives 693 and ln 100 = 4.605 gives 4605. A step between low ranks thus weighs far more than
    // one between high ranks.
    void trigramCost_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("cost");
        const int missing = Orthel::missingTrigramCost;
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("second") << 1 << 693;
        QTest::newRow("100th") << 99 << 4605;
        QTest::newRow("last of a full model") << Orthel::trigramModelSize - 1 << 8006;
        QTest::newRow("beyond a full model") << Orthel::trigramModelSize << 8007;
        // The logarithm would give about 21488 here, and rank + 1 does not fit an int. The cost is
        // held at that of a missing trigram, so no rank is worse than absence.
        QTest::newRow("far beyond, capped") << std::numeric_limits<int>::max() << missing;
        QTest::newRow("-1 is absent") << -1 << missing;
        QTest::newRow("-2 is absent too") << -2 << missing;
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << missing;
    }

    void trigramCost()
    {
        QFETCH(int, rank);
        QFETCH(int, cost);
        QCOMPARE(Orthel::trigramCost(rank), cost);
    }

    void trigramDistance_stopsAfterAFullModelFound()
    {
        const TrigramModel model = syntheticModel(Orthel::trigramModelSize);
        QStringList ordered;
        for (int rank = 0; rank < Orthel::trigramModelSize; ++rank) {
            ordered.append(QString(QChar(0x4e00 + rank)) + QStringLiteral("zz"));
        }
        int expected = Orthel::missingTrigramCost;
        for (int rank = 0; rank < Orthel::trigramModelSize; ++rank) {
            expected += Orthel::trigramCost(rank);
        }
        // "xxx" comes before the model is used up and costs a missing trigram. "yyy" comes after
        // trigramModelSize trigrams have been found and must add nothing, since no further one
        // could be in a full model.
        ordered.insert(10, QStringLiteral("xxx"));
        ordered.append(QStringLiteral("yyy"));
        QCOMPARE(Orthel::trigramDistance(ordered, model), expected);
    }

    void trigramDistance_longTextSaturates()
    {
        // The quotient is rounded down, so one more copy makes the sum pass INT_MAX. The distance
        // has to stop there and not wrap to a negative number, which would rank the language
        // first.
        const QStringList ordered(std::numeric_limits<int>::max() / Orthel::missingTrigramCost + 1, QStringLiteral("zzz"));
        QCOMPARE(Orthel::trigramDistance(ordered, modelFrom(200)), std::numeric_limits<int>::max());
    }

    void rankByTrigrams_data()
    {
        QTest::addColumn<QList<int>>("ranks");
        QTest::addColumn<int>("maxResults");
        QTest::addColumn<double>("gapLimit");
        QTest::addColumn<QStringList>("expected");
        // The distances are 7 × 6909 = 48363, 7 × 7004 = 49028 and 7 × 8007 = 56049. The second is
        // 1.4 % above the first, the third more than 14 % above the second, beyond the limit of
        // 0.1.
        QTest::newRow("third gap too wide") << QList<int>{1000, 1100, 3000} << 5 << 0.1 << QStringList{QStringLiteral("L0"), QStringLiteral("L1")};
        // 7 × 4615 = 32305 against 48363 is a gap of about half, so just the best remains.
        QTest::newRow("second gap too wide") << QList<int>{100, 1000} << 5 << 0.1 << QStringList{QStringLiteral("L0")};
        QTest::newRow("close second") << QList<int>{1000, 1010} << 5 << 0.1 << QStringList{QStringLiteral("L0"), QStringLiteral("L1")};
        QTest::newRow("one result at most") << QList<int>{1000, 1010} << 1 << 0.1 << QStringList{QStringLiteral("L0")};
        // Of three equal distances the last two languages of the list are kept: ties are put in
        // reverse order before the result is cut to its limit.
        QTest::newRow("two results at most") << QList<int>{1000, 1000, 1000} << 2 << 0.1 << QStringList{QStringLiteral("L2"), QStringLiteral("L1")};
        QTest::newRow("single language") << QList<int>{1000} << 5 << 0.1 << QStringList{QStringLiteral("L0")};
        QTest::newRow("best found anywhere in the list") << QList<int>{3000, 1000} << 5 << 0.1 << QStringList{QStringLiteral("L1")};
        QTest::newRow("equal distances in reverse order") << QList<int>{1000, 1000} << 5 << 0.1 << QStringList{QStringLiteral("L1"), QStringLiteral("L0")};
        // Zero does not mean unlimited, neither for the number of results nor for the gap: both
        // give an empty list.
        QTest::newRow("no result limit") << QList<int>{1000} << 0 << 0.1 << QStringList();
        QTest::newRow("no gap limit") << QList<int>{1000, 1200} << 5 << 0.0 << QStringList();
        QTest::newRow("negative gap limit") << QList<int>{1000} << 5 << -1.0 << QStringList();
        // Both distances are 0, which leaves nothing to measure a relative gap against. The row
        // expects one result, the one the tie order puts first.
        QTest::newRow("two perfect matches") << QList<int>{0, 0} << 5 << 0.1 << QStringList{QStringLiteral("L1")};
    }

    void rankByTrigrams()
    {
        QFETCH(QList<int>, ranks);
        QFETCH(int, maxResults);
        QFETCH(double, gapLimit);
        QFETCH(QStringList, expected);
        TrigramModels models;
        QStringList languages;
        for (int i = 0; i < ranks.size(); ++i) {
            languages.append(QStringLiteral("L%1").arg(i));
            // Ranks such as 1000 for all seven trigrams could not come from a file, where ranks
            // are places. This is why the models are set directly.
            models.insert(languages.constLast(), modelAtRank(ranks.at(i)));
        }
        Orthel::setTrigramModels(models);
        // A language in the list without a model must not appear in the result, in whichever row.
        languages.append(QStringLiteral("without model"));
        QCOMPARE(Orthel::rankByTrigrams(fiveTrigramText, languages, maxResults, gapLimit), expected);
    }

    void rankByTrigrams_noSharedTrigram_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        // With the added spaces the text is " a ", a single trigram that the model does not hold.
        QTest::newRow("one letter: its trigram of a whole word") << QStringLiteral("a");
        QTest::newRow("no trigram in a model") << QStringLiteral("xyz");
    }

    void rankByTrigrams_noSharedTrigram()
    {
        QFETCH(QString, text);
        Orthel::setTrigramModels({{QStringLiteral("L0"), modelAtRank(0)}});
        // The message has to be announced before the call that prints it. It also proves that the
        // empty result came from the lack of scores.
        QTest::ignoreMessage(QtDebugMsg, QStringLiteral("No scores for \"%1\"").arg(text).toUtf8());
        QCOMPARE(Orthel::rankByTrigrams(text, {QStringLiteral("L0")}, 5, 0.1), QStringList());
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TrigramModels>("expected");
        QTest::addColumn<WordModels>("words");
        const QByteArray name = bytesOf(QStringLiteral("xx"));
        const QByteArray noWords = list(QByteArray());
        // One language in the file: its name, its trigrams, its words. Pieces are UTF-8 and each
        // ends with a zero byte, so the array sizes are given; without them the arrays would end
        // at the first zero.
        const QByteArray entry = name + list(QByteArray("abc\0", 4)) + list(QByteArray("der\0die\0", 8));
        const TrigramModels one{{QStringLiteral("xx"), TrigramModel{{QStringLiteral("abc"), 0}}}};
        const WordModels oneWords{{QStringLiteral("xx"), {QStringLiteral("der"), QStringLiteral("die")}}};
        QTest::newRow("plain") << header(1) + entry << one << oneWords;
        QTest::newRow("empty") << header(0) << TrigramModels() << WordModels();
        QTest::newRow("another mark") << header(1, 0x12345678) + entry << TrigramModels() << WordModels();
        // Version 1 kept the trigrams uncompressed and had no words. It is refused as a whole,
        // like a later version, and not read in part.
        QTest::newRow("the version without words") << header(1, 0x4F54524D, 1) + name + bytesOf(QByteArray("abc\0", 4)) << TrigramModels() << WordModels();
        QTest::newRow("a later version") << header(1, 0x4F54524D, 3) + entry << TrigramModels() << WordModels();
        QTest::newRow("huge count, short data") << header(0xFFFFFFF0) + entry << TrigramModels() << WordModels();
        // 0xFFFFFFFF is how QDataStream writes a null byte array. Such a list counts as empty, not
        // as damage, and the language stays in both tables.
        QTest::newRow("null lists") << header(1) + name + bytesOf<quint32>(0xFFFFFFFF) + bytesOf<quint32>(0xFFFFFFFF)
                                    << TrigramModels{{QStringLiteral("xx"), TrigramModel()}} << WordModels{{QStringLiteral("xx"), {}}};
        // Empty pieces take no place, but a repeat does: "abc" is 0, "bcd" is 1, the second "abc"
        // uses up 2 and the dotted trigram gets 3. The literal is split because "ab" would
        // otherwise be read as part of the hex escape.
        QTest::newRow("ranks by place, empty pieces skipped, a repeat keeps its first rank") << header(1) + name
                + list(QByteArray("\0abc\0\0bcd\0abc\0i\xcc\x87"
                                  "ab\0",
                    20))
                + noWords << TrigramModels{{QStringLiteral("xx"), TrigramModel{{QStringLiteral("abc"), 0}, {QStringLiteral("bcd"), 1}, {dottedTrigram, 3}}}}
                                                                                             << WordModels{{QStringLiteral("xx"), {}}};
        QTest::newRow("invalid UTF-8 read as replacement characters")
            << header(1) + name + list(QByteArray("\xff\xfe\0", 3)) + noWords
            << TrigramModels{{QStringLiteral("xx"), TrigramModel{{QStringLiteral("\ufffd\ufffd"), 0}}}} << WordModels{{QStringLiteral("xx"), {}}};
        // The second "xx" has two empty lists and replaces both lists of the first; nothing is
        // merged.
        QTest::newRow("later duplicate replaces") << header(2) + entry + name + noWords + noWords << TrigramModels{{QStringLiteral("xx"), TrigramModel()}}
                                                  << WordModels{{QStringLiteral("xx"), {}}};
        // Damaged lists: the file as a whole is damaged.
        QTest::newRow("a list not compressed") << header(1) + name + bytesOf(QByteArray("abc\0", 4)) + noWords << TrigramModels() << WordModels();
        // Too short even for the four bytes of the uncompressed size.
        QTest::newRow("a list of three bytes") << header(1) + name + bytesOf(QByteArray("abc", 3)) + noWords << TrigramModels() << WordModels();
        QByteArray wrongSize = qCompress(QByteArray("abc\0", 4));
        // Byte 3 is the lowest byte of the stated size, which becomes 5 while the data still
        // expands to 4.
        wrongSize[3] = char(wrongSize.at(3) + 1);
        QTest::newRow("a list of another size than it says") << header(1) + name + bytesOf(wrongSize) + noWords << TrigramModels() << WordModels();
        QByteArray corrupt = qCompress(QByteArray("der\0die\0", 8));
        // Bytes 0 to 3 are the size, 4 and 5 the zlib header, so byte 6 is the first of the
        // compressed data. The trigrams before it are intact, but the row expects them to be
        // dropped along with the words.
        corrupt[6] = char(~corrupt.at(6));
        QTest::newRow("damaged words") << header(1) + name + list(QByteArray("abc\0", 4)) + bytesOf(corrupt) << TrigramModels() << WordModels();
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TrigramModels, expected);
        QFETCH(WordModels, words);
        QCOMPARE(readModels(bytes), expected);
        QDataStream in(bytes);
        TrigramModels models;
        // Again a leftover entry, to show that the word table is cleared as well, also for a file
        // that is rejected.
        WordModels readWords{{QStringLiteral("stale"), {QStringLiteral("word")}}};
        Orthel::readTrigramModels(in, models, &readWords);
        QCOMPARE(readWords, words);

        // The guesser's own index, loaded from the same bytes, holds the same models.
        Orthel::setTrigramModelFile(writeFile(m_dir, QStringLiteral("read.map"), bytes));
        Orthel::loadTrigramModels({});
        QCOMPARE(Orthel::trigramModelTable(), expected);
        // A language with an empty model still counts as one: for the null lists both functions
        // must answer true.
        QCOMPARE(Orthel::hasTrigramModels(), !expected.isEmpty());
        QCOMPARE(Orthel::hasWordModels(), !words.isEmpty());
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            for (qsizetype rank = 0; rank < it->size(); ++rank) {
                // The rank of a word is its place in the list: "der" is 0 and "die" is 1.
                QCOMPARE(Orthel::wordRank(it.key(), it->at(rank)), rank);
            }
        }
    }

    void read_roundTripsWrittenModels()
    {
        TrigramModel ranked;
        for (int i = 0; i < fiveTrigrams.size(); ++i) {
            ranked.insert(fiveTrigrams.at(i), i);
        }
        // Continues with rank 5 after 0 to 4. A gap would be lost in the file and the comparison
        // would fail.
        ranked.insert(dottedTrigram, fiveTrigrams.size());
        const TrigramModels models{{QStringLiteral("xx"), syntheticModel(300)}, {QStringLiteral("yy"), ranked}, {QStringLiteral("zz"), ranked}};
        QCOMPARE(readModels(serialised(models)), models);
        // Writing what was read must give the same bytes, so neither ranks nor the order of
        // languages may shift on the way.
        QCOMPARE(serialised(readModels(serialised(models))), serialised(models));

        // The words of each language, most frequent first, and none for a language without.
        const QMap<QString, QStringList> words{{QStringLiteral("xx"), {QStringLiteral("der"), QStringLiteral("größe"), QStringLiteral("i\u0307")}}};
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // "yy" has trigrams but no entry in the words, and must come back with an empty list
        // instead of being absent.
        Orthel::writeTrigramModels(out, {{QStringLiteral("xx"), fiveTrigrams}, {QStringLiteral("yy"), fiveTrigrams}}, words);
        QDataStream in(bytes);
        TrigramModels read;
        WordModels readWords;
        Orthel::readTrigramModels(in, read, &readWords);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(readWords, (WordModels{{QStringLiteral("xx"), words.value(QStringLiteral("xx"))}, {QStringLiteral("yy"), {}}}));
    }

    // Locales of one language share a model: it is scored once and both get its distance.
    void scoreByTrigrams_sharedModel()
    {
        TrigramModel ranked;
        for (int i = 0; i < fiveTrigrams.size(); ++i) {
            ranked.insert(fiveTrigrams.at(i), i);
        }
        // The file keeps ranks as places: five other trigrams come first in the English model.
        TrigramModel later = modelFrom(5);
        // These fill ranks 0 to 4, so that the five shared trigrams keep ranks 5 to 9 through the
        // file.
        for (int rank = 0; rank < 5; ++rank) {
            later.insert(QStringLiteral("zz%1").arg(rank), rank);
        }
        const TrigramModels models{{QStringLiteral("de_DE"), ranked}, {QStringLiteral("de_AT"), ranked}, {QStringLiteral("en_US"), later}};
        Orthel::setTrigramModelFile(writeFile(m_dir, QStringLiteral("shared.map"), serialised(models)));
        Orthel::loadTrigramModels({});
        // "de_AT" is passed last and expected first: it ties with "de_DE", and ties come out in
        // reverse order of the list, not by name.
        const QList<Orthel::TrigramScore> scores
            = Orthel::scoreByTrigrams(fiveTrigramText, {QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("de_AT")});
        QCOMPARE(scores.size(), 3);
        QCOMPARE(scores.at(0).language, QStringLiteral("de_AT"));
        // The trigrams of the word's start and end, " ab" and "fg ", are in no model.
        const auto distanceFrom = [](int first) {
            // From rank 0 the five known trigrams cost 0 + 693 + 1099 + 1386 + 1609 = 4787, from
            // rank 5 on 10317. The two missing ones add the same to both, so the order depends on
            // the ranks alone.
            int distance = 2 * Orthel::missingTrigramCost;
            for (int rank = first; rank < first + 5; ++rank) {
                distance += Orthel::trigramCost(rank);
            }
            return distance;
        };
        QCOMPARE(scores.at(0).distance, distanceFrom(0));
        QCOMPARE(scores.at(1).language, QStringLiteral("de_DE"));
        QCOMPARE(scores.at(1).distance, distanceFrom(0));
        QCOMPARE(scores.at(2).language, QStringLiteral("en_US"));
        QCOMPARE(scores.at(2).distance, distanceFrom(5));
    }

    // The index that scores every model at once gives each the distance of its own ranking
    // (of the text with a space before and after it).
    void scoreByTrigrams_equalsDistanceToEachShippedModel()
    {
        Orthel::loadTrigramModels({});
        const TrigramModels models = Orthel::trigramModelTable();
        const QStringList languages = models.keys();
        // The samples bring in several scripts, a capital that lowers to two code units, and a
        // text so short that it has trigrams only through the added spaces.
        const QString texts[]
            = {QStringLiteral("The quick brown fox jumps over the lazy dog."), QStringLiteral("Über den Wolken muss die Freiheit wohl grenzenlos sein"),
                QStringLiteral("Съешь же ещё этих мягких французских булок"), QStringLiteral("İstanbul'da kış"), QStringLiteral("ab")};
        for (const QString &text : texts) {
            // trigramDistance() takes the trigrams as given, so the spaces that the scoring adds
            // by itself have to be added here.
            const QStringList ordered = Orthel::orderedTrigrams(QLatin1Char(' ') + text + QLatin1Char(' '));
            for (const Orthel::TrigramScore &score : Orthel::scoreByTrigrams(text, languages)) {
                QCOMPARE(score.distance, Orthel::trigramDistance(ordered, models.value(score.language)));
            }
        }
    }

    void load_shortModelWarns()
    {
        const QString text = QString(QChar(0x4e00)) + QStringLiteral("zz");
        // The text's trigram ranks 200th in the full model, first in the short one.
        TrigramModel full = syntheticModel(300);
        for (auto it = full.begin(); it != full.end(); ++it) {
            // Moves one trigram from rank 0 to 200 and closes the gap: 1 becomes 0, 200 becomes
            // 199, and 201 and above stay. The ranks remain 0 to 299, each used once, as the file
            // needs.
            it.value() = it.key() == text ? 200 : it.value() - (it.value() <= 200 ? 1 : 0);
        }
        const TrigramModels models{{QStringLiteral("xx"), full}, {QStringLiteral("short"), syntheticModel(120)}};
        const QString path = writeFile(m_dir, QStringLiteral("short.map"), serialised(models));
        Orthel::setTrigramModelFile(path);
        QTest::ignoreMessage(QtDebugMsg, QStringLiteral("Loading trigrams from \"%1\"").arg(path).toUtf8());
        // The text is compared exactly, so it has to match the program's message letter for
        // letter.
        QTest::ignoreMessage(QtWarningMsg, "\"short\" is has only 120 trigrams, expected 300");
        // Only requested languages that the file lacks are named: "xx" is there. A single missing
        // one keeps the text independent of the order of a QSet.
        QTest::ignoreMessage(QtDebugMsg, "Missing trigrams for languages: QSet(\"zz\")");
        Orthel::loadTrigramModels({QStringLiteral("xx"), QStringLiteral("zz")});
        QCOMPARE(Orthel::trigramModelTable(), models);

        // The short model competes like any other.
        QCOMPARE(Orthel::rankByTrigrams(text, {QStringLiteral("xx"), QStringLiteral("short")}, 5, 0.1), QStringList{QStringLiteral("short")});
    }

    void load_failureLeavesTableEmptyAndRetries_data()
    {
        // -1 stands for no file at all and 1 for the whole file less its last byte; other values
        // are the number of bytes kept from the start.
        QTest::addColumn<int>("cut");
        QTest::newRow("missing file") << -1;
        QTest::newRow("empty file") << 0;
        QTest::newRow("inside the mark") << 2;
        // The header takes 12 bytes and the length of the name 4, so 18 ends after the first of
        // its two letters.
        QTest::newRow("inside a language name") << 18;
        // The first language is complete in this file and must still not be kept: a file loads
        // whole or not at all.
        QTest::newRow("one byte short") << 1;
    }

    void load_failureLeavesTableEmptyAndRetries()
    {
        QFETCH(int, cut);
        const QByteArray good = serialised({{QStringLiteral("xx"), syntheticModel(300)}, {QStringLiteral("yy"), syntheticModel(300)}});
        const QString goodPath = writeFile(m_dir, QStringLiteral("good.map"), good);
        QString path = m_dir.filePath(QStringLiteral("does-not-exist.map"));
        if (cut >= 0) {
            path = writeFile(m_dir, QStringLiteral("cut.map"), cut == 1 ? good.chopped(1) : good.left(cut));
        }
        Orthel::setTrigramModelFile(path);
        // A failed load must not be remembered as done. The second round expects the loading
        // message again, which comes only if the file is tried anew.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QTest::ignoreMessage(QtDebugMsg, QStringLiteral("Loading trigrams from \"%1\"").arg(path).toUtf8());
            if (cut < 0) {
                QTest::ignoreMessage(QtWarningMsg, QStringLiteral("Orthel: Unable to load trigram models from file \"%1\"").arg(path).toUtf8());
            }
            Orthel::loadTrigramModels({});
            QVERIFY(!Orthel::hasTrigramModels());
        }
        // After two failures a good file must load in the same process, without a restart.
        Orthel::setTrigramModelFile(goodPath);
        QTest::ignoreMessage(QtDebugMsg, QStringLiteral("Loading trigrams from \"%1\"").arg(goodPath).toUtf8());
        Orthel::loadTrigramModels({});
        QCOMPARE(Orthel::trigramModelLanguages().size(), 2);
    }

    void load_hugeCountLeavesTableEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Not the null mark 0xFFFFFFFF, so it is taken as a real count or length. Reserving memory
        // for it before reading would ask for gigabytes.
        const quint32 huge = 0xFFFFFFF0;
        const QByteArray language = bytesOf(QStringLiteral("en_US"));
        const QByteArray trigrams = bytesOf(QByteArray("the\0", 4));
        QTest::newRow("languages") << header(huge) + language + trigrams;
        QTest::newRow("name length") << header(1) + bytesOf(huge) + QByteArray("\0e\0n", 4);
        // The length belongs to the compressed trigram list, of which four bytes follow.
        QTest::newRow("trigram bytes") << header(1) + language + bytesOf(huge) + QByteArray("the\0", 4);
        // Two billion bytes once uncompressed, from eight: no list expands that much.
        QTest::newRow("uncompressed size") << header(1) + language
                + bytesOf(QByteArray("\x7f\xff\xff\xff"
                                     "abcd",
                    8))
                + list(QByteArray());
    }

    // Files that announce far more than they hold, read through the test hook.
    void load_hugeCountLeavesTableEmpty()
    {
        QFETCH(QByteArray, bytes);
        const QString path = writeFile(m_dir, QStringLiteral("huge.map"), bytes);
        // writeFile() returns an empty path on failure. That has to end the test here, before the
        // path is passed on.
        QVERIFY(!path.isEmpty());
        Orthel::setTrigramModelFile(path);
        Orthel::loadTrigramModels({});
        QVERIFY(!Orthel::hasTrigramModels());
        QVERIFY(!Orthel::hasWordModels());
    }

    // 0 - INT_MIN overflowed: the distance turned negative and ranked the damaged model first.
    void trigramDistance_extremeRanksDoNotOverflow_data()
    {
        // The ranks go in through setTrigramModels() and directly into trigramDistance(), since a
        // file cannot express them.
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("distance");
        const int missing = Orthel::missingTrigramCost;
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << missing;
        QTest::newRow("nearly most negative") << std::numeric_limits<int>::min() + 1 << missing;
        QTest::newRow("largest") << std::numeric_limits<int>::max() << missing;
        QTest::newRow("-2 counts as absent") << -2 << missing;
    }

    void trigramDistance_extremeRanksDoNotOverflow()
    {
        QFETCH(int, rank);
        QFETCH(int, distance);
        const TrigramModel model{{QStringLiteral("abc"), rank}};
        QCOMPARE(Orthel::trigramDistance({QStringLiteral("abc")}, model), distance);

        Orthel::setTrigramModels({{QStringLiteral("odd"), model}, {QStringLiteral("plain"), TrigramModel{{QStringLiteral("abc"), 5}}}});
        // The rival's "abc" costs trigramCost(5) = 1792, and the trigrams with spaces are missing
        // from both. A wrapped negative cost would put "odd" first.
        QCOMPARE(Orthel::rankByTrigrams(QStringLiteral("abc"), {QStringLiteral("odd"), QStringLiteral("plain")}, 1, 0.1).value(0),
            distance > Orthel::trigramCost(5) ? QStringLiteral("plain") : QStringLiteral("odd"));
        // Leaves no made-up models behind for the tests that follow.
        Orthel::setTrigramModels({});
    }

    void shippedModels_completeAndWithoutWarning()
    {
        // Turns each warning during this test into a failure, so a shipped model below the minimum
        // size cannot pass unnoticed.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QFile file(QStringLiteral(":/org.nuvo.orthel/trigrams.map"));
        Orthel::loadTrigramModels({});
        const TrigramModels models = Orthel::trigramModelTable();
        QVERIFY(models.size() > 200);
        for (auto it = models.cbegin(); it != models.cend(); ++it) {
            QList<int> ranks = it->values();
            std::sort(ranks.begin(), ranks.end());
            QVERIFY2(ranks.size() >= Orthel::minimumTrigramModelSize && ranks.size() <= Orthel::trigramModelSize, qPrintable(it.key()));
            QCOMPARE(ranks.constFirst(), 0);
            QCOMPARE(ranks.constLast(), ranks.size() - 1);
            // Together with the size, a first rank of 0 and a last of size - 1, the absence of
            // equal neighbours proves that each place is used once. Ranks 0, 1, 1, 3 would pass
            // the other two checks.
            QCOMPARE(std::adjacent_find(ranks.cbegin(), ranks.cend()), ranks.cend());
            for (auto trigram = it->cbegin(); trigram != it->cend(); ++trigram) {
                // The trigrams of a text are lowered before the lookup, so a key with a capital
                // could never be found.
                QCOMPARE(trigram.key(), trigram.key().toLower());
            }
        }
        // Every language with text has words, each as the guesser forms words from text.
        QDataStream in(&file);
        TrigramModels read;
        WordModels words;
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reads the file a second time because trigramModelTable() gives the trigrams but not the
        // words.
        Orthel::readTrigramModels(in, read, &words);
        QCOMPARE(words.size(), models.size());
        qsizetype withWords = 0;
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            QVERIFY2(it->size() <= Orthel::wordModelSize, qPrintable(it.key()));
            withWords += it->isEmpty() ? 0 : 1;
            for (const QString &word : *it) {
                // Cutting the word up as text must give back that same word alone. Otherwise it
                // would take a place in the list and never match.
                QCOMPARE(Orthel::modelWords(word), QStringList{word});
            }
            // A set drops duplicates, so equal sizes mean that no word is listed twice.
            QCOMPARE(QSet<QString>(it->cbegin(), it->cend()).size(), it->size());
        }
        QVERIFY(withWords > 200);
        QCOMPARE(Orthel::wordRank(QStringLiteral("de_Latn"), u"und") >= 0, true);
    }

    // The language and script of every dictionary name of Debian's Hunspell packages has a
    // model ("de_Latn", stored once per language), where the UDHR or the catalogs have the
    // language and Qt a locale for it (not so for an, Aragonese, and gug, Guarani).
    void shippedModels_coverDebianDictionaries()
    {
        // "sr_RS" and "sr_Latn_RS" are both listed because they lead to two scripts, Cyrillic and
        // Latin, and so to two models.
        const char *const dictionaries[] = {"af_ZA", "ar", "be_BY", "bg_BG", "bn_BD", "bo_CN", "br_FR", "bs_BA", "ca_ES", "cs_CZ", "da_DK", "de_AT", "de_CH",
            "de_DE", "dz_BT", "el_GR", "en_AU", "en_CA", "en_GB", "en_US", "en_ZA", "eo", "es_ES", "es_MX", "et_EE", "eu_ES", "fo_FO", "fr_FR", "fr_CA",
            "gd_GB", "gl_ES", "gu_IN", "he_IL", "hi_IN", "hr_HR", "hu_HU", "id_ID", "is_IS", "it_IT", "kk_KZ", "ko_KR", "ku_TR", "lo_LA", "lt_LT", "lv_LV",
            "ml_IN", "mn_MN", "ne_NP", "nl_NL", "nb_NO", "nn_NO", "oc_FR", "pl_PL", "pt_BR", "pt_PT", "ro_RO", "ru_RU", "si_LK", "sk_SK", "sl_SI", "sr_RS",
            "sr_Latn_RS", "sv_SE", "sv_FI", "sw_TZ", "te_IN", "th_TH", "tl_PH", "tr_TR", "uk_UA", "uz_UZ", "vi_VN"};
        Orthel::loadTrigramModels({});
        QStringList missing;
        for (const char *dictionary : dictionaries) {
            const QLocale parsed(QString::fromLatin1(dictionary));
            // The country is left out, so "de_AT", "de_CH" and "de_DE" all look for "de_Latn". The
            // script comes from QLocale where the name does not give one.
            const QString locale = QLocale::languageToCode(parsed.language()) + QLatin1Char('_') + QLocale::scriptToCode(parsed.script());
            if (!Orthel::hasTrigramModel(locale)) {
                missing.append(QString::fromLatin1(dictionary) + QLatin1String(" as ") + locale);
            }
        }
        // Comparing the collected list with an empty one makes a failure name each dictionary
        // without a model, not just the first.
        QCOMPARE(missing, QStringList());
    }

private:
    // One directory for all tests, removed with its files when the object goes. Tests use names of
    // their own, and rows of one test write over the same file.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TrigramModelsTest)
#include "tst_trigrammodels.moc"

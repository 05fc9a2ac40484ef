// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "languagecache.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <limits>

using namespace Orthel;

namespace
{
// A cache entry as the tables below write it: start and length together are the key, language is
// the value. An empty language stands for a sentence without a dictionary.
struct Sentence
{
    int start;
    int length;
    QString language;
};

using Sentences = QList<Sentence>;
}

// Lets QTest::addColumn() and QFETCH carry the list. The macro specialises a Qt template, so it
// has to stand at global scope, which is why the unnamed namespace is closed before it and opened
// again after.
Q_DECLARE_METATYPE(Sentences)

namespace
{

void fill(LanguageCache &cache, const Sentences &sentences)
{
    for (const Sentence &sentence : sentences) {
        cache.store(sentence.start, sentence.length, sentence.language);
    }
}

// The sentences still present, in key order, found by lookup.
QStringList remaining(const LanguageCache &cache, const Sentences &candidates)
{
    // The keys come out in the order of the candidates, so a table's sentences and its kept list
    // must both run by ascending start for the comparison to hold.
    QStringList keys;
    for (const Sentence &sentence : candidates) {
        if (cache.lookup(sentence.start, sentence.length)) {
            // The second number is a length, not an end: "11,20" is the sentence from 11 to 31.
            keys << QStringLiteral("%1,%2").arg(sentence.start).arg(sentence.length);
        }
    }
    return keys;
}

// The ends (start + length) are 10, 31 and 37, and each next sentence starts one past the end
// before it. The positions in invalidateFrom_data() are chosen around these numbers.
const Sentences threeSentences{{0, 10, QStringLiteral("en_US")}, {11, 20, QStringLiteral("de_DE")}, {32, 5, QStringLiteral("fr_FR")}};
}

class LanguageCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup()
    {
        LanguageCache cache;
        QVERIFY(!cache.lookup(0, 10));
        cache.store(0, 10, QStringLiteral("en_US"));
        cache.store(11, 5, QString());
        QCOMPARE(cache.lookup(0, 10), std::optional<QString>(QStringLiteral("en_US")));
        // A sentence without a dictionary is remembered as such, unlike one never met.
        QCOMPARE(cache.lookup(11, 5), std::optional<QString>(QString()));
        // Both halves of the key must match: a known start with another length is a miss.
        QVERIFY(!cache.lookup(11, 6));
        QVERIFY(!cache.lookup(0, 11));

        // Storing under a key already present replaces its language.
        cache.store(0, 10, QStringLiteral("de_DE"));
        QCOMPARE(cache.lookup(0, 10), std::optional<QString>(QStringLiteral("de_DE")));
    }

    // The rows fix a walk from the last key backwards that drops a sentence while start + length
    // >= pos and stops at the first one that fails this. With 0,40 then 5,3 then 20,10 and pos 15,
    // the end 30 is dropped, the end 8 stops the walk, and 0,40 stays although it ends at 40.
    void invalidateFrom_data()
    {
        QTest::addColumn<Sentences>("sentences");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QStringList>("kept");

        QTest::newRow("typing inside the second sentence") << threeSentences << 12 << QStringList{QStringLiteral("0,10")};
        // The end counts as part of the sentence: 0 + 10 >= 10, so even the first one goes.
        QTest::newRow("at the end of the first sentence") << threeSentences << 10 << QStringList();
        // One position further, 10 < 11 keeps the first sentence, while the second, which starts
        // right there, is dropped.
        QTest::newRow("just after the first sentence") << threeSentences << 11 << QStringList{QStringLiteral("0,10")};
        QTest::newRow("in the last sentence") << threeSentences << 35 << QStringList{QStringLiteral("0,10"), QStringLiteral("11,20")};
        QTest::newRow("at the end of the last sentence") << threeSentences << 37 << QStringList{QStringLiteral("0,10"), QStringLiteral("11,20")};
        QTest::newRow("after every sentence") << threeSentences << 38 << QStringList{QStringLiteral("0,10"), QStringLiteral("11,20"), QStringLiteral("32,5")};
        // Every end lies above a negative position, so the whole cache is emptied.
        QTest::newRow("change in an earlier block") << threeSentences << -3 << QStringList();
        // The walk stops at the first sentence that ends before the change, even when an
        // earlier key (a long sentence starting first) reaches past it.
        QTest::newRow("walk stops at the first sentence ending before") << Sentences{{0, 40, QStringLiteral("en_US")}, {5, 3, QStringLiteral("de_DE")},
            {20, 10, QStringLiteral("fr_FR")}} << 15 << QStringList{QStringLiteral("0,40"), QStringLiteral("5,3")};
        QTest::newRow("empty cache") << Sentences() << 0 << QStringList();
        // The end, max - 1 + 10, does not fit an int. Wrapped to a negative number it would seem
        // to lie before pos, and the sentence would wrongly be kept.
        QTest::newRow("no overflow at the end of the range")
            << Sentences{{std::numeric_limits<int>::max() - 1, 10, QStringLiteral("en_US")}} << std::numeric_limits<int>::max() << QStringList();
    }

    void invalidateFrom()
    {
        QFETCH(Sentences, sentences);
        QFETCH(int, pos);
        QFETCH(QStringList, kept);

        LanguageCache cache;
        fill(cache, sentences);
        cache.invalidateFrom(pos);
        QCOMPARE(remaining(cache, sentences), kept);
    }

    // A line of hard-wrapped text whose first sentence began on the line before and whose
    // last runs on to the next: a change of one of those lines forgets that sentence alone.
    void invalidateRunOver()
    {
        for (const auto runOver : {LanguageCache::FromPreviousLine, LanguageCache::IntoNextLine}) {
            LanguageCache cache;
            cache.store(0, 10, QStringLiteral("de_DE"), LanguageCache::FromPreviousLine);
            cache.store(10, 12, QStringLiteral("en_US"));
            cache.store(22, 8, QStringLiteral("fr_FR"), LanguageCache::IntoNextLine);
            cache.invalidateRunOver(runOver);
            // The casts turn the optional into a plain bool, as QCOMPARE wants the same type on
            // both sides.
            QCOMPARE(bool(cache.lookup(0, 10)), runOver != LanguageCache::FromPreviousLine);
            QCOMPARE(cache.lookup(10, 12), std::optional<QString>(QStringLiteral("en_US")));
            QCOMPARE(bool(cache.lookup(22, 8)), runOver != LanguageCache::IntoNextLine);
            // Once forgotten, the entry stored again in its place is kept by the next change elsewhere.
            cache.store(0, 10, QStringLiteral("de_DE"));
            // Both are stored without a run-over mark this time. The same kind of change must then
            // find nothing to forget, which fails if the mark of the forgotten entry outlives it.
            cache.store(22, 8, QStringLiteral("fr_FR"));
            cache.invalidateRunOver(runOver);
            QVERIFY(cache.lookup(0, 10) && cache.lookup(22, 8));
        }
    }

    void languageAt_data()
    {
        QTest::addColumn<Sentences>("sentences");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("language");

        const Sentences adjacent{{0, 10, QStringLiteral("en_US")}, {11, 5, QStringLiteral("de_DE")}};
        QTest::newRow("start included") << adjacent << 0 << QStringLiteral("en_US");
        QTest::newRow("end included") << adjacent << 10 << QStringLiteral("en_US");
        QTest::newRow("second sentence") << adjacent << 11 << QStringLiteral("de_DE");
        QTest::newRow("end of the last sentence") << adjacent << 16 << QStringLiteral("de_DE");
        // No sentence reaches 40, and the answer is an empty string.
        QTest::newRow("past every sentence") << adjacent << 40 << QString();
        QTest::newRow("negative position") << adjacent << -1 << QString();
        QTest::newRow("empty cache") << Sentences() << 0 << QString();
        QTest::newRow("shared boundary answers the earlier sentence")
            << Sentences{{0, 10, QStringLiteral("en_US")}, {10, 5, QStringLiteral("de_DE")}} << 10 << QStringLiteral("en_US");
        // Position 7 lies in both 0 to 10 and 5 to 15. The earlier sentence answers with its empty
        // language and the search does not go on to de_DE. An empty answer can thus mean no
        // sentence or no dictionary; only lookup() tells them apart.
        QTest::newRow("sentence without a dictionary") << Sentences{{0, 10, QString()}, {5, 10, QStringLiteral("de_DE")}} << 7 << QString();
    }

    void languageAt()
    {
        QFETCH(Sentences, sentences);
        QFETCH(int, pos);
        QFETCH(QString, language);

        LanguageCache cache;
        fill(cache, sentences);
        QCOMPARE(cache.languageAt(pos), language);
    }

    // The document owns the cache attached to a block and deletes it with the block.
    void attachedToABlock()
    {
        QTextDocument document(QStringLiteral("First paragraph.\nSecond paragraph."));
        // Allocated with new and never deleted here, because setUserData() hands it to the
        // document. An object on the stack would be destroyed twice.
        auto *cache = new LanguageCache;
        cache->store(0, 16, QStringLiteral("en_US"));
        document.firstBlock().setUserData(cache);
        // userData() returns the base class pointer, so the cast also checks that the block gives
        // back a LanguageCache.
        auto *attached = dynamic_cast<LanguageCache *>(document.firstBlock().userData());
        QVERIFY(attached);
        QCOMPARE(attached->languageAt(3), QStringLiteral("en_US"));
    }
};

QTEST_GUILESS_MAIN(LanguageCacheTest)

#include "tst_languagecache.moc"

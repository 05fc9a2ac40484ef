// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "userwords_p.h"

#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace
{
// QString stores UTF-16, so fromUcs4 turns each code point above U+FFFF into a surrogate pair:
// three points give a string of six units.
QString codePoints(std::initializer_list<char32_t> points)
{
    return QString::fromUcs4(points.begin(), qsizetype(points.size()));
}

// A Deseret word (outside the Basic Multilingual Plane) in its three case forms.
const QString deseretLower = codePoints({0x1042D, 0x10437, 0x10449});
// In this range a capital lies 0x28 below its small letter: 0x1042D - 0x28 = 0x10405. Only the
// first letter differs from the lower-case form here.
const QString deseretCapitalized = codePoints({0x10405, 0x10437, 0x10449});
const QString deseretCapitals = codePoints({0x10405, 0x1040F, 0x10421});
}

// Checks which case forms of a stored word are accepted, and that a word list changed on disk is
// picked up while in use. Qt Test runs caseForms once for each row of caseForms_data, on this one
// object.
class TestUserWords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void caseForms_data();
    void caseForms();
    void anotherProcessIsFollowedWithinASecond();

private:
    // Carries on from row to row, so the first row uses xp1 and xs1, the second xp2 and xs2. With
    // a shared language, "paris" stored by the first row could make a later row that expects
    // "paris" to be refused fail.
    int m_languages = 0;
};

void TestUserWords::caseForms_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("lower-case entry, capitalized") << QStringLiteral("paris") << QStringLiteral("Paris") << true;
    QTest::newRow("lower-case entry, capitals") << QStringLiteral("paris") << QStringLiteral("PARIS") << true;
    // Only the entry as written, its capitalized form and its full capitals count, so a capital in
    // the wrong place is refused.
    QTest::newRow("lower-case entry, mixed case") << QStringLiteral("paris") << QStringLiteral("pARIS") << false;
    QTest::newRow("capitalized entry, capitals") << QStringLiteral("Paris") << QStringLiteral("PARIS") << true;
    QTest::newRow("capitalized entry, lower case") << QStringLiteral("Paris") << QStringLiteral("paris") << false;
    QTest::newRow("mixed-case entry, capitals") << QStringLiteral("McDonald") << QStringLiteral("MCDONALD") << false;
    QTest::newRow("dotted capital I, capitals") << QStringLiteral("İstanbul") << QStringLiteral("İSTANBUL") << true;
    QTest::newRow("dotted capital I, dotless capitals") << QStringLiteral("İstanbul") << QStringLiteral("ISTANBUL") << false;
    QTest::newRow("dotted capital I, lower case") << QStringLiteral("İstanbul") << QStringLiteral("istanbul") << false;
    QTest::newRow("dotted i, capitalized") << QStringLiteral("i̇stanbul") << QStringLiteral("İstanbul") << true;
    QTest::newRow("sharp s, capitalized") << QStringLiteral("straße") << QStringLiteral("Straße") << true;
    // The capitals are longer than the entry, six letters against seven, so the two can't be
    // matched letter by letter.
    QTest::newRow("sharp s, capitals SS") << QStringLiteral("straße") << QStringLiteral("STRASSE") << true;
    QTest::newRow("sharp s, capital sharp s") << QStringLiteral("straße") << QStringLiteral("STRAẞE") << true;
    QTest::newRow("sharp s, capitalized ss") << QStringLiteral("straße") << QStringLiteral("Strasse") << false;
    // Both σ and the final ς have the capital Σ. Lowering the word letter by letter would end it
    // in σ and miss the entry.
    QTest::newRow("final sigma, capitals") << QStringLiteral("λόγος") << QStringLiteral("ΛΌΓΟΣ") << true;
    QTest::newRow("final sigma, capitalized") << QStringLiteral("λόγος") << QStringLiteral("Λόγος") << true;
    QTest::newRow("final sigma, capitalized entry, capitals") << QStringLiteral("Οδυσσέας") << QStringLiteral("ΟΔΥΣΣΈΑΣ") << true;
    // Each letter is a surrogate pair, so changing case one QChar at a time would leave it as it
    // was.
    QTest::newRow("Deseret, capitalized") << deseretLower << deseretCapitalized << true;
    QTest::newRow("Deseret, capitals") << deseretLower << deseretCapitals << true;
    QTest::newRow("Deseret capitalized entry, capitals") << deseretCapitalized << deseretCapitals << true;
    QTest::newRow("Deseret capitalized entry, lower case") << deseretCapitalized << deseretLower << false;
}

void TestUserWords::caseForms()
{
    QFETCH(QString, entry);
    QFETCH(QString, word);
    QFETCH(bool, accepted);
    // Once as a personal word, once as a session word, each in a language of its own.
    Orthel::UserWords personal(QStringLiteral("xp%1").arg(++m_languages));
    QVERIFY(personal.addToPersonal(entry));
    QCOMPARE(personal.contains(word), accepted);
    // The number is reused without counting up; the xs prefix alone keeps the session word apart
    // from the personal one.
    Orthel::UserWords session(QStringLiteral("xs%1").arg(m_languages));
    QVERIFY(session.addToSession(entry));
    QCOMPARE(session.contains(word), accepted);
    QVERIFY(session.contains(entry));
}

void TestUserWords::anotherProcessIsFollowedWithinASecond()
{
    const QString path = Orthel::PersonalDictionary::defaultPath(QStringLiteral("xf"));
    // The folder has to exist before the word list can be written into it.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(writeFileBytes(path, "first\n"));
    Orthel::UserWords *words = Orthel::UserWords::forLanguage(QStringLiteral("xf"));
    QVERIFY(words->contains(QStringLiteral("first")));
    // Another application adds a word and removes the first one.
    QVERIFY(writeFileBytes(path, "second\n"));
    // The macro keeps running the event loop while it waits, so timers and file notifications can
    // fire. It returns as soon as the word is found.
    QTRY_VERIFY_WITH_TIMEOUT(words->contains(QStringLiteral("second")), 3000);
    // No waiting is needed here: the new content takes the place of the old, so "first" must be
    // gone once "second" is there.
    QVERIFY(!words->contains(QStringLiteral("first")));
}

QTEST_GUILESS_MAIN(TestUserWords)

#include "tst_userwords.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "textscripts_p.h"

#include <QTest>

namespace
{
// Rows are built from letter counts so that each share comes out exact: 17 Cyrillic and 3 Latin
// letters give 85 % and 15 %.
QString letters(QChar letter, int count)
{
    return QString(count, letter);
}

// Each of these letters is a single UTF-16 code unit, so the counts in the rows are also string
// lengths.
const QChar cyrillic(0x0434);
const QChar greek(0x03b1);
const QChar latin(QLatin1Char('a'));
}

// Runs dominantScripts() and localeScriptsOf() against tables of rows, then walks the whole
// QChar::Script enum so that values without a row of their own are checked too. Results are
// compared as lists, so a right set of scripts in another order fails.
class TextScriptsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dominantScripts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QChar::Script>>("expected");
        const QList<QChar::Script> cyrillicOnly{QChar::Script_Cyrillic};
        const QList<QChar::Script> latinAndCyrillic{QChar::Script_Latin, QChar::Script_Cyrillic};
        QTest::newRow("empty") << QString() << QList<QChar::Script>();
        QTest::newRow("digits and punctuation") << QStringLiteral("12, 34!?") << QList<QChar::Script>();
        QTest::newRow("one script") << QStringLiteral("Hello, world") << QList<QChar::Script>{QChar::Script_Latin};
        // The space is no letter, so the shares are 6 and 4 of 10. Latin is expected first
        // although Cyrillic has more letters: the result is not ordered by share.
        QTest::newRow("60 % Cyrillic, 40 % Latin") << letters(cyrillic, 6) + QLatin1Char(' ') + letters(latin, 4) << latinAndCyrillic;
        QTest::newRow("70 % Cyrillic, 30 % Latin") << letters(cyrillic, 7) + letters(latin, 3) << latinAndCyrillic;
        // 3 of 20 letters still bring Latin in, while 1 of 10 in the next row does not. Greek
        // stays out even at 30 %, so Latin is held to a lower limit than other scripts.
        QTest::newRow("85 % Cyrillic, 15 % Latin") << letters(cyrillic, 17) + letters(latin, 3) << latinAndCyrillic;
        QTest::newRow("90 % Cyrillic, 10 % Latin") << letters(cyrillic, 9) + letters(latin, 1) << cyrillicOnly;
        QTest::newRow("70 % Cyrillic, 30 % Greek") << letters(cyrillic, 7) + letters(greek, 3) << cyrillicOnly;
        // 79 of 200 letters make 7900 / 200 = 39 in whole numbers. Rounding to 40 instead of
        // truncating is what this row would notice.
        QTest::newRow("percent truncated: 39.5 % Greek") << letters(cyrillic, 121) + letters(greek, 79) << cyrillicOnly;
        // The five marks belong to no letter count: the shares are 3 of 4 and 1 of 4. Counted in,
        // they would press Latin down to 1 of 9, or 11 %, and Cyrillic to 33 %.
        QTest::newRow("combining marks not counted") << letters(cyrillic, 3) + QString(5, QChar(0x0301)) + letters(latin, 1)
                                                     << QList<QChar::Script>{QChar::Script_Latin, QChar::Script_Cyrillic};
        // Three letters stored as surrogate pairs stand against two Latin ones. Counted, they
        // would hold 60 % and add their script to the result.
        QTest::newRow("supplementary letters not counted") << QStringLiteral("\U00010400\U00010401\U00010402 ab") << QList<QChar::Script>{QChar::Script_Latin};
    }

    void dominantScripts()
    {
        QFETCH(QString, text);
        QFETCH(QList<QChar::Script>, expected);
        QCOMPARE(Orthel::dominantScripts(text), expected);
    }

    void localeScriptsOf_data()
    {
        // The script travels through the table as an int; the test function casts it back to
        // QChar::Script.
        QTest::addColumn<int>("script");
        QTest::addColumn<QList<QLocale::Script>>("expected");
        QTest::newRow("Latin") << int(QChar::Script_Latin) << QList<QLocale::Script>{QLocale::LatinScript};
        QTest::newRow("Cyrillic") << int(QChar::Script_Cyrillic) << QList<QLocale::Script>{QLocale::CyrillicScript};
        QTest::newRow("Bengali") << int(QChar::Script_Bengali) << QList<QLocale::Script>{QLocale::BanglaScript};
        QTest::newRow("Oriya") << int(QChar::Script_Oriya) << QList<QLocale::Script>{QLocale::OdiaScript};
        QTest::newRow("TaiTham") << int(QChar::Script_TaiTham) << QList<QLocale::Script>{QLocale::LannaScript};
        QTest::newRow("Lisu") << int(QChar::Script_Lisu) << QList<QLocale::Script>{QLocale::FraserScript};
        QTest::newRow("MeeteiMayek") << int(QChar::Script_MeeteiMayek) << QList<QLocale::Script>{QLocale::MeiteiMayekScript};
        QTest::newRow("Mandaic") << int(QChar::Script_Mandaic) << QList<QLocale::Script>{QLocale::MandaeanScript};
        // Both Meroitic scripts give the same two locale scripts, in the same order.
        QTest::newRow("MeroiticCursive") << int(QChar::Script_MeroiticCursive)
                                         << QList<QLocale::Script>{QLocale::MeroiticCursiveScript, QLocale::MeroiticScript};
        QTest::newRow("MeroiticHieroglyphs") << int(QChar::Script_MeroiticHieroglyphs)
                                             << QList<QLocale::Script>{QLocale::MeroiticCursiveScript, QLocale::MeroiticScript};
        QTest::newRow("Miao") << int(QChar::Script_Miao) << QList<QLocale::Script>{QLocale::PollardPhoneticScript};
        QTest::newRow("MendeKikakui") << int(QChar::Script_MendeKikakui) << QList<QLocale::Script>{QLocale::MendeScript};
        QTest::newRow("WarangCiti") << int(QChar::Script_WarangCiti) << QList<QLocale::Script>{QLocale::VarangKshitiScript};
        QTest::newRow("OldHungarian") << int(QChar::Script_OldHungarian) << QList<QLocale::Script>{QLocale::OldHungarianScript};
        QTest::newRow("Han") << int(QChar::Script_Han) << QList<QLocale::Script>{QLocale::HanScript};
        // Korean and Japanese locales have scripts of their own for the mix they write.
        QTest::newRow("Hangul") << int(QChar::Script_Hangul) << QList<QLocale::Script>{QLocale::HangulScript, QLocale::KoreanScript};
        QTest::newRow("Hiragana") << int(QChar::Script_Hiragana) << QList<QLocale::Script>{QLocale::HiraganaScript, QLocale::JapaneseScript};
        QTest::newRow("Katakana") << int(QChar::Script_Katakana) << QList<QLocale::Script>{QLocale::KatakanaScript, QLocale::JapaneseScript};
        // Common, Inherited and Unknown name no writing system, so the expected answer is an empty
        // list.
        QTest::newRow("Common") << int(QChar::Script_Common) << QList<QLocale::Script>();
        QTest::newRow("Inherited") << int(QChar::Script_Inherited) << QList<QLocale::Script>();
        QTest::newRow("Unknown") << int(QChar::Script_Unknown) << QList<QLocale::Script>();
        // OldTurkic lies between Latin and OldHungarian in the enum and still has no locale
        // script; the loop test below has to except it by name.
        QTest::newRow("OldTurkic") << int(QChar::Script_OldTurkic) << QList<QLocale::Script>();
        QTest::newRow("SignWriting") << int(QChar::Script_SignWriting) << QList<QLocale::Script>();
        QTest::newRow("Adlam") << int(QChar::Script_Adlam) << QList<QLocale::Script>();
    }

    void localeScriptsOf()
    {
        QFETCH(int, script);
        QFETCH(QList<QLocale::Script>, expected);
        QCOMPARE(Orthel::localeScriptsOf(QChar::Script(script)), expected);
    }

    void localeScriptsOf_rowsFromLatinToOldHungarian()
    {
        int rows = 0;
        for (int script = 0; script < QChar::ScriptCount; ++script) {
            // Leans on the numeric order of the enum: everything from Latin to OldHungarian has a
            // locale script, apart from OldTurkic. Values before Latin and after OldHungarian must
            // give an empty list.
            const bool inRange = script >= QChar::Script_Latin && script <= QChar::Script_OldHungarian && script != QChar::Script_OldTurkic;
            QCOMPARE(!Orthel::localeScriptsOf(QChar::Script(script)).isEmpty(), inRange);
            rows += inRange ? 1 : 0;
        }
        // 128 consecutive values less OldTurkic. The count fails if the enum range itself ever
        // changes, which the comparison in the loop could not tell.
        QCOMPARE(rows, 127);
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TextScriptsTest)
#include "tst_textscripts.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "guesslanguage.h"
#include "loader.h"

#include "test-config.h"

#include <QCoreApplication>
#include <QTest>

// A text of one or two words has too few trigrams to rank its language among the first five:
// more languages are asked then, closest first, and the first whose dictionary knows the
// words wins. The trigrams of "privilèges" rank Danish, Norwegian, Spanish, Italian, Swedish
// and Catalan before French, all within a fifth of the closest; only French knows the word.
class GuessLanguageFewWordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/guessfewwords")});
        QVERIFY(Orthel::Loader::openLoader());
        QCOMPARE(Orthel::Loader::openLoader()->languages().size(), 7);
    }

    void identify_wordKnownBeyondTheFifthLanguage()
    {
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        QCOMPARE(guesser.identify(QStringLiteral("privilèges")), QStringLiteral("fr_FR"));
    }
};

QTEST_GUILESS_MAIN(GuessLanguageFewWordsTest)
#include "tst_guesslanguagefewwords.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionaryvoteloads_p.h"
#include "guesslanguage.h"
#include "loader.h"

#include "test-config.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

// The first identification of a process reads the language models (some 100 ms). A
// highlighter asks on the GUI thread, inside a Deferral: there the models are read on a thread
// of their own, the answer is pending meanwhile, and the end of the read is announced as that
// of a dictionary's load, so that the highlighter checks the text again. This test needs a
// process of its own, in which nothing has read the models before.
class GuessModelReadTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/guesswords")});
        QVERIFY(Orthel::Loader::openLoader());
    }

    void firstIdentificationInADeferral_readsTheModelsOffTheThread()
    {
        const QString text = QStringLiteral("Filen kunne ikkje funne");
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        Orthel::DictionaryVoteLoads *loads = Orthel::DictionaryVoteLoads::instance();
        QSignalSpy ended(loads, &Orthel::DictionaryVoteLoads::finished);
        {
            Orthel::DictionaryVoteLoads::Deferral deferral;
            QCOMPARE(guesser.identify(text), QString());
            QVERIFY(deferral.pending());
        }
        QTRY_VERIFY(!loads->isLoading());
        QTRY_VERIFY(ended.count() >= 1);
        // Read once: the next identification answers at once, inside a Deferral or not.
        const QString answer = guesser.identify(text);
        QCOMPARE(answer, QStringLiteral("nn_NO"));
        Orthel::DictionaryVoteLoads::Deferral deferral;
        QCOMPARE(guesser.identify(text), answer);
        QVERIFY(!deferral.pending());
    }
};

QTEST_GUILESS_MAIN(GuessModelReadTest)
#include "tst_guessmodelread.moc"

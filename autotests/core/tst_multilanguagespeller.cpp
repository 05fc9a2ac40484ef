// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "multilanguagespeller.h"
#include "speller.h"

#include "test-config.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using Orthel::LabelledSuggestion;
using Orthel::MultiLanguageSpeller;

// Checks MultiLanguageSpeller against small test backends: which language accepts a word, how the
// primary language orders the others, and how suggestions are merged, both at once and through
// suggestLater(). The library path is set in initTestCase(), before any speller is made. The
// metatype declared here lets a list of labelled suggestions be a column of test data. The tests
// of suggestLater() run the event loop until the callback fills an optional, which keeps "not
// answered yet" apart from an empty answer.
Q_DECLARE_METATYPE(QList<LabelledSuggestion>)

// An English and a German backend; "Meeting" and "Handy" are known to both worlds in
// different ways, and each backend suggests for the same misspelling.
class TestMultiLanguageSpeller : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Only the test backends can be found from here on, so dictionaries installed on the
        // machine do not change the results.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/multilanguage")});
    }

    void acceptsWhatAnyLanguageAccepts_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("misspelled");
        QTest::addColumn<QString>("acceptedBy");

        const QStringList both{QStringLiteral("en_US"), QStringLiteral("de_DE")};
        QTest::newRow("first language") << both << QStringLiteral("meeting") << false << QStringLiteral("en_US");
        QTest::newRow("only the second language knows it") << both << QStringLiteral("treffen") << false << QStringLiteral("de_DE");
        // An empty acceptedBy stands for "no language accepts it".
        QTest::newRow("neither") << both << QStringLiteral("xyzzy") << true << QString();
        QTest::newRow("second language alone rejects English") << QStringList{QStringLiteral("de_DE")} << QStringLiteral("meeting") << true << QString();
        // A speller without any dictionary accepts words it cannot check. Were xx_XX kept in the
        // list, it would let "meeting" pass, although German rejects it.
        QTest::newRow("language without dictionary is dropped, not accepting")
            << QStringList{QStringLiteral("de_DE"), QStringLiteral("xx_XX")} << QStringLiteral("meeting") << true << QString();
    }

    void acceptsWhatAnyLanguageAccepts()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, word);
        QFETCH(bool, misspelled);
        QFETCH(QString, acceptedBy);

        const MultiLanguageSpeller speller(languages);
        // One usable dictionary is enough to be valid, so this also holds for the row with xx_XX.
        QVERIFY(speller.isValid());
        QCOMPARE(speller.isMisspelled(word), misspelled);
        QCOMPARE(speller.isCorrect(word), !misspelled);
        QCOMPARE(speller.acceptingLanguage(word), acceptedBy);
    }

    void primaryLanguageIsAskedFirstAndKeepsItsPlace()
    {
        MultiLanguageSpeller speller({QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("xx_XX")});
        QCOMPARE(speller.languages(), (QStringList{QStringLiteral("en_US"), QStringLiteral("de_DE")}));
        QCOMPARE(speller.primaryLanguage(), QStringLiteral("en_US"));

        // Moves the language to the front and keeps the rest: en_US, de_DE becomes de_DE, en_US.
        speller.setPrimaryLanguage(QStringLiteral("de_DE"));
        QCOMPARE(speller.languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US")}));
        // Both know "hand": the primary language is the one that answers.
        QCOMPARE(speller.acceptingLanguage(QStringLiteral("hand")), QStringLiteral("de_DE"));

        // A chosen primary language survives a new list that contains it, even in last place. The
        // next list lacks de_DE, so en_US takes over.
        speller.setLanguages({QStringLiteral("fr_FR"), QStringLiteral("en_US"), QStringLiteral("de_DE")});
        QCOMPARE(speller.primaryLanguage(), QStringLiteral("de_DE"));
        speller.setLanguages({QStringLiteral("en_US")});
        QCOMPARE(speller.primaryLanguage(), QStringLiteral("en_US"));

        // A variant of one of the languages stands for it.
        speller.setLanguages({QStringLiteral("en_US"), QStringLiteral("de_DE")});
        // "de_AT-neu" shares only its language, "de", with de_DE, and that is enough to put de_DE
        // first. In the same way "en_GB" brings en_US back to the front.
        speller.setPrimaryLanguage(QStringLiteral("de_AT-neu"));
        QCOMPARE(speller.primaryLanguage(), QStringLiteral("de_DE"));
        speller.setPrimaryLanguage(QStringLiteral("en_GB"));
        QCOMPARE(speller.primaryLanguage(), QStringLiteral("en_US"));
        // Takes German out of the list, so that the next call names a primary language that is not
        // in it.
        speller.setLanguages({QStringLiteral("en_US")});

        // The sentence's own language is checked even when it is not among the languages.
        speller.setPrimaryLanguage(QStringLiteral("de_DE"));
        QCOMPARE(speller.languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US")}));
        // English does not know "treffen", so accepting it shows that the German dictionary is in
        // use and not just listed.
        QVERIFY(speller.isCorrect(QStringLiteral("treffen")));
    }

    void suggestionsMergedInOrderAndLabelled_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<LabelledSuggestion>>("expected");

        const QString en = QStringLiteral("en_US");
        const QString de = QStringLiteral("de_DE");
        const LabelledSuggestion meetingEn{QStringLiteral("meeting"), en};
        const LabelledSuggestion meltingEn{QStringLiteral("melting"), en};
        const LabelledSuggestion meetingDe{QStringLiteral("meeting"), de};
        const LabelledSuggestion mietingDe{QStringLiteral("Mieting"), de};
        // English gives meeting and melting, German gives meeting and Mieting. The second
        // "meeting" is dropped, and the first keeps the label of the language asked first. A
        // maximum of -1 sets no limit.
        QTest::newRow("English first, the shared word once") << en << -1 << QList<LabelledSuggestion>{meetingEn, meltingEn, mietingDe};
        QTest::newRow("German first keeps the shared word") << de << -1 << QList<LabelledSuggestion>{meetingDe, mietingDe, meltingEn};
        // The two English words already fill the list, so "Mieting" is left out.
        QTest::newRow("at most two") << en << 2 << QList<LabelledSuggestion>{meetingEn, meltingEn};
        // Zero asks for an empty list, unlike -1.
        QTest::newRow("none") << en << 0 << QList<LabelledSuggestion>{};
    }

    void suggestionsMergedInOrderAndLabelled()
    {
        QFETCH(QString, primary);
        QFETCH(int, max);
        QFETCH(QList<LabelledSuggestion>, expected);

        MultiLanguageSpeller speller({QStringLiteral("en_US"), QStringLiteral("de_DE")});
        speller.setPrimaryLanguage(primary);
        QCOMPARE(speller.suggest(QStringLiteral("meetng"), max), expected);

        // Without waiting, the same list, also when the speller is gone before it comes.
        QObject context;
        std::optional<QList<LabelledSuggestion>> later;
        // The copy of the speller is destroyed at the end of this statement, before the event loop
        // runs again. The pending lookup therefore cannot depend on the object that started it.
        std::make_unique<MultiLanguageSpeller>(speller)->suggestLater(
            QStringLiteral("meetng"), max, &context, [&later](const QList<LabelledSuggestion> &suggestions) {
                // The callback may come only once; a second call would fail here.
                QVERIFY(!later);
                later = suggestions;
            });
        // The answer never comes from within suggestLater() itself, not even for a maximum of 0,
        // so a caller can finish its own work first.
        QVERIFY(!later);
        QTRY_VERIFY(later);
        QCOMPARE(*later, expected);
    }

    // The English engine takes 2 s over "treffn": the lookup does not wait for it, the
    // event loop goes on meanwhile, and the German suggestions come within the limit.
    void suggestLater_slowLanguageHoldsNeitherTheCallerNorTheOthers()
    {
        MultiLanguageSpeller speller({QStringLiteral("en_US"), QStringLiteral("de_DE")});
        QObject context;
        std::optional<QList<LabelledSuggestion>> later;
        // Starts as true, so the check below also fails if the timer never fires.
        bool answeredAtNextTurn = true;
        speller.suggestLater(QStringLiteral("treffn"), -1, &context, [&later](const QList<LabelledSuggestion> &suggestions) {
            later = suggestions;
        });
        // Fires on the next turn of the event loop. Finding no answer then shows that the loop
        // runs while the engines are still at work.
        QTimer::singleShot(0, [&later, &answeredAtNextTurn] {
            answeredAtNextTurn = bool(later);
        });
        QTRY_VERIFY_WITH_TIMEOUT(later, 5000);
        QVERIFY(!answeredAtNextTurn);
        QCOMPARE(*later, (QList<LabelledSuggestion>{{QStringLiteral("treffen"), QStringLiteral("de_DE")}}));
        // Asked of a separate Speller: that the word was too slow is remembered for the language,
        // not just within the object that ran the lookup.
        QVERIFY(Orthel::Speller(QStringLiteral("en_US")).isTooSlow(QStringLiteral("treffn")));

        // German first: its answer alone fills a list of one, whatever English says.
        speller.setPrimaryLanguage(QStringLiteral("de_DE"));
        // Without this the wait below would succeed at once on the previous answer.
        later.reset();
        speller.suggestLater(QStringLiteral("treffm"), 1, &context, [&later](const QList<LabelledSuggestion> &suggestions) {
            later = suggestions;
        });
        QTRY_VERIFY_WITH_TIMEOUT(later, 5000);
        QCOMPARE(*later, (QList<LabelledSuggestion>{{QStringLiteral("treffen"), QStringLiteral("de_DE")}}));
    }

    void suggestLater_nothingOnceTheContextIsGone()
    {
        const MultiLanguageSpeller speller({QStringLiteral("en_US"), QStringLiteral("de_DE")});
        bool called = false;
        // Held by pointer so that it can be destroyed while the lookup is pending. No event loop
        // has run by then, so no answer can have been delivered before the reset.
        auto context = std::make_unique<QObject>();
        speller.suggestLater(QStringLiteral("meetng"), -1, context.get(), [&called](const QList<LabelledSuggestion> &) {
            called = true;
        });
        context.reset();
        // Longer than the limit: the answers and the deadline have all passed by.
        QTest::qWait(500);
        QVERIFY(!called);
    }

    void additionsGoToThePrimaryLanguage()
    {
        MultiLanguageSpeller speller({QStringLiteral("en_US"), QStringLiteral("de_DE")});
        speller.setPrimaryLanguage(QStringLiteral("de_DE"));
        // Goes to German alone, as the primary language. An English speller made afterwards still
        // rejects the word, so the addition did not reach the other language.
        QVERIFY(speller.addToSession(QStringLiteral("Gemütlichkeitx")));
        QCOMPARE(speller.acceptingLanguage(QStringLiteral("Gemütlichkeitx")), QStringLiteral("de_DE"));
        QVERIFY(MultiLanguageSpeller({QStringLiteral("en_US")}).isMisspelled(QStringLiteral("Gemütlichkeitx")));
    }

    void withoutAnyDictionaryEveryWordIsCorrect()
    {
        // The only language is dropped, which leaves an empty list: no primary language, no
        // suggestions, and no word reported as wrong.
        MultiLanguageSpeller speller({QStringLiteral("xx_XX")});
        QVERIFY(!speller.isValid());
        QVERIFY(speller.primaryLanguage().isEmpty());
        QVERIFY(speller.isCorrect(QStringLiteral("xyzzy")));
        QVERIFY(speller.suggest(QStringLiteral("xyzzy")).isEmpty());
        std::optional<QList<LabelledSuggestion>> later;
        // The callback is still due when there is no engine to ask, so a caller waiting for it is
        // not left hanging. The optional tells this empty answer from none.
        speller.suggestLater(QStringLiteral("xyzzy"), -1, this, [&later](const QList<LabelledSuggestion> &suggestions) {
            later = suggestions;
        });
        QTRY_VERIFY(later);
        QVERIFY(later->isEmpty());
        // With no primary language there is nowhere to store the word, so the addition is refused.
        QVERIFY(!speller.addToPersonal(QStringLiteral("xyzzy")));
    }
};

// Creates the QCoreApplication whose event loop delivers the answers of suggestLater().
QTEST_GUILESS_MAIN(TestMultiLanguageSpeller)
#include "tst_multilanguagespeller.moc"

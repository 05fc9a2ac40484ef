// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "backgroundchecker.h"
#include "loader.h"
#include "settingsimpl.h"

#include "test-config.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace
{
// The settings object belongs to the loader and is shared by the checkers in this process, so a
// change made by one test lasts until init() sets it back.
Orthel::SettingsImpl *store()
{
    return Orthel::Loader::openLoader()->settings();
}

// Feeds its pieces one per fetchMoreText(), then null strings, and counts the hooks.
class FeedingChecker : public Orthel::BackgroundChecker
{
public:
    explicit FeedingChecker(const QStringList &pieces)
        : m_pieces(pieces)
    {
    }

    // Counts calls rather than pieces: the call that returns null and ends the check is included,
    // so a complete run over n pieces gives n + 1.
    int fetches = 0;
    int finishedFeeds = 0;

protected:
    QString fetchMoreText() override
    {
        ++fetches;
        // Once the pieces are used up, each further call returns a null string, which is the sign
        // for the checker that no text is left.
        return m_pieces.isEmpty() ? QString() : m_pieces.takeFirst();
    }

    void finishedCurrentFeed() override
    {
        ++finishedFeeds;
    }

private:
    QStringList m_pieces;
};

// The words @p checker reports in @p text, checked to the end; a check that never ends
// reports "(not done)" last, so that no expected list matches it.
QStringList misspellingsOf(Orthel::BackgroundChecker &checker, const QString &text)
{
    QStringList reported;
    // The checker stops at each misspelling, so the handler must ask it to go on or done would
    // never come. The connection is kept because the lambda refers to the local list: it has to be
    // cut before this function returns, as the caller's checker lives on.
    const QMetaObject::Connection collecting = QObject::connect(&checker, &Orthel::BackgroundChecker::misspelling, &checker, [&](const QString &word) {
        reported.append(word);
        checker.continueChecking();
    });
    QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
    checker.setText(text);
    // Runs the event loop until done arrives or the spy's default timeout passes; the return value
    // is what tells the two apart.
    const bool finished = done.wait();
    QObject::disconnect(collecting);
    if (!finished) {
        reported.append(QStringLiteral("(not done)"));
    }
    return reported;
}

// The text with the word of @p length at @p pos wrapped in bold, as the context marks it up.
QString markedUp(const QString &text, int pos, int length)
{
    // Replaces in a copy, so text.mid() still reads the untouched word. For "a kat", 2 and 3 the
    // result is "a <b>kat</b>", seven characters longer than before.
    return QString(text).replace(pos, length, QStringLiteral("<b>") + text.mid(pos, length) + QStringLiteral("</b>"));
}
}

// The checker works in steps run by the event loop, so the tests create their spies, start a check
// and then wait for a signal. After a misspelling the checker rests until continueChecking(), and
// that pause is where the tests look at offsets, replace words or read the context.
class BackgroundCheckerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Must come before the first openLoader(), so that the loader looks for its plugins in the
        // directory made for this test.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/backgroundchecker")});
        QVERIFY(Orthel::Loader::openLoader());
        // The exact list guards the tests below: another dictionary found on the machine could
        // change what detection chooses and which words are accepted.
        QCOMPARE(Orthel::Loader::openLoader()->languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US")}));
        // Checkers built without a speller take this language, which is why most tests can expect
        // English answers without naming it.
        store()->setDefaultLanguage(QStringLiteral("en_US"));
    }

    // QTest calls this before every test function and again for each data row, so settings changed
    // by one row do not reach the next. The default language is not reset here; it stays as
    // initTestCase() set it.
    void init()
    {
        store()->setAutodetectLanguage(false);
        store()->setCheckUppercase(true);
        store()->setCheckAllLanguages(false);
        store()->setPreferredLanguages({});
    }

    void setText_empty_doneAfterOneTurn()
    {
        Orthel::BackgroundChecker checker;
        QSignalSpy misspellings(&checker, &Orthel::BackgroundChecker::misspelling);
        QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
        checker.setText(QString());
        // Even with nothing to check, done must not be sent from inside setText(); a caller can
        // therefore connect to the signal after setting the text.
        QCOMPARE(done.count(), 0);
        QVERIFY(done.wait());
        QCOMPARE(misspellings.count(), 0);
    }

    void setText_noMisspelling_doneWithoutMisspelling()
    {
        Orthel::BackgroundChecker checker;
        QSignalSpy misspellings(&checker, &Orthel::BackgroundChecker::misspelling);
        QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
        // Covers two sentence ends and a line feed, so passing from one sentence to the next must
        // not itself report anything or send done early.
        checker.setText(QStringLiteral("the cat sat on a mat. A cat sat.\nthe mat"));
        QVERIFY(done.wait());
        QCOMPARE(done.count(), 1);
        QCOMPARE(misspellings.count(), 0);
    }

    void misspelling_twoInOneSentence_offsetsInWholeText()
    {
        Orthel::BackgroundChecker checker;
        QSignalSpy misspellings(&checker, &Orthel::BackgroundChecker::misspelling);
        QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
        const QString text = QStringLiteral("the cat sat. the kat sat on teh mat.");
        checker.setText(text);
        QVERIFY(misspellings.wait());
        // The offset counts from the start of the whole text: the first sentence and its space
        // take 13 characters and "the " four more, which gives 17. Within its own sentence the
        // word would be at 4.
        QCOMPARE(misspellings.constLast(), (QVariantList{QStringLiteral("kat"), 17}));
        // Nothing more happens until the caller goes on.
        QTest::qWait(20);
        QCOMPARE(misspellings.count(), 1);
        QCOMPARE(done.count(), 0);

        // Resumes after the reported word, so "kat" is not reported a second time although it was
        // left unchanged.
        checker.continueChecking();
        QVERIFY(misspellings.wait());
        QCOMPARE(misspellings.constLast(), (QVariantList{QStringLiteral("teh"), int(text.indexOf(QLatin1String("teh")))}));
        checker.continueChecking();
        QVERIFY(done.wait());
        QCOMPARE(misspellings.count(), 2);
    }

    void replace_shiftsLaterOffsets_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("longer") << QStringLiteral("kitten");
        QTest::newRow("shorter") << QStringLiteral("k");
        QTest::newRow("same length") << QStringLiteral("cat");
        // An empty replacement deletes the word and leaves the spaces on both sides, so the
        // changed text has two spaces in a row.
        QTest::newRow("empty") << QString();
    }

    void replace_shiftsLaterOffsets()
    {
        QFETCH(QString, replacement);
        Orthel::BackgroundChecker checker;
        QSignalSpy misspellings(&checker, &Orthel::BackgroundChecker::misspelling);
        QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
        checker.setText(QStringLiteral("the kat sat on teh mat. A kat sat."));
        QVERIFY(misspellings.wait());
        QCOMPARE(misspellings.constLast(), (QVariantList{QStringLiteral("kat"), 4}));

        // Called while the checker rests on this very word, before it goes on, so the position it
        // resumes from has to move with the change in length.
        checker.replace(4, QStringLiteral("kat"), replacement);
        const QString changed = QStringLiteral("the ") + replacement + QStringLiteral(" sat on teh mat. A kat sat.");
        QCOMPARE(checker.text(), changed);
        checker.continueChecking();
        QVERIFY(misspellings.wait());
        // "teh" stood at 15 in the first text. It is now expected at 18 after "kitten", 13 after
        // "k", 15 after "cat" and 12 after the empty replacement.
        QCOMPARE(misspellings.constLast(), (QVariantList{QStringLiteral("teh"), int(changed.indexOf(QLatin1String("teh")))}));
        // The next sentence moved with the change as well.
        checker.continueChecking();
        QVERIFY(misspellings.wait());
        // None of the replacements contains "kat", so lastIndexOf() finds the one in the second
        // sentence: 26 at first, 29 after "kitten".
        QCOMPARE(misspellings.constLast(), (QVariantList{QStringLiteral("kat"), int(changed.lastIndexOf(QLatin1String("kat")))}));
        checker.continueChecking();
        QVERIFY(done.wait());
        QCOMPARE(checker.text(), changed);
    }

    void continueChecking_afterDone_endsFeedAgain()
    {
        FeedingChecker checker({QStringLiteral("the kat.")});
        QSignalSpy misspellings(&checker, &Orthel::BackgroundChecker::misspelling);
        QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
        checker.start();
        QVERIFY(misspellings.wait());
        checker.continueChecking();
        QVERIFY(done.wait());
        QCOMPARE(checker.finishedFeeds, 1);
        // One fetch brought the sentence and the second returned null, which led to done; only the
        // feed that held text counts as finished.
        QCOMPARE(checker.fetches, 2);

        // Going on after done is allowed: the checker closes its feed once more, asks for text,
        // gets null and sends done again. Hence one more fetch, one more finished feed and no new
        // misspelling.
        checker.continueChecking();
        QVERIFY(done.wait());
        QCOMPARE(done.count(), 2);
        QCOMPARE(misspellings.count(), 1);
        QCOMPARE(checker.finishedFeeds, 2);
        QCOMPARE(checker.fetches, 3);
    }

    void fetchMoreText_emptyFeedGoesOn_nullFeedEnds()
    {
        FeedingChecker checker({QStringLiteral("a kat"), QLatin1String(""), QStringLiteral("teh cat")});
        QSignalSpy misspellings(&checker, &Orthel::BackgroundChecker::misspelling);
        QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
        // The slot takes no arguments, so Qt drops the word and the offset and the check runs
        // through without stopping.
        connect(&checker, &Orthel::BackgroundChecker::misspelling, &checker, &Orthel::BackgroundChecker::continueChecking);
        checker.start();
        QVERIFY(done.wait());
        QCOMPARE(done.count(), 1);
        // Offsets count in each feed's own text.
        QCOMPARE(misspellings.count(), 2);
        QCOMPARE(misspellings.at(0), (QVariantList{QStringLiteral("kat"), 2}));
        QCOMPARE(misspellings.at(1), (QVariantList{QStringLiteral("teh"), 0}));
        // Three pieces and the closing null make four fetches, while finishedCurrentFeed() runs
        // once for each piece and not for the null.
        QCOMPARE(checker.fetches, 4);
        QCOMPARE(checker.finishedFeeds, 3);
        // The null that ends the check does not replace the text, so the last piece can still be
        // read after done.
        QCOMPARE(checker.text(), QStringLiteral("teh cat"));
    }

    void checkNext_uppercaseWordsFollowTheConfiguration_data()
    {
        QTest::addColumn<bool>("checkUppercase");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("checked") << true << QStringList{QStringLiteral("NASA"), QStringLiteral("kat")};
        QTest::newRow("skipped") << false << QStringList{QStringLiteral("kat")};
    }

    void checkNext_uppercaseWordsFollowTheConfiguration()
    {
        QFETCH(bool, checkUppercase);
        QFETCH(QStringList, expected);
        // Set before the checker is built, so the test does not depend on a running checker
        // noticing a changed setting.
        store()->setCheckUppercase(checkUppercase);
        Orthel::BackgroundChecker checker;
        // "3rd" and the mail address are missing from both expected lists: they are passed over
        // whatever the setting for upper-case words says.
        QCOMPARE(misspellingsOf(checker, QStringLiteral("the NASA cat. 3rd kat a@mat.org")), expected);
    }

    // Each sentence is checked in its own language; a language switched to by hand holds
    // only up to the next sentence.
    void checkNext_detection_switchesPerSentence()
    {
        store()->setAutodetectLanguage(true);
        Orthel::BackgroundChecker checker;
        QStringList reported;
        connect(&checker, &Orthel::BackgroundChecker::misspelling, &checker, [&](const QString &word) {
            // The language is read inside the handler because the checker's speller changes from
            // sentence to sentence; after done it would show only the last one.
            reported.append(word + QLatin1Char('/') + checker.speller().language());
            checker.continueChecking();
        });
        QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
        // The language goes from English to German and back, so the third sentence shows that a
        // switch does not stick.
        checker.setText(QStringLiteral("the kat sat on the mat. Das Haus ist gros und alt. And the cat sat on the mat with teh hat."));
        QVERIFY(done.wait());
        QCOMPARE(reported, (QStringList{QStringLiteral("kat/en_US"), QStringLiteral("gros/de_DE"), QStringLiteral("teh/en_US")}));

        reported.clear();
        // With detection off for this checker, changeLanguage() holds beyond the sentence end.
        // "Das Haus" passes, and the English words after it are still measured against German, so
        // both are reported as de_DE.
        checker.setAutoDetectLanguageDisabled(true);
        QVERIFY(checker.autoDetectLanguageDisabled());
        checker.changeLanguage(QStringLiteral("de_DE"));
        checker.setText(QStringLiteral("Das Haus. the cat."));
        QVERIFY(done.wait());
        QCOMPARE(reported, (QStringList{QStringLiteral("the/de_DE"), QStringLiteral("cat/de_DE")}));
    }

    // With all of the user's languages on, a word only German knows passes in an English
    // sentence; suggestions come from the sentence's language first, labelled.
    void checkNext_allLanguages_acceptsWhatAnyLanguageAccepts_data()
    {
        QTest::addColumn<bool>("checkAll");
        QTest::addColumn<bool>("detect");
        QTest::addColumn<QStringList>("expected");
        // "Haus" is the only word whose result depends on the setting; "kat" and "Hause" are
        // unknown in both languages and must be reported in every row.
        QTest::newRow("off") << false << false << QStringList{QStringLiteral("Haus"), QStringLiteral("kat"), QStringLiteral("Hause")};
        QTest::newRow("on") << true << false << QStringList{QStringLiteral("kat"), QStringLiteral("Hause")};
        QTest::newRow("on, with detection") << true << true << QStringList{QStringLiteral("kat"), QStringLiteral("Hause")};
    }

    void checkNext_allLanguages_acceptsWhatAnyLanguageAccepts()
    {
        QFETCH(bool, checkAll);
        QFETCH(bool, detect);
        QFETCH(QStringList, expected);
        store()->setCheckAllLanguages(checkAll);
        store()->setAutodetectLanguage(detect);
        // Only German is named here; English takes part as the language being checked, not as a
        // preferred one.
        store()->setPreferredLanguages({QStringLiteral("de_DE")});
        Orthel::BackgroundChecker checker;
        QCOMPARE(misspellingsOf(checker, QStringLiteral("the cat sat on the mat with a Haus. the kat sat on the Hause.")), expected);
        // A single word asked for directly must follow the same rule as the running check, so
        // "Haus" passes exactly when all languages are on.
        QCOMPARE(checker.checkWord(QStringLiteral("Haus")), checkAll);

        const QList<Orthel::LabelledSuggestion> labelled = checker.labelledSuggestions(QStringLiteral("Hause"));
        if (checkAll) {
            // English offers nothing for "Hause", so the only entry carries the German label, and
            // suggest() returns the same word without it.
            QCOMPARE(labelled, (QList<Orthel::LabelledSuggestion>{{QStringLiteral("Haus"), QStringLiteral("de_DE")}}));
            QCOMPARE(checker.suggest(QStringLiteral("Hause")), QStringList{QStringLiteral("Haus")});
        } else {
            // With the setting off only English is asked, and it has no suggestion, so the list is
            // empty rather than filled from German.
            QVERIFY(labelled.isEmpty());
        }
    }

    void constructor_withSpeller_checksItsLanguage()
    {
        // The speller handed in takes precedence over the default en_US, which the refused "cat"
        // below confirms.
        Orthel::BackgroundChecker checker(Orthel::Speller(QStringLiteral("de_DE")));
        QCOMPARE(checker.speller().language(), QStringLiteral("de_DE"));
        QVERIFY(checker.checkWord(QStringLiteral("Haus")));
        QVERIFY(!checker.checkWord(QStringLiteral("cat")));
        QCOMPARE(checker.suggest(QStringLiteral("Hause")), QStringList{QStringLiteral("Haus")});
        // "Katze" is accepted from here on through the session list of this checker's speller,
        // without a call to addWordToPersonal().
        QVERIFY(checker.addWordToSession(QStringLiteral("Katze")));
        QVERIFY(checker.checkWord(QStringLiteral("Katze")));
        // A null word is refused by the return value.
        QVERIFY(!checker.addWordToPersonal(QString()));

        // Replaces the German speller in a living checker; "cat", refused above, must now pass.
        checker.setSpeller(Orthel::Speller(QStringLiteral("en_US")));
        QVERIFY(checker.checkWord(QStringLiteral("cat")));
    }

    void currentContext_window_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("expected");
        const QString filler = QStringLiteral("a ").repeated(100);
        // The rest of the filler is taken from index 1 so that it starts with a space and keeps
        // "kat" a word of its own. The text is 10 + 3 + 187 = 200 characters, much longer than the
        // window.
        const QString near = filler.left(10) + QStringLiteral("kat") + filler.mid(1, 187);
        // The 60 characters include the marked word with its tags, so the window ends before the
        // text does. As the word is less than 20 characters in, it starts at 0 and has no dots in
        // front.
        QTest::newRow("near the start: from the start") << near << 10 << markedUp(near, 10, 3).left(60) + QStringLiteral("...");
        const QString far = filler.left(100) + QStringLiteral("kat") + filler.mid(1, 97);
        // The word is at 100, so the window starts at 80: 20 characters before it, 10 for
        // "<b>kat</b>" and 30 after it, with dots on both sides.
        QTest::newRow("further in: from 20 before the word") << far << 100 << QStringLiteral("...") + markedUp(far, 100, 3).mid(80, 60) + QStringLiteral("...");
        const QString lines = QStringLiteral("a\na kat\na\n");
        // The whole text fits into the window, yet the dots still follow it; the space in front of
        // them is the final line feed.
        QTest::newRow("line feeds become spaces") << lines << 4 << QStringLiteral("a a <b>kat</b> a ...");
    }

    void currentContext_window()
    {
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(QString, expected);
        Orthel::BackgroundChecker checker;
        // Before any text is set there is no current word, and the context must be empty instead
        // of a pair of bare tags.
        QCOMPARE(checker.currentContext(), QString());
        QSignalSpy misspellings(&checker, &Orthel::BackgroundChecker::misspelling);
        checker.setText(text);
        QVERIFY(misspellings.wait());
        QCOMPARE(misspellings.constLast().at(1).toInt(), pos);
        // Read while the checker rests on the misspelling, since the context is built around the
        // word reported last.
        QCOMPARE(checker.currentContext(), expected);
    }

    // The context is rich text: characters of the document that are markup must arrive as
    // text, and the window is still measured on the document's own characters.
    void currentContext_markupInText_escaped()
    {
        // Each repeated piece is 16 characters long, so "kat" is at 48 and the window starts at
        // 28. That leaves a complete "<a>" and "&" before the word and a real "<b>" after it.
        const QString text = QStringLiteral("a <a> a & a \"a\" ").repeated(3) + QStringLiteral("kat <b>a</b> & a a a a a a a a a a a a a a a a");
        const int pos = int(text.indexOf(QLatin1String("kat")));
        Orthel::BackgroundChecker checker;
        QSignalSpy misspellings(&checker, &Orthel::BackgroundChecker::misspelling);
        checker.setText(text);
        QVERIFY(misspellings.wait());
        QCOMPARE(misspellings.constLast().at(1).toInt(), pos);
        // The parts are cut from the plain text first and escaped afterwards, so "&lt;" counts as
        // one character and no entity is cut in half. The tail is 60 - 20 - 10 = 30 characters,
        // where 10 is the length of "<b>kat</b>"; those tags alone stay unescaped.
        const QString expected = QStringLiteral("...") + text.mid(pos - 20, 20).toHtmlEscaped() + QStringLiteral("<b>kat</b>")
            + text.mid(pos + 3, 60 - 20 - 10).toHtmlEscaped() + QStringLiteral("...");
        QCOMPARE(checker.currentContext(), expected);
        QVERIFY(!checker.currentContext().contains(QLatin1String("<a>")));
        QVERIFY(checker.currentContext().contains(QLatin1String("&lt;a&gt;")));
    }

    void destroyed_withStepQueued_nothingRuns()
    {
        QSignalSpy destroyed(this, &QObject::destroyed);
        auto *checker = new Orthel::BackgroundChecker;
        bool reported = false;
        // The receiver is the test object, which outlives the checker, so the handler itself would
        // still be there if a signal came late.
        connect(checker, &Orthel::BackgroundChecker::misspelling, this, [&reported] {
            reported = true;
        });
        checker->setText(QStringLiteral("kat"));
        // Deleted before control returns to the event loop, so the first step of the check is
        // still waiting at this point.
        delete checker;
        // Gives the event loop time to run whatever is still queued; without it the flag would be
        // false simply because nothing had been processed yet.
        QTest::qWait(20);
        QVERIFY(!reported);
    }
};

// Runs the tests with a QCoreApplication: its event loop drives the checker's steps, and no
// display is needed.
QTEST_GUILESS_MAIN(BackgroundCheckerTest)

#include "tst_backgroundchecker.moc"

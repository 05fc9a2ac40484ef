// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"
#include "storagereset.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
// Defined before spellerUsedAtExit and therefore destroyed after it, so the destructor below can
// still read this string while the process exits.
const QString misspelled = QStringLiteral("wrod");

// Outlives the loader: constructed before main(), so it is destroyed after the loader's
// static holder. Its handle is used once more while the process tears the library down.
struct SpellerUsedAtExit
{
    // Null until handleUsedAfterTeardown_isNeutral() fills it, the last test of the class.
    std::unique_ptr<Orthel::Speller> speller;

    // By the time this runs main() has returned and QtTest has given its verdict, so the exit
    // status is the one way left to fail. _Exit() sets it at once and skips the static destructors
    // still to come.
    static void fail(const char *what)
    {
        std::fprintf(stderr, "FAIL: handle used after the loader's teardown: %s\n", what);
        std::_Exit(EXIT_FAILURE);
    }

    // Asks a handle that was valid during the tests for everything again. Without a loader every
    // word has to count as correct, additions are refused and lists are empty.
    ~SpellerUsedAtExit()
    {
        // The handle is missing when its test did not run, for example when a single test function
        // is named on the command line.
        if (!speller) {
            return;
        }
        // Precondition of all checks below: with a loader still alive they would test an ordinary
        // handle.
        if (Orthel::Loader::openLoader()) {
            fail("openLoader() is not null");
        }
        // Filled beforehand, because checkAndSuggest() must leave the list alone when it reports a
        // word as correct.
        QStringList suggestions{QStringLiteral("kept")};
        // The same word was misspelled while the loader lived, so a backend speller still
        // answering would show here.
        if (!speller->isCorrect(misspelled) || speller->isMisspelled(misspelled) || !speller->suggest(misspelled).isEmpty()
            || !speller->checkAndSuggest(misspelled, suggestions) || suggestions != QStringList{QStringLiteral("kept")}) {
            fail("queries are not neutral");
        }
        // False tells the caller that nothing was stored.
        if (speller->addToPersonal(misspelled) || speller->addToSession(misspelled) || speller->storeReplacement(misspelled, QStringLiteral("word"))) {
            fail("additions are not refused");
        }
        // CheckUppercase is on for a live loader with fresh storage (see attributes()), so false
        // here cannot be a leftover of the normal state.
        if (speller->isValid() || !speller->language().isEmpty() || !speller->defaultLanguage().isEmpty() || !speller->availableLanguages().isEmpty()
            || !speller->availableDictionaries().isEmpty() || speller->testAttribute(Orthel::Speller::CheckUppercase)) {
            fail("state is not neutral");
        }
        // These calls have no result to compare: they have to return without touching the loader
        // or its store, both gone by now.
        speller->setAttribute(Orthel::Speller::CheckUppercase, false);
        speller->setDefaultLanguage(QStringLiteral("de_DE"));
        speller->save();
        speller->restore();
        speller->setLanguage(QStringLiteral("de_DE"));
        // The copy constructor fetches a speller of its own, so it has to cope with the missing
        // loader too.
        const Orthel::Speller copy(*speller);
        if (copy.isValid()) {
            fail("a copy is valid");
        }
        // Destroying the handle is the last use under test; it happens here, with the loader
        // already gone.
        speller.reset();
    }
} spellerUsedAtExit;
}

// Handles over a backend "Test" (de_DE, en_US; knows "hello" and "Hallo", suggests
// "word", "ward" for "wrod") and a backend "Null" (nl_NL) that makes no spellers.
class SpellerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the other tests. setLibraryPaths() replaces the whole list, so Qt's plugin
    // directories give way to the test root; it has to come before the first openLoader().
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/speller")});
        QVERIFY(Orthel::Loader::openLoader());
    }

    // Runs before every test function and every data row. Handles for one language share a backend
    // speller, so without the cleared cache a session word or a remembered replacement of one test
    // would change the answers of the next.
    void init()
    {
        resetStorage();
        Orthel::Loader::openLoader()->clearSpellerCache();
    }

    // The plain path through one handle: language, check, suggestions and a session word.
    void namedLanguage_checksAndSuggests()
    {
        Orthel::Speller speller(QStringLiteral("en_US"));
        QVERIFY(speller.isValid());
        QCOMPARE(speller.language(), QStringLiteral("en_US"));
        QVERIFY(speller.isCorrect(QStringLiteral("hello")));
        // Case counts: the en_US word list has "hello", and the capitalised form is not accepted
        // in its place.
        QVERIFY(!speller.isCorrect(QStringLiteral("Hello")));
        QVERIFY(speller.isMisspelled(misspelled));
        QCOMPARE(speller.suggest(misspelled), (QStringList{QStringLiteral("word"), QStringLiteral("ward")}));
        // Unlike the "kept" lists elsewhere, this one must be overwritten, because the word is
        // bad.
        QStringList suggestions{QStringLiteral("stale")};
        QVERIFY(!speller.checkAndSuggest(misspelled, suggestions));
        QCOMPARE(suggestions, (QStringList{QStringLiteral("word"), QStringLiteral("ward")}));
        // The word goes into the en_US speller, so the handle for de_DE made two lines on does not
        // know it.
        QVERIFY(speller.addToSession(QStringLiteral("Sessionword")));
        QVERIFY(speller.isCorrect(QStringLiteral("Sessionword")));
        QVERIFY(!Orthel::Speller(QStringLiteral("de_DE")).isCorrect(QStringLiteral("Sessionword")));
    }

    // The empty language's cache entry was made for the old default; a setter that saves
    // at once leaves no modified flag behind, so the loader drops its cache itself.
    void defaultLanguageChange_reachesNewHandles()
    {
        // No language given means the empty language, which resolves to the default.
        Orthel::Speller setter;
        QCOMPARE(setter.language(), QStringLiteral("en_US"));
        setter.setDefaultLanguage(QStringLiteral("de_DE"));
        QCOMPARE(setter.defaultLanguage(), QStringLiteral("de_DE"));
        // Saved at once, so no handle sees a modified store.
        QVERIFY(!store()->modified());
        // Read from the storage itself, since the getter above would return the new value even if
        // it had not been saved.
        QCOMPARE(storage().value(QStringLiteral("defaultLanguage")).toString(), QStringLiteral("de_DE"));

        const Orthel::Speller speller;
        QVERIFY(speller.isValid());
        QCOMPARE(speller.language(), QStringLiteral("de_DE"));
        QVERIFY(speller.isCorrect(QStringLiteral("Hallo")));
        // The handle that made the change keeps its speller until it fetches anew.
        QCOMPARE(setter.language(), QStringLiteral("en_US"));
        // Asking for the empty language again is a new fetch, and it resolves to the default of
        // now, de_DE.
        setter.setLanguage(QString());
        QCOMPARE(setter.language(), QStringLiteral("de_DE"));
    }

    // "C" gets the en_US speller, and language() must name what was loaded, not what was asked
    // for. Compare "xx_XX" in the next test, which ends without a speller.
    void fallbackLanguage_isReported()
    {
        // ignoreMessage() is an expectation as well: the test fails if the message does not come.
        // It has to be set up before the handle is made.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("trying to load en_US as default")));
        // The expected message is a debug one, so the category is switched on just while the
        // handle is constructed.
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.debug=true"));
        const Orthel::Speller speller(QStringLiteral("C"));
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(speller.isValid());
        QCOMPARE(speller.language(), QStringLiteral("en_US"));
    }

    // Two ways to end up without a speller: no backend lists the language, or the backend that
    // lists it returns none. Only the first is expected to warn; an empty warning column stands
    // for no expected message.
    void withoutBackendSpeller_neutral_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("warning");
        QTest::newRow("nobody serves it") << QStringLiteral("xx_XX") << QByteArray("No language dictionaries for the language: \"xx_XX\"");
        QTest::newRow("backend makes none") << QStringLiteral("nl_NL") << QByteArray();
    }

    void withoutBackendSpeller_neutral()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, warning);
        // Registering an empty warning would make QtTest wait for a message that does not come and
        // fail the "nl_NL" row.
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
        }
        // From here to the language check the answers match those demanded after the loader's
        // teardown in ~SpellerUsedAtExit.
        Orthel::Speller speller(language);
        QVERIFY(!speller.isValid());
        QVERIFY(speller.isCorrect(misspelled));
        QVERIFY(!speller.isMisspelled(misspelled));
        QVERIFY(speller.suggest(misspelled).isEmpty());
        QStringList suggestions{QStringLiteral("kept")};
        QVERIFY(speller.checkAndSuggest(misspelled, suggestions));
        QCOMPARE(suggestions, QStringList{QStringLiteral("kept")});
        QVERIFY(!speller.storeReplacement(misspelled, QStringLiteral("word")));
        QVERIFY(!speller.addToPersonal(misspelled));
        QVERIFY(!speller.addToSession(misspelled));
        QVERIFY(speller.language().isEmpty());

        // The copy asks for the empty language, which resolves to the default language.
        QVERIFY(store()->setDefaultLanguage(QStringLiteral("en_US")));
        // A modified store makes the next query fetch a new speller. With the flag cleared, the
        // copy's answers come from what its constructor fetched.
        store()->setModified(false);
        const Orthel::Speller copy(speller);
        QVERIFY(copy.isValid());
        QCOMPARE(copy.language(), QStringLiteral("en_US"));
    }

    // Copying and assigning go by the language of the source's speller, so an invalid handle
    // becomes valid when a valid one is assigned to it.
    void copyAndAssignment_takeTheBackendLanguage()
    {
        const Orthel::Speller german(QStringLiteral("de_DE"));
        const Orthel::Speller copy(german);
        QCOMPARE(copy.language(), QStringLiteral("de_DE"));
        QVERIFY(copy.isCorrect(QStringLiteral("Hallo")));

        Orthel::Speller target(QStringLiteral("nl_NL"));
        QVERIFY(!target.isValid());
        target = german;
        QVERIFY(target.isValid());
        QCOMPARE(target.language(), QStringLiteral("de_DE"));
        // Through a reference, as self-assignment happens in real code (swaps, containers).
        const Orthel::Speller &self = target;
        // Source and target are one object here: letting go of the old speller before reading the
        // source's language would lose "de_DE".
        target = self;
        QCOMPARE(target.language(), QStringLiteral("de_DE"));

        // A failed fetch must not leave the German speller behind under the new language.
        target.setLanguage(QStringLiteral("nl_NL"));
        QVERIFY(!target.isValid());
    }

    // Both handles share one backend speller, which remembers replacements. After a
    // store setter the first handle to query gets a fresh speller; the other keeps the old one.
    void modifiedStore_refreshesFirstHandleOnly()
    {
        Orthel::Speller first(QStringLiteral("en_US"));
        Orthel::Speller second(QStringLiteral("en_US"));
        QVERIFY(first.storeReplacement(misspelled, QStringLiteral("ward")));
        // The stored replacement moves to the front: "word", "ward" becomes "ward", "word". The
        // second handle sees this although the first one stored it, which proves the shared
        // speller.
        const QStringList remembered{QStringLiteral("ward"), QStringLiteral("word")};
        QCOMPARE(second.suggest(misspelled), remembered);

        // Set on the store and not through a handle, so nothing is saved and the modified flag
        // stays up for the next query.
        QVERIFY(store()->setCheckUppercase(false));
        QVERIFY(store()->modified());
        // The order of the queries matters. The first handle finds the flag, gets a fresh speller
        // without the replacement and clears the flag; the second then finds nothing to do and
        // keeps the old speller.
        QCOMPARE(first.suggest(misspelled), (QStringList{QStringLiteral("word"), QStringLiteral("ward")}));
        QVERIFY(!store()->modified());
        QCOMPARE(second.suggest(misspelled), remembered);

        // setLanguage() fetches even for the language the handle already has, and so reaches the
        // fresh speller.
        second.setLanguage(QStringLiteral("en_US"));
        QCOMPARE(second.suggest(misspelled), (QStringList{QStringLiteral("word"), QStringLiteral("ward")}));
    }

    // The remembered replacement serves as a marker: "ward" in front means still the same backend
    // speller, "word" means a new one.
    void savingSetters_causeNoRefresh()
    {
        Orthel::Speller speller(QStringLiteral("en_US"));
        QVERIFY(speller.storeReplacement(misspelled, QStringLiteral("ward")));
        speller.setAttribute(Orthel::Speller::SkipRunTogether, false);
        speller.setDefaultClient(QStringLiteral("Test"));
        QCOMPARE(storage().value(QStringLiteral("defaultClient")).toString(), QStringLiteral("Test"));
        QCOMPARE(speller.defaultClient(), QStringLiteral("Test"));
        // No backend has this name, so the setter must leave the earlier client in place.
        speller.setDefaultClient(QStringLiteral("Nobody"));
        QCOMPARE(speller.defaultClient(), QStringLiteral("Test"));
        // value(0) gives an empty string for an empty list, so a missing suggestion fails the
        // comparison instead of asserting.
        QCOMPARE(speller.suggest(misspelled).value(0), QStringLiteral("ward"));

        // restore() does fetch anew, and the replacement is gone with the old speller.
        speller.restore();
        QCOMPARE(speller.suggest(misspelled).value(0), QStringLiteral("word"));
    }

    // The value is written past the store, as another process would do it, so the handle cannot
    // know of it before restore(). It was made for the empty language and therefore follows the
    // new default.
    void restore_readsStorageAndRefetches()
    {
        Orthel::Speller speller;
        QCOMPARE(speller.language(), QStringLiteral("en_US"));
        storage().setValue(QStringLiteral("defaultLanguage"), QStringLiteral("de_DE"));
        speller.restore();
        QCOMPARE(speller.defaultLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(speller.language(), QStringLiteral("de_DE"));
    }

    // The storage keys are not derived from the enumerator names: AutoDetectLanguage is stored as
    // "autodetectLanguage", with a small d.
    void attributes_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("key");
        QTest::newRow("CheckUppercase") << int(Orthel::Speller::CheckUppercase) << QStringLiteral("checkUppercase");
        QTest::newRow("SkipRunTogether") << int(Orthel::Speller::SkipRunTogether) << QStringLiteral("skipRunTogether");
        QTest::newRow("AutoDetectLanguage") << int(Orthel::Speller::AutoDetectLanguage) << QStringLiteral("autodetectLanguage");
    }

    // Every attribute starts out on, is switched off and on again, and is saved by the setter
    // itself, which leaves the store unmodified.
    void attributes()
    {
        QFETCH(int, attribute);
        QFETCH(QString, key);
        const auto attr = Orthel::Speller::Attribute(attribute);
        Orthel::Speller speller(QStringLiteral("en_US"));
        QVERIFY(speller.testAttribute(attr));
        speller.setAttribute(attr, false);
        QVERIFY(!speller.testAttribute(attr));
        QVERIFY(!store()->modified());
        QCOMPARE(storage().value(key).toBool(), false);
        // The second argument defaults to true.
        speller.setAttribute(attr);
        QVERIFY(speller.testAttribute(attr));
    }

    // 7 is no enumerator. A pending change made directly on the store shows that the call still
    // saves: the flag goes down and the value reaches the storage.
    void unknownAttribute_changesNothingButSaves()
    {
        Orthel::Speller speller(QStringLiteral("en_US"));
        const auto unknown = Orthel::Speller::Attribute(7);
        QVERIFY(store()->setCheckerEnabledByDefault(true));
        speller.setAttribute(unknown, false);
        QVERIFY(!store()->modified());
        QCOMPARE(storage().value(QStringLiteral("checkerEnabledByDefault")).toBool(), true);
        QVERIFY(!speller.testAttribute(unknown));
        QVERIFY(speller.testAttribute(Orthel::Speller::CheckUppercase));
        // Keeps attributes_data() complete: its three rows cover the enum as long as this count
        // holds.
        QCOMPARE(QMetaEnum::fromType<Orthel::Speller::Attribute>().keyCount(), 3);
    }

    // Names and codes come in different orders: the maps sort by displayed name, so American
    // English is first, while the list of names follows the codes de_DE, en_US, nl_NL.
    void dictionaries()
    {
        const Orthel::Speller speller(QStringLiteral("en_US"));
        QCOMPARE(speller.availableBackends(), (QStringList{QStringLiteral("Test"), QStringLiteral("Null")}));
        QCOMPARE(speller.availableLanguages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("nl_NL")}));
        const QMap<QString, QString> available{{QStringLiteral("American English (United States)"), QStringLiteral("en_US")},
            {QStringLiteral("Deutsch (Deutschland)"), QStringLiteral("de_DE")}, {QStringLiteral("Nederlands (Nederland)"), QStringLiteral("nl_NL")}};
        QCOMPARE(speller.availableDictionaries(), available);
        QCOMPARE(speller.availableLanguageNames(),
            (QStringList{
                QStringLiteral("Deutsch (Deutschland)"), QStringLiteral("American English (United States)"), QStringLiteral("Nederlands (Nederland)")}));

        // Preferred languages need no backend: fr_FR is listed though none serves it. A variant is
        // added in brackets, and a code without a known name, xx_YY, is shown as it is.
        QVERIFY(store()->setPreferredLanguages({QStringLiteral("fr_FR"), QStringLiteral("de_DE"), QStringLiteral("de_DE-neu"), QStringLiteral("xx_YY")}));
        const QMap<QString, QString> preferred{{QStringLiteral("Deutsch (Deutschland)"), QStringLiteral("de_DE")},
            {QStringLiteral("Deutsch (Deutschland) [neu]"), QStringLiteral("de_DE-neu")}, {QStringLiteral("fran\u00e7ais (France)"), QStringLiteral("fr_FR")},
            {QStringLiteral("xx_YY"), QStringLiteral("xx_YY")}};
        QCOMPARE(speller.preferredDictionaries(), preferred);
    }

    void destructor_logsTheLanguageAskedFor()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.debug=true"));
        // The address differs from run to run, so a pattern matches it; the anchors rule out any
        // text before or after.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^deleting 0x[0-9a-f]+ for \"de_DE\"$")));
        // Created and destroyed in one statement, so the message comes while the category is still
        // switched on.
        delete new Orthel::Speller(QStringLiteral("de_DE"));
        QLoggingCategory::setFilterRules(QString());
    }

    // A handle kept by a static object is used after the loader and its store are gone
    // (checked in ~SpellerUsedAtExit, which ends the process with a failure if it is not neutral).
    void handleUsedAfterTeardown_isNeutral()
    {
        // QtTest runs the slots in the order of declaration. This one stays last, because a query
        // in a later test would use up the pending refresh set below.
        spellerUsedAtExit.speller = std::make_unique<Orthel::Speller>(QStringLiteral("en_US"));
        QVERIFY(spellerUsedAtExit.speller->isValid());
        // True here and false in the destructor: the exit check sees a handle that really had a
        // speller.
        QVERIFY(spellerUsedAtExit.speller->isMisspelled(misspelled));
        // A pending refresh would make the first query after teardown reach for the loader.
        store()->setModified(true);
    }
};

QTEST_GUILESS_MAIN(SpellerTest)
#include "tst_speller.moc"

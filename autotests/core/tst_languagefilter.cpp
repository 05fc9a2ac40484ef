// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "languagefilter.h"
#include "languagefilter_p.h"
#include "loader.h"
#include "sentencetokenizer.h"
#include "settingsimpl.h"

#include "mock/testbackendchecks.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QTest>

// Checks LanguageFilter, which wraps a sentence tokenizer, hands its sentences on and names the
// language of the current one. The tests call next() to reach a sentence and then language(),
// which identifies it on demand and remembers the answer; that answer is also the first suggestion
// for the following sentence. TestBackendChecks::count() shows whether a call identified anew or
// used the remembered language. The default language set in initTestCase is what remains when
// there is no previous one.
class LanguageFilterTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/languagefilter")});
        QVERIFY(Orthel::Loader::openLoader());
        QCOMPARE(Orthel::Loader::openLoader()->languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_GB"), QStringLiteral("en_US")}));
        // en_US sorts last of the three, so a fallback to en_US can be told from one to the first
        // dictionary by name.
        QVERIFY(Orthel::Loader::openLoader()->settings()->setDefaultLanguage(QStringLiteral("en_US")));
    }

    void next_passesSentencesThrough()
    {
        const QString text = QStringLiteral("One. Two.");
        Orthel::SentenceTokenizer plain(text);
        Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(text));
        QCOMPARE(filter.buffer(), text);
        // Both tokenizers walk the same text in step, so each token of the filter is compared with
        // the bare one's.
        while (plain.hasNext()) {
            QVERIFY(filter.hasNext());
            const Orthel::Token expected = plain.next();
            const Orthel::Token token = filter.next();
            QCOMPARE(token.text, expected.text);
            QCOMPARE(token.position, expected.position);
        }
        QVERIFY(!filter.hasNext());
        // Reading past the end is allowed and gives a null token.
        QVERIFY(filter.next().isNull());
    }

    // Nothing identified is no language: the first dictionary by name would be a guess.
    void language_beforeFirstToken_isEmpty()
    {
        Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(QStringLiteral("Haus Welt.")));
        QVERIFY(filter.language().isEmpty());
        // The text is German and de_DE is installed, but without a call to next() there is no
        // current sentence to check.
        QVERIFY(!filter.isSpellcheckable());
    }

    void language_identifiedOncePerToken()
    {
        // Too short for trigrams: the default language's dictionary is asked.
        Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(QStringLiteral("my. ")));
        filter.next();
        // The count is taken after next(), so the rise below belongs to language() itself.
        int before = TestBackendChecks::count();
        QCOMPARE(filter.language(), QStringLiteral("en_US"));
        QVERIFY(TestBackendChecks::count() > before);
        // From here the count must stand still: the second language() and isSpellcheckable() both
        // use the remembered answer.
        before = TestBackendChecks::count();
        QCOMPARE(filter.language(), QStringLiteral("en_US"));
        QVERIFY(filter.isSpellcheckable());
        QCOMPARE(TestBackendChecks::count(), before);

        // Changing the text drops the remembered language. The answer is en_US again, so only the
        // higher count shows that it was worked out anew.
        filter.replace(0, 5, QStringLiteral("howdy"));
        QCOMPARE(filter.language(), QStringLiteral("en_US"));
        QVERIFY(TestBackendChecks::count() > before);
    }

    // A sentence without words falls back on the first suggestion: the previous sentence's
    // language when it was asked for, else the default language (there is no previous one).
    void language_previousLanguageSuggested_data()
    {
        QTest::addColumn<bool>("askFirst");
        QTest::addColumn<QString>("expected");
        QTest::newRow("previous language asked") << true << QStringLiteral("de_DE");
        QTest::newRow("previous language not asked: the default") << false << QStringLiteral("en_US");
    }

    void language_previousLanguageSuggested()
    {
        QFETCH(bool, askFirst);
        QFETCH(QString, expected);
        // The second sentence has digits only, so its answer comes from the suggestions alone.
        Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(QStringLiteral("Haus und Welt. 12 34.")));
        filter.next();
        // next() by itself identifies nothing: if language() is not called here, de_DE is never
        // recorded and the default is used for the second sentence.
        if (askFirst) {
            QCOMPARE(filter.language(), QStringLiteral("de_DE"));
        }
        filter.next();
        QCOMPARE(filter.language(), expected);
    }

    void setBuffer_keepsLastLanguage()
    {
        Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(QStringLiteral("Haus und Welt.")));
        filter.next();
        QCOMPARE(filter.language(), QStringLiteral("de_DE"));
        // The new text has no words, so de_DE can only come from the sentence in the old buffer; a
        // new filter would answer en_US.
        filter.setBuffer(QStringLiteral("12 34."));
        filter.next();
        QCOMPARE(filter.language(), QStringLiteral("de_DE"));
    }

    // The as-you-type highlighters forget the sentence before a block they check out of
    // order: the next sentence is identified as by a new filter, as the first of a text.
    void forgetSentence_nextIdentifiedAsFirst()
    {
        Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(QStringLiteral("Haus und Welt.")));
        filter.next();
        QCOMPARE(filter.language(), QStringLiteral("de_DE"));
        Orthel::LanguageFilterPrivate::get(filter)->forgetSentence();
        // The language is gone at once, before the buffer changes or next() is called.
        QVERIFY(filter.language().isEmpty());
        filter.setBuffer(QStringLiteral("12 34."));
        filter.next();
        // A new filter over the same text gives the reference answer. Had the German sentence been
        // kept, the filter would say de_DE, as in setBuffer_keepsLastLanguage.
        Orthel::LanguageFilter fresh(new Orthel::SentenceTokenizer(QStringLiteral("12 34.")));
        fresh.next();
        QCOMPARE(fresh.language(), QStringLiteral("en_US"));
        QCOMPARE(filter.language(), fresh.language());
    }

    void installedDictionary_prefixFallback_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("expected");
        const QStringList english{QStringLiteral("en_GB"), QStringLiteral("en_US")};
        // Both names begin with "en"; the first in the list is taken, not the default language
        // en_US.
        QTest::newRow("en with en_GB and en_US") << QStringLiteral("en") << english << QStringLiteral("en_GB");
        QTest::newRow("installed guess stays") << QStringLiteral("en_US") << english << QStringLiteral("en_US");
        QTest::newRow("nothing guessed") << QString() << english << QString();
        // A guess without a match comes back unchanged, so the result need not be an installed
        // dictionary.
        QTest::newRow("no dictionary begins with it") << QStringLiteral("fr") << english << QStringLiteral("fr");
        QTest::newRow("no dictionary installed") << QStringLiteral("en") << QStringList() << QStringLiteral("en");
        QTest::newRow("case-sensitive") << QStringLiteral("EN") << english << QStringLiteral("EN");
    }

    void installedDictionary_prefixFallback()
    {
        QFETCH(QString, guess);
        QFETCH(QStringList, available);
        QFETCH(QString, expected);
        // The function is static and gets the list as an argument, so the rows do not depend on
        // the dictionaries loaded above.
        QCOMPARE(Orthel::LanguageFilterPrivate::installedDictionary(guess, available), expected);
    }

    // A copy walks the same tokenizer, which outlives the filter it came from.
    void copy_sharesTokenizerSafely()
    {
        // Created on the heap so that it can be deleted while the copy is still in use.
        auto *original = new Orthel::LanguageFilter(new Orthel::SentenceTokenizer(QStringLiteral("Haus und Welt. Hello there my friend.")));
        original->next();
        QCOMPARE(original->language(), QStringLiteral("de_DE"));
        Orthel::LanguageFilter copy(*original);
        // The copy takes over the language already identified, so asking it must not raise the
        // count.
        const int before = TestBackendChecks::count();
        QCOMPARE(copy.language(), QStringLiteral("de_DE"));
        QCOMPARE(TestBackendChecks::count(), before);
        delete original;
        QVERIFY(copy.hasNext());
        // "Haus und Welt." and the space after it take 15 code units, so the copy goes on with the
        // second sentence instead of starting over.
        QCOMPARE(copy.next().position, 15);
        QCOMPARE(copy.language(), QStringLiteral("en_US"));
    }

    void nullSource_isEmptyTokenizer()
    {
        Orthel::LanguageFilter filter(nullptr);
        QVERIFY(!filter.hasNext());
        QVERIFY(filter.next().isNull());
        // The filter stays usable after a null source: text set later is split into sentences as
        // usual.
        filter.setBuffer(QStringLiteral("Haus."));
        QVERIFY(filter.hasNext());
    }
};

QTEST_GUILESS_MAIN(LanguageFilterTest)
#include "tst_languagefilter.moc"

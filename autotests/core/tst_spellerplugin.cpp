// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "spellerplugin.h"

#include <QTest>

namespace
{
// Counts the calls so that the base checkAndSuggest can be seen to ask suggest() only for bad words.
class CountingSpeller : public Orthel::SpellerPlugin
{
public:
    // The base class keeps the language and returns it from language(), as the last check of this
    // file expects.
    CountingSpeller()
        : Orthel::SpellerPlugin(QStringLiteral("en_US"))
    {
    }
    bool isCorrect(const QString &word) const override
    {
        // One correct word is enough: anything else, such as "bda", counts as misspelled.
        return word == QLatin1String("good");
    }
    QStringList suggest(const QString &) const override
    {
        // Counted in a const method, hence the mutable member.
        ++suggestCalls;
        return {QStringLiteral("good")};
    }
    bool storeReplacement(const QString &, const QString &) override
    {
        return false;
    }
    bool addToPersonal(const QString &) override
    {
        return false;
    }
    bool addToSession(const QString &) override
    {
        return false;
    }
    mutable int suggestCalls = 0;
};
}

class SpellerPluginTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checkAndSuggest_correctWord_leavesSuggestionsAlone()
    {
        CountingSpeller speller;
        QStringList suggestions{QStringLiteral("kept")};
        QVERIFY(speller.checkAndSuggest(QStringLiteral("good"), suggestions));
        QCOMPARE(suggestions, QStringList{QStringLiteral("kept")});
        // A suggest() call whose result was thrown away would leave the list intact; the counter
        // is what rules it out.
        QCOMPARE(speller.suggestCalls, 0);
        QVERIFY(!speller.isMisspelled(QStringLiteral("good")));
    }

    // Two old entries and one new suggestion: the result must hold the new one alone, so appending
    // or overwriting just the first entry would fail.
    void checkAndSuggest_badWord_replacesSuggestions()
    {
        CountingSpeller speller;
        QStringList suggestions{QStringLiteral("old"), QStringLiteral("older")};
        QVERIFY(!speller.checkAndSuggest(QStringLiteral("bda"), suggestions));
        QCOMPARE(suggestions, QStringList{QStringLiteral("good")});
        QVERIFY(speller.isMisspelled(QStringLiteral("bda")));
        // The language passed to the base constructor comes back unchanged.
        QCOMPARE(speller.language(), QStringLiteral("en_US"));
    }
};

QTEST_GUILESS_MAIN(SpellerPluginTest)
#include "tst_spellerplugin.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The widget highlighter when the user changes the configuration: every sentence is
// identified again, so that the user's own variant of its language checks it. With the
// dictionaries of the language filter's tests: en_GB and en_US from one backend, de_DE from
// another.

#include "loader.h"
#include "settingsimpl.h"
#include "test-config.h"
#include "widgetsubject.h"

class HighlighterVariantsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/languagefilter")});
    }

    void defaultLanguageChanged_sentencesIdentifiedAgain()
    {
        WidgetFixture fixture;
        fixture.resetConfiguration(QStringLiteral("en_US"));
        const auto subject = fixture.open(QStringLiteral("hello there my friend.\nhello there my friend howdy."));
        Tables::runScheduledPasses(subject->highlighter());
        QCOMPARE(Tables::cachedLanguages(subject->document()), (QStringList{QStringLiteral("0:en_US"), QStringLiteral("1:en_US")}));

        Orthel::SettingsImpl *settings = Orthel::Loader::openLoader()->settings();
        QVERIFY(settings->setDefaultLanguage(QStringLiteral("en_GB")));
        settings->save();
        Tables::runScheduledPasses(subject->highlighter());
        QCOMPARE(Tables::cachedLanguages(subject->document()), (QStringList{QStringLiteral("0:en_GB"), QStringLiteral("1:en_GB")}));
        Tables::blockingPassChangesNothing(*subject);
    }
};

QTEST_MAIN(HighlighterVariantsTest)
#include "tst_highlightervariants.moc"

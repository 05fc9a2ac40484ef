// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The widget highlighter while the language guesser loads a dictionary off the GUI thread
// (Tables::dictionaryLoadHoldsNothing, Tables::languageNamedAloneHoldsNothing), with the
// dictionaries of the highlighter's tests but a German one whose first speller takes 2 s to
// create, and a Greek one as slow.

#include "test-config.h"
#include "widgetsubject.h"

class HighlighterFirstLoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/firstload")});
    }

    void dictionaryLoading_holdsNothingAndEndsAsTheBlockingPass()
    {
        WidgetFixture fixture;
        Tables::dictionaryLoadHoldsNothing(fixture);
    }

    void languageNamedAlone_waitsForItsLoadOffTheGuiThread()
    {
        WidgetFixture fixture;
        Tables::languageNamedAloneHoldsNothing(fixture);
    }
};

QTEST_MAIN(HighlighterFirstLoadTest)
#include "tst_highlighterfirstload.moc"

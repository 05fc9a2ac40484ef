// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// SpellcheckHighlighter while the language guesser loads a dictionary off the GUI thread
// (Tables::dictionaryLoadHoldsNothing, Tables::languageNamedAloneHoldsNothing), with the
// dictionaries of the widget highlighter's first-load test: the first German and the first
// Greek speller take 2 s to create.

#include "quicksubject.h"
#include "test-config.h"

class QuickFirstLoadTest : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/firstload")});
        m_engine = new QQmlEngine(this);
    }

    void dictionaryLoading_holdsNothingAndEndsAsTheBlockingPass()
    {
        QuickFixture fixture(*m_engine);
        Tables::dictionaryLoadHoldsNothing(fixture);
    }

    void languageNamedAlone_waitsForItsLoadOffTheGuiThread()
    {
        QuickFixture fixture(*m_engine);
        Tables::languageNamedAloneHoldsNothing(fixture);
    }
};

QTEST_MAIN(QuickFirstLoadTest)
#include "tst_quickhighlighterfirstload.moc"

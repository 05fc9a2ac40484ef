// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The regressions of both as-you-type highlighters, run on SpellcheckHighlighter with the
// dictionaries of the widget highlighter's tests. The highlighter is compiled in, as the
// plugin does not export it.

#include "quicksubject.h"
#include "test-config.h"

class QuickRegressionsTest : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/highlighter")});
        m_engine = new QQmlEngine(this);
    }

    void regressions_data()
    {
        Tables::addRows(Tables::regressions());
    }

    void regressions()
    {
        QuickFixture fixture(*m_engine);
        Tables::run(Tables::regressions(), fixture);
    }

    void asYouType_data()
    {
        Tables::addRows(Tables::asYouType());
    }

    void asYouType()
    {
        QuickFixture fixture(*m_engine);
        Tables::run(Tables::asYouType(), fixture);
    }
};

QTEST_MAIN(QuickRegressionsTest)

#include "tst_quickhighlighter_regressions.moc"

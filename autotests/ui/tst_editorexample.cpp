// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The widget editor example as its users meet it, over the real Hunspell dictionaries.

#include "core/storagereset.h"
#include "highlighter.h"
#include "hunspellonly.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace
{
// The letter after the ampersand of @p text, lower case; a null character for none.
QChar mnemonicOf(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&')) {
                return text.at(i + 1).toLower();
            }
            ++i;
        }
    }
    return QChar();
}

// The entries of @p actions that share a mnemonic with an earlier one, or have none.
QStringList clashes(const QList<QAction *> &actions)
{
    QStringList result;
    QString seen;
    for (const QAction *action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        const QChar mnemonic = mnemonicOf(action->text());
        if (mnemonic.isNull() || seen.contains(mnemonic)) {
            result << action->text();
        }
        seen += mnemonic;
    }
    return result;
}
}

class EditorExampleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Only the Hunspell backend with its American English and German dictionaries, as
    // for a user who writes these two.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(useOnlyHunspell(QDir(m_root.path()), QStringLiteral(HUNSPELL_PLUGIN), {QStringLiteral("en_US"), QStringLiteral("de_DE")}));
        QCOMPARE(Orthel::Loader::openLoader()->languages(), (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US")}));

        resetStorage();
        QVERIFY(store()->setDefaultLanguage(QStringLiteral("en_US")));
        store()->save();
    }

    // Alt+T, then a letter, must reach exactly one entry.
    void mnemonicsAreUnique()
    {
        MainWindow window;
        const QList<QAction *> menus = window.menuBar()->actions();
        QCOMPARE(clashes(menus), QStringList());
        for (const QAction *menu : menus) {
            QCOMPARE(clashes(menu->menu()->actions()), QStringList());
        }
    }

    // The label names the language of the sentence the caret is in, not of the last
    // sentence checked.
    void languageLabelFollowsTheCaret()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString english = QStringLiteral("The weather was lovely yesterday, so we walked along the river until the evening.");
        const QString german = QStringLiteral("Heute regnet es den ganzen Tag, deshalb bleiben wir zu Hause und lesen ein Buch.");
        window.editor()->setPlainText(english + QLatin1Char(' ') + german);
        const Orthel::Loader *loader = Orthel::Loader::openLoader();
        // The German dictionary loads off the GUI thread; its sentence is checked once it is there.
        const auto *highlighter = window.findChild<Orthel::Highlighter *>();
        QVERIFY(highlighter);
        QTextCursor inGerman(window.editor()->document());
        inGerman.setPosition(int(english.size()) + 10);
        QTRY_COMPARE(highlighter->languageAt(inGerman), QStringLiteral("de_DE"));

        QTextCursor cursor = window.editor()->textCursor();
        cursor.setPosition(5);
        window.editor()->setTextCursor(cursor);
        QTRY_COMPARE(window.languageLabel()->text(), loader->languageNameForCode(QStringLiteral("en_US")));

        cursor.setPosition(int(english.size()) + 10);
        window.editor()->setTextCursor(cursor);
        QTRY_COMPARE(window.languageLabel()->text(), loader->languageNameForCode(QStringLiteral("de_DE")));

        cursor.setPosition(20);
        window.editor()->setTextCursor(cursor);
        QCOMPARE(window.languageLabel()->text(), loader->languageNameForCode(QStringLiteral("en_US")));

        // Typing a German sentence at the end shows its language as soon as it is checked.
        window.editor()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(window.editor(), QStringLiteral("Ich habe heute keine Zeit, weil ich arbeiten muss. "));
        QTRY_COMPARE(window.languageLabel()->text(), loader->languageNameForCode(QStringLiteral("de_DE")));
    }

private:
    QTemporaryDir m_root;
};

QTEST_MAIN(EditorExampleTest)

#include "tst_editorexample.moc"

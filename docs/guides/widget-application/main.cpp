// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A text editor with as-you-type spell checking, the spell-check dialog and the
// configuration dialog: the smallest complete widget application with Orthel.
#include <Orthel/backgroundchecker.h>
#include <Orthel/configdialog.h>
#include <Orthel/dialog.h>
#include <Orthel/highlighter.h>
#include <Orthel/spellcheckdecorator.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *edit = new QTextEdit(&window);
    edit->setPlainText(QStringLiteral("This sentense has a mistake.\n\nDieser Satz ist auf Deutsch geschrieben."));
    window.setCentralWidget(edit);

    // Underlines and the suggestion menu; the decorator belongs to the edit.
    auto *decorator = new Orthel::SpellCheckDecorator(edit);
    QObject::connect(decorator->highlighter(), &Orthel::Highlighter::activeChanged, window.statusBar(), [&window](const QString &message) {
        window.statusBar()->showMessage(message);
    });

    QMenu *tools = window.menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->addAction(QStringLiteral("Check &Spelling..."), &window, [&window, edit] {
        // The dialog walks through the text and reports each replacement; the
        // application applies it to its document.
        auto *dialog = new Orthel::Dialog(new Orthel::BackgroundChecker(&window), &window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &Orthel::Dialog::replace, edit, [edit](const QString &oldWord, int start, const QString &newWord) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(start);
            cursor.setPosition(start + int(oldWord.size()), QTextCursor::KeepAnchor);
            cursor.insertText(newWord);
        });
        dialog->setBuffer(edit->toPlainText());
        dialog->show();
    });
    tools->addAction(QStringLiteral("Spelling S&ettings..."), &window, [&window] {
        // The configuration is shared by every application of the user; OK saves it.
        auto *dialog = new Orthel::ConfigDialog(&window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });

    window.resize(640, 400);
    window.show();
    return app.exec();
}

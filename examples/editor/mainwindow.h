// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_EXAMPLE_MAINWINDOW_H
#define ORTHEL_EXAMPLE_MAINWINDOW_H

#include <QMainWindow>

class QLabel;
class QMenu;
class QTextEdit;

namespace Orthel
{
class Dialog;
class Highlighter;
}

// An editor window: a text edit with as-you-type checking, File > Open, and a Tools menu
// for the spelling commands (as-you-type checking, the spell-check dialog). The status
// bar shows what the highlighter announces and the language of the sentence at the caret.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();

    // Loads @p path into the editor; false, with a message box, when it cannot be read.
    bool openFile(const QString &path);

    QTextEdit *editor() const;

    // The status bar's label of the language at the caret.
    QLabel *languageLabel() const;

    // The Tools menu, for the spelling commands.
    QMenu *toolsMenu() const;

    // Tools > Check Spelling...: walks the document's misspellings in the spell-check
    // dialog and applies each replacement the user makes to the text.
    void checkSpelling();

    // Tools > Spell Checking Settings...: edits the configuration shared by all applications.
    void configureSpelling();

private:
    void open();
    void updateLanguage();

    QTextEdit *m_editor;
    Orthel::Highlighter *m_highlighter;
    Orthel::Dialog *m_spellDialog = nullptr;
    QMenu *m_toolsMenu;
    QLabel *m_languageLabel;
};

#endif

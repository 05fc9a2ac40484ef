// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "mainwindow.h"

#include <backgroundchecker.h>
#include <configdialog.h>
#include <dialog.h>
#include <highlighter.h>
#include <loader.h>
#include <spellcheckdecorator.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>

MainWindow::MainWindow()
    : m_editor(new QTextEdit(this))
{
    setCentralWidget(m_editor);
    m_editor->setAcceptRichText(false);

    auto *decorator = new Orthel::SpellCheckDecorator(m_editor);
    m_highlighter = decorator->highlighter();
    m_highlighter->setAutomatic(true);

    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    QAction *openAction = fileMenu->addAction(tr("&Open..."), this, &MainWindow::open);
    openAction->setShortcut(QKeySequence::Open);
    fileMenu->addSeparator();
    QAction *quitAction = fileMenu->addAction(tr("&Quit"), this, &QWidget::close);
    quitAction->setShortcut(QKeySequence::Quit);

    m_toolsMenu = menuBar()->addMenu(tr("&Tools"));
    // Mnemonics are unique within each menu: a repeated one only moves between its
    // entries, and one press too many would switch checking off.
    QAction *asYouType = m_toolsMenu->addAction(tr("Check Spelling as &You Type"));
    asYouType->setCheckable(true);
    asYouType->setChecked(m_highlighter->isActive());
    connect(asYouType, &QAction::toggled, m_highlighter, &Orthel::Highlighter::setActive);
    m_toolsMenu->addAction(tr("Check &Spelling..."), this, &MainWindow::checkSpelling);
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(tr("Spell Checking Se&ttings..."), this, &MainWindow::configureSpelling);

    m_languageLabel = new QLabel(this);
    statusBar()->addPermanentWidget(m_languageLabel);
    connect(m_highlighter, &Orthel::Highlighter::activeChanged, this, [this, asYouType](const QString &description) {
        statusBar()->showMessage(description, 5000);
        const QSignalBlocker blocker(asYouType);
        asYouType->setChecked(m_highlighter->isActive());
    });
    // The label names the language of the sentence at the caret, as the highlighter
    // detected it. A paragraph's languages are known once it has been highlighted, which
    // happens within the document change, so the label is updated after it.
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &MainWindow::updateLanguage);
    connect(m_editor->document(), &QTextDocument::contentsChange, this, &MainWindow::updateLanguage, Qt::QueuedConnection);
    updateLanguage();

    setWindowTitle(tr("Orthel Editor"));
    resize(720, 480);
}

bool MainWindow::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("Open File"), tr("Cannot read %1:\n%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    setWindowTitle(tr("%1 - Orthel Editor").arg(QFileInfo(path).fileName()));
    return true;
}

QTextEdit *MainWindow::editor() const
{
    return m_editor;
}

QLabel *MainWindow::languageLabel() const
{
    return m_languageLabel;
}

QMenu *MainWindow::toolsMenu() const
{
    return m_toolsMenu;
}

void MainWindow::checkSpelling()
{
    if (!m_spellDialog) {
        // One dialog for the window's lifetime: words chosen for "Replace All" stay
        // chosen in later checks.
        m_spellDialog = new Orthel::Dialog(new Orthel::BackgroundChecker(this), this);
        m_spellDialog->showSpellCheckCompletionMessage(true);
        m_spellDialog->showProgressDialog(500);
        // Show the word in the document while the user decides.
        connect(m_spellDialog, &Orthel::Dialog::misspelling, this, [this](const QString &word, int start) {
            QTextCursor cursor(m_editor->document());
            cursor.setPosition(start);
            cursor.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
            m_editor->setTextCursor(cursor);
            m_editor->ensureCursorVisible();
        });
        // Offsets count in the text as corrected so far, which is the document's text,
        // since every replacement is applied as it comes.
        connect(m_spellDialog, &Orthel::Dialog::replace, this, [this](const QString &oldWord, int start, const QString &newWord) {
            QTextCursor cursor(m_editor->document());
            cursor.setPosition(start);
            cursor.setPosition(start + int(oldWord.size()), QTextCursor::KeepAnchor);
            if (cursor.selectedText() == oldWord) {
                cursor.insertText(newWord);
            }
        });
    }
    m_spellDialog->setBuffer(m_editor->toPlainText());
    m_spellDialog->show();
}

void MainWindow::open()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), tr("Text files (*.txt);;All files (*)"));
    if (!path.isEmpty()) {
        openFile(path);
    }
}

void MainWindow::updateLanguage()
{
    if (!m_highlighter->spellCheckerFound()) {
        m_languageLabel->setText(tr("No dictionary"));
        return;
    }
    const QString code = m_highlighter->languageAt(m_editor->textCursor());
    const Orthel::Loader *loader = Orthel::Loader::openLoader();
    const QString name = loader ? loader->languageNameForCode(code) : QString();
    m_languageLabel->setText(name.isEmpty() ? code : name);
}

void MainWindow::configureSpelling()
{
    Orthel::ConfigDialog dialog(this);
    // A new default language applies at once; any other change (ignored words, skipping
    // words in capitals, detection) shows when the document is highlighted again.
    connect(&dialog, &Orthel::ConfigDialog::languageChanged, m_highlighter, &Orthel::Highlighter::setCurrentLanguage);
    connect(&dialog, &Orthel::ConfigDialog::configChanged, m_highlighter, &Orthel::Highlighter::rehighlight);
    dialog.exec();
}

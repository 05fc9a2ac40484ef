// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// orthel-editor [file]: a text editor that underlines misspelled words as you type.
// Right-click a marked word for suggestions. With --grab <png> the window is drawn into
// the file once the text has been checked, and the program ends.
#include "mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orthel-editor"));
    // Orthel installs its own catalog; Qt's translate the standard buttons ("Cancel")
    // and the edit's actions (Undo, Copy, Paste) in Orthel's dialogs and menus, the
    // editor's its menus and messages.
    QTranslator qtCatalog;
    if (qtCatalog.load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtCatalog);
    }
    QTranslator editorCatalog;
    if (editorCatalog.load(QLocale(), QStringLiteral("orthel-editor"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&editorCatalog);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A text editor with as-you-type spell checking."));
    parser.addHelpOption();
    const QCommandLineOption grabOption(QStringLiteral("grab"), QStringLiteral("Draw the window into <png> and quit."), QStringLiteral("png"));
    parser.addOption(grabOption);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The text file to open."), QStringLiteral("[file]"));
    parser.process(app);

    MainWindow window;
    if (!parser.positionalArguments().isEmpty() && !window.openFile(parser.positionalArguments().constFirst())) {
        return 1;
    }
    window.show();

    if (parser.isSet(grabOption)) {
        // The first complete pass runs as soon as the event loop starts; draw after it.
        QTimer::singleShot(200, &window, [&window, &parser, &grabOption] {
            const bool saved = window.grab().save(parser.value(grabOption));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}

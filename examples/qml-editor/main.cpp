// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// orthel-qml-editor: a TextArea checked as you type by the org.nuvo.orthel QML module.
// With --grab <file.png> it opens the context menu on the first misspelled word, saves a
// picture of the window and quits (for looking at it without a display).

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

namespace
{
// The catalog of Orthel's texts for @p locale: from the data directories as installed,
// else from the build tree this example was built in.
QString orthelCatalog(const QLocale &locale)
{
    for (const QString &language : {locale.name(), locale.name().section(QLatin1Char('_'), 0, 0)}) {
        const QString relativePath = QLatin1String("locale/") + language + QLatin1String("/LC_MESSAGES/orthel6_qt.qm");
        const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativePath);
        if (!installed.isEmpty()) {
            return installed;
        }
        const QString built = QStringLiteral(ORTHEL_EXAMPLE_DATA_DIR "/") + relativePath;
        if (QFileInfo::exists(built)) {
            return built;
        }
    }
    return QString();
}

// The QML module installs no catalog of its own (the widget library does): a QML
// application installs Orthel's, for the highlighter's messages, beside its own and
// Qt's.
void installCatalogs(QCoreApplication &app)
{
    const QLocale locale;
    auto *qtCatalog = new QTranslator(&app);
    if (qtCatalog->load(locale, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtCatalog);
    }
    auto *editor = new QTranslator(&app);
    if (editor->load(locale, QStringLiteral("orthel-qml-editor"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(editor);
    }
    auto *orthel = new QTranslator(&app);
    const QString path = orthelCatalog(locale);
    if (!path.isEmpty() && orthel->load(path)) {
        QCoreApplication::installTranslator(orthel);
    }
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orthel-qml-editor"));
    installCatalogs(app);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption grabOption(QStringLiteral("grab"), QStringLiteral("Save a picture of the window to <file> and quit."), QStringLiteral("file"));
    parser.addOption(grabOption);
    parser.process(app);

    // Installed modules and backends are found by Qt; these are the build tree's.
    if (QDir(QStringLiteral(ORTHEL_EXAMPLE_PLUGIN_DIR)).exists()) {
        QCoreApplication::addLibraryPath(QStringLiteral(ORTHEL_EXAMPLE_PLUGIN_DIR));
    }
    QQmlApplicationEngine engine;
    if (QDir(QStringLiteral(ORTHEL_EXAMPLE_QML_DIR)).exists()) {
        engine.addImportPath(QStringLiteral(ORTHEL_EXAMPLE_QML_DIR));
    }
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }

    if (parser.isSet(grabOption)) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        const QString file = parser.value(grabOption);
        // Let the highlighter's first pass run, open the menu, then let it render.
        QTimer::singleShot(300, window, [window, file] {
            QMetaObject::invokeMethod(window, "showMenuOnFirstMisspelling");
            QTimer::singleShot(500, window, [window, file] {
                const bool saved = window->grabWindow().save(file);
                QCoreApplication::exit(saved ? 0 : 1);
            });
        });
    }
    return app.exec();
}

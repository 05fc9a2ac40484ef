// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Started by tst_translationloader with a prepared environment (XDG_DATA_HOME holding
// catalogs, LC_ALL naming the system locale). Loads OrthelUi at run time, so that the
// moment and the thread of loading can be chosen, and prints the catalogs installed
// at each checkpoint:
//
//   translationprobe <before-app|after-app|worker-thread> [<locale to switch to>]
//
// Output: "== <checkpoint>" lines, each followed by "catalog <path below XDG_DATA_HOME,
// or absolute when elsewhere>" lines in installation order and a "text <translation of the form's caption>" line;
// "warning <message>" for every warning Qt wrote.

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QThread>
#include <QTranslator>

#include <private/qlocale_p.h>

#include <cstdio>

namespace
{
void printLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void reportWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        printLine(QLatin1String("warning ") + message);
    }
}

bool loadOrthelUi()
{
    static QLibrary library(QStringLiteral(ORTHEL_UI_LIBRARY));
    if (!library.load()) {
        printLine(QLatin1String("warning ") + library.errorString());
        return false;
    }
    return true;
}

void checkpoint(const QString &name)
{
    printLine(QLatin1String("== ") + name);
    const QDir dataHome(qEnvironmentVariable("XDG_DATA_HOME"));
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QTranslator *translator : translators) {
        const QString path = translator->filePath();
        printLine(QLatin1String("catalog ") + (path.startsWith(dataHome.path()) ? dataHome.relativeFilePath(path) : path));
    }
    printLine(QLatin1String("text ") + QCoreApplication::translate("OrthelUi", "Unknown word:"));
}

void sendLanguageChange()
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(reportWarnings);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const QByteArray switchTo = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    if (mode == "before-app" && !loadOrthelUi()) {
        return 1;
    }
    QCoreApplication app(argc, argv);
    if (mode == "after-app" && !loadOrthelUi()) {
        return 1;
    }
    if (mode == "worker-thread") {
        bool loaded = false;
        QThread *worker = QThread::create([&loaded] {
            loaded = loadOrthelUi();
        });
        worker->start();
        worker->wait();
        delete worker;
        if (!loaded) {
            return 1;
        }
        checkpoint(QStringLiteral("loaded"));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    checkpoint(QStringLiteral("startup"));

    sendLanguageChange();
    checkpoint(QStringLiteral("unchanged"));

    if (!switchTo.isEmpty()) {
        // The system locale is read from the environment once; a fresh system-locale
        // object makes Qt read it again, as it does when the desktop's language changes.
        qputenv("LC_ALL", switchTo);
        {
            QSystemLocale refresh;
        }
        sendLanguageChange();
        checkpoint(QStringLiteral("switched"));
        sendLanguageChange();
        checkpoint(QStringLiteral("switched-unchanged"));
    }
    return 0;
}

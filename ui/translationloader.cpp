// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Installs the library's own translation catalog when the application object is
// created, so that applications get translated dialogs without doing anything, and
// again when the system language changes.

#include "config-orthelui.h"
#include "installedcopy_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <QTimerEvent>
#include <QTranslator>

namespace
{
// The catalog of language directory @p languageDir, or an empty string when there is none.
QString catalogPath(const QString &languageDir)
{
    const QString relativePath = QLatin1String("locale/") + languageDir + QLatin1String("/LC_MESSAGES/orthel6_qt.qm");
#ifdef Q_OS_ANDROID
    const QString path = QLatin1String("assets:/share/") + relativePath;
#else
    // The user's and the system's data directories come first, so that a catalog
    // there overrides the one that came with the library: the installed library reads
    // the installed catalogs, the build tree's library those built beside it.
    QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativePath);
    if (path.isEmpty()) {
        const auto *self = reinterpret_cast<const void *>(&catalogPath);
        if (Orthel::isInstalledCopy(self, QStringLiteral(ORTHEL_INSTALL_FULL_LIBDIR))) {
            path = QLatin1String(ORTHEL_INSTALL_FULL_DATADIR "/") + relativePath;
        } else if (Orthel::isInstalledCopy(self, QStringLiteral(ORTHEL_BUILD_LIBDIR))) {
            path = QLatin1String(ORTHEL_BUILD_DATADIR "/") + relativePath;
        }
    }
#endif
    return QFileInfo(path).isFile() ? path : QString();
}

bool installTranslationFor(const QString &languageDir)
{
    const QString path = catalogPath(languageDir);
    if (path.isEmpty()) {
        return false;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void installTranslations(bool isReload);

// Installs the catalogs again when the system language changes.
class LanguageChangeWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            // Installing a translator sends LanguageChange itself; the name is then
            // unchanged and nothing is installed twice.
            const QString localeName = QLocale::system().name();
            if (localeName != installedLocaleName) {
                installedLocaleName = localeName;
                installTranslations(true);
            }
        }
        return QObject::eventFilter(watched, event);
    }

    QString installedLocaleName;
};

void installTranslations(bool isReload)
{
    // English first: a translation of the system language installed after it wins
    // wherever both have a text.
    installTranslationFor(QStringLiteral("en"));

    const QLocale system = QLocale::system();
    const QString name = system.name();
    if (name != QLatin1String("en") && !installTranslationFor(name) && !installTranslationFor(system.bcp47Name())) {
        const int underscore = name.indexOf(QLatin1Char('_'));
        if (underscore > 0) {
            installTranslationFor(name.left(underscore));
        }
    }

    if (!isReload) {
        QCoreApplication *app = QCoreApplication::instance();
        auto *watcher = new LanguageChangeWatcher(app);
        watcher->installedLocaleName = QLocale::system().name();
        app->installEventFilter(watcher);
    }
}

// Carries the installation over to the application's thread when the library was
// loaded on another one: translators must live with their parent, the application.
class Loader : public QObject
{
protected:
    void timerEvent(QTimerEvent *) override
    {
        installTranslations(false);
        deleteLater();
    }
};

void translationStartUp()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        installTranslations(false);
        return;
    }
    auto *loader = new Loader;
    loader->moveToThread(app->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}
}

Q_COREAPP_STARTUP_FUNCTION(translationStartUp)

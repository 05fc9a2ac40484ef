// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The catalog loader runs when the application object is created, so every case runs
// translationprobe in a child process whose environment is prepared before it starts:
// XDG_DATA_HOME holding catalogs under locale/<dir>/LC_MESSAGES/ and LC_ALL naming the
// system locale.

#include "test-config.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{
const QString builtGermanCatalog = QStringLiteral(ORTHEL_BINARY_DIR "/share/locale/de/LC_MESSAGES/orthel6_qt.qm");
const QString builtFrenchCatalog = QStringLiteral(ORTHEL_BINARY_DIR "/share/locale/fr/LC_MESSAGES/orthel6_qt.qm");

QString catalogIn(const QString &dir)
{
    return QStringLiteral("locale/%1/LC_MESSAGES/orthel6_qt.qm").arg(dir);
}

// What the probe printed, by checkpoint: its "catalog" and "text" lines.
struct ProbeResult
{
    QMap<QString, QStringList> catalogs;
    QMap<QString, QString> texts;
    QStringList warnings;
};
}

class TranslationLoaderTest : public QObject
{
    Q_OBJECT

private:
    // Lays out @p catalogs (directory name → catalog file to copy, or empty for a
    // corrupt file) in a fresh data directory and runs the probe there.
    ProbeResult runProbe(const QString &locale, const QMap<QString, QString> &catalogs, const QStringList &arguments)
    {
        ProbeResult result;
        QTemporaryDir dataHome;
        if (!dataHome.isValid()) {
            qFatal("cannot create a data directory");
        }
        for (auto it = catalogs.cbegin(); it != catalogs.cend(); ++it) {
            const QString target = dataHome.filePath(catalogIn(it.key()));
            QDir().mkpath(QFileInfo(target).path());
            if (it.value().isEmpty()) {
                QFile corrupt(target);
                if (!corrupt.open(QIODevice::WriteOnly) || corrupt.write("this is not a catalog\n") < 0) {
                    qFatal("cannot write a corrupt catalog");
                }
            } else if (!QFile::copy(it.value(), target)) {
                qFatal("cannot copy %s", qPrintable(it.value()));
            }
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        // Keeps catalogs installed on this machine out of the search.
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataHome.filePath(QStringLiteral("no-system-data")));
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.remove(QStringLiteral("LANG"));

        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(TRANSLATION_PROBE), arguments);
        if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            result.warnings << QStringLiteral("probe failed: ") + QString::fromUtf8(probe.readAllStandardError());
        }
        QString checkpoint;
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QString value = line.section(QLatin1Char(' '), 1);
            if (line.startsWith(QLatin1String("== "))) {
                checkpoint = value;
                result.catalogs[checkpoint];
            } else if (line.startsWith(QLatin1String("catalog "))) {
                result.catalogs[checkpoint] << value;
            } else if (line.startsWith(QLatin1String("text "))) {
                result.texts[checkpoint] = value;
            } else {
                result.warnings << line;
            }
        }
        return result;
    }

    static QStringList catalogsIn(const QStringList &dirs)
    {
        QStringList paths;
        for (const QString &dir : dirs) {
            paths << catalogIn(dir);
        }
        return paths;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(builtGermanCatalog), qPrintable(builtGermanCatalog));
        QVERIFY2(QFile::exists(builtFrenchCatalog), qPrintable(builtFrenchCatalog));
    }

    // Which catalogs are installed, in which order, for a system locale and the
    // catalogs present. The English one always comes first.
    void fallbacks_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("corrupt");
        QTest::addColumn<QStringList>("installed");

        QTest::newRow("nothing present") << QStringLiteral("it_IT.UTF-8") << QStringList() << QStringList() << QStringList();
        QTest::newRow("full name wins over the bare language")
            << QStringLiteral("de_AT.UTF-8") << QStringList{QStringLiteral("de_AT"), QStringLiteral("de-AT"), QStringLiteral("de")} << QStringList()
            << QStringList{QStringLiteral("de_AT")};
        QTest::newRow("BCP 47 name after the full name") << QStringLiteral("de_AT.UTF-8") << QStringList{QStringLiteral("de-AT"), QStringLiteral("de")}
                                                         << QStringList() << QStringList{QStringLiteral("de-AT")};
        QTest::newRow("bare language last") << QStringLiteral("pt_PT.UTF-8") << QStringList{QStringLiteral("pt")} << QStringList()
                                            << QStringList{QStringLiteral("pt")};
        // Qt leaves the likely territory out of the BCP 47 name (pt_BR is "pt").
        QTest::newRow("likely territory") << QStringLiteral("pt_BR.UTF-8") << QStringList{QStringLiteral("pt")} << QStringList()
                                          << QStringList{QStringLiteral("pt")};
        QTest::newRow("English first, then the system language") << QStringLiteral("en_GB.UTF-8") << QStringList{QStringLiteral("en"), QStringLiteral("en_GB")}
                                                                 << QStringList() << QStringList{QStringLiteral("en"), QStringLiteral("en_GB")};
        QTest::newRow("English system locale installs English twice")
            << QStringLiteral("en_US.UTF-8") << QStringList{QStringLiteral("en")} << QStringList() << QStringList{QStringLiteral("en"), QStringLiteral("en")};
        QTest::newRow("corrupt catalog skipped") << QStringLiteral("pt_PT.UTF-8") << QStringList{QStringLiteral("pt")}
                                                 << QStringList{QStringLiteral("pt_PT"), QStringLiteral("pt-PT")} << QStringList{QStringLiteral("pt")};
        QTest::newRow("corrupt English catalog skipped")
            << QStringLiteral("de_DE.UTF-8") << QStringList{QStringLiteral("de")} << QStringList{QStringLiteral("en")} << QStringList{QStringLiteral("de")};
        // "C" has no underscore: after its BCP 47 name ("en") there is no bare language to try.
        QTest::newRow("C locale") << QStringLiteral("C") << QStringList{QStringLiteral("C"), QStringLiteral("en")} << QStringList()
                                  << QStringList{QStringLiteral("en"), QStringLiteral("C")};
    }

    void fallbacks()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, present);
        QFETCH(QStringList, corrupt);
        QFETCH(QStringList, installed);

        QMap<QString, QString> catalogs;
        for (const QString &dir : present) {
            catalogs.insert(dir, builtGermanCatalog);
        }
        for (const QString &dir : corrupt) {
            catalogs.insert(dir, QString());
        }
        const ProbeResult result = runProbe(locale, catalogs, {QStringLiteral("before-app")});
        QCOMPARE(result.warnings, QStringList());
        QCOMPARE(result.catalogs.value(QStringLiteral("startup")), catalogsIn(installed));
    }

    // Run from the build tree, the library finds the catalogs built beside it when
    // the data directories have none; a catalog there still wins.
    void buildTreeCatalogs_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("inDataHome");
        QTest::addColumn<QString>("text");
        QTest::newRow("German, only built") << QStringLiteral("de_DE.UTF-8") << false << QStringLiteral("Unbekanntes Wort:");
        QTest::newRow("French, only built") << QStringLiteral("fr_FR.UTF-8") << false << QStringLiteral("Mot inconnu\u00a0:");
        QTest::newRow("German, also in the data directory") << QStringLiteral("de_DE.UTF-8") << true << QStringLiteral("Unbekanntes Wort:");
    }

    void buildTreeCatalogs()
    {
        QFETCH(QString, locale);
        QFETCH(bool, inDataHome);
        QFETCH(QString, text);
        QMap<QString, QString> catalogs;
        if (inDataHome) {
            catalogs.insert(QStringLiteral("de"), builtGermanCatalog);
        }
        const ProbeResult result = runProbe(locale, catalogs, {QStringLiteral("before-app")});
        QCOMPARE(result.warnings, QStringList());
        const QString built = locale.startsWith(QLatin1String("de")) ? builtGermanCatalog : builtFrenchCatalog;
        QCOMPARE(result.catalogs.value(QStringLiteral("startup")), inDataHome ? catalogsIn({QStringLiteral("de")}) : QStringList{built});
        QCOMPARE(result.texts.value(QStringLiteral("startup")), text);
    }

    // The library may be loaded before the application object exists (the usual case
    // of a linked library), after it, or from a worker thread after it: the catalogs
    // always end up installed on the application's thread.
    void loadingMoments_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("before the application") << QStringLiteral("before-app");
        QTest::newRow("after the application") << QStringLiteral("after-app");
        QTest::newRow("from a worker thread") << QStringLiteral("worker-thread");
    }

    void loadingMoments()
    {
        QFETCH(QString, mode);
        const ProbeResult result = runProbe(QStringLiteral("de_DE.UTF-8"), {{QStringLiteral("de"), builtGermanCatalog}}, {mode});
        // Any translator created off the application's thread would make Qt warn
        // about a parent in another thread.
        QCOMPARE(result.warnings, QStringList());
        if (mode == QLatin1String("worker-thread")) {
            QCOMPARE(result.catalogs.value(QStringLiteral("loaded")), QStringList());
        }
        QCOMPARE(result.catalogs.value(QStringLiteral("startup")), catalogsIn({QStringLiteral("de")}));
        QCOMPARE(result.texts.value(QStringLiteral("startup")), QStringLiteral("Unbekanntes Wort:"));
    }

    void languageChange()
    {
        const ProbeResult result
            = runProbe(QStringLiteral("de_DE.UTF-8"), {{QStringLiteral("de"), builtGermanCatalog}, {QStringLiteral("fr"), builtFrenchCatalog}},
                {QStringLiteral("before-app"), QStringLiteral("fr_FR.UTF-8")});
        QCOMPARE(result.warnings, QStringList());
        const QStringList german = catalogsIn({QStringLiteral("de")});
        QCOMPARE(result.catalogs.value(QStringLiteral("startup")), german);
        QCOMPARE(result.catalogs.value(QStringLiteral("unchanged")), german);
        QCOMPARE(result.texts.value(QStringLiteral("unchanged")), QStringLiteral("Unbekanntes Wort:"));

        // The German translator stays; the French one, installed later, wins.
        const QStringList both = catalogsIn({QStringLiteral("de"), QStringLiteral("fr")});
        QCOMPARE(result.catalogs.value(QStringLiteral("switched")), both);
        QCOMPARE(result.texts.value(QStringLiteral("switched")), QStringLiteral("Mot inconnu\u00a0:"));
        QCOMPARE(result.catalogs.value(QStringLiteral("switched-unchanged")), both);
    }
};

QTEST_GUILESS_MAIN(TranslationLoaderTest)

#include "tst_translationloader.moc"

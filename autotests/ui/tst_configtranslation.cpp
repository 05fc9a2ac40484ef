// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Started with a German system locale and the built catalogs in the data directories
// (see CMakeLists.txt): the library's catalog loader has installed the German catalog
// by the time the application object exists.

#include "configdialog.h"
#include "configformtest.h"
#include "test-config.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <private/qlocale_p.h>

class ConfigTranslationTest : public QObject
{
    Q_OBJECT

    // Every text of the form is the catalog's translation of the English one.
    void compareTranslated(const QWidget *root, bool differsFromEnglish)
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, property);
        QFETCH(QString, text);
        const auto *widget = root->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        const QString translated = QCoreApplication::translate("OrthelConfigUI", text.toUtf8().constData());
        QCOMPARE(widget->property(property.constData()).toString(), translated);
        if (differsFromEnglish) {
            QCOMPARE_NE(translated, text);
        }
    }

    QStringList pageTitles() const
    {
        const auto *pages = m_dialog->findChild<QTabWidget *>(QStringLiteral("OrthelConfigPages"));
        QStringList titles;
        for (int i = 0; pages && i < pages->count(); ++i) {
            titles << pages->tabText(i);
        }
        return titles;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/combo")});
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
        m_dialog = new Orthel::ConfigDialog(nullptr);
    }

    void cleanupTestCase()
    {
        delete m_dialog;
    }

    void german_data()
    {
        addConfigFormTextRows();
    }

    void german()
    {
        compareTranslated(m_dialog, true);
    }

    void germanSamples()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Einstellungen der Rechtschreibprüfung"));
        QCOMPARE(m_dialog->findChild<QWidget *>(QStringLiteral("groupBox1"))->property("title").toString(), QStringLiteral("Bevorzugte Sprachen"));
        QCOMPARE(pageTitles(), (QStringList{QStringLiteral("Rechtschreibung"), QStringLiteral("Eigene Wörter")}));
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("m_importBtn"))->text(), QStringLiteral("&Importieren …"));
    }

    // The desktop's language changes: the loader installs the French catalog, and the
    // open dialog takes up its texts.
    void switchToFrench()
    {
        qputenv("LC_ALL", "fr_FR.UTF-8");
        {
            // The system locale is read from the environment once; a fresh
            // system-locale object makes Qt read it again.
            QSystemLocale refresh;
        }
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(QLocale::system().name(), QStringLiteral("fr_FR"));
        // The application posts the change on to its top-level widgets.
        QCoreApplication::processEvents();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Configuration de la vérification orthographique"));
        QCOMPARE(m_dialog->findChild<QWidget *>(QStringLiteral("groupBox1"))->property("title").toString(), QStringLiteral("Langues préférées"));
        QCOMPARE(pageTitles(), (QStringList{QStringLiteral("Orthographe"), QStringLiteral("Mots personnels")}));
        QCOMPARE(m_dialog->findChild<QPushButton *>(QStringLiteral("m_importBtn"))->text(), QStringLiteral("&Importer…"));
    }

    void french_data()
    {
        addConfigFormTextRows();
    }

    void french()
    {
        // "Options" is French too.
        compareTranslated(m_dialog, false);
    }

private:
    Orthel::ConfigDialog *m_dialog = nullptr;
};

QTEST_MAIN(ConfigTranslationTest)

#include "tst_configtranslation.moc"

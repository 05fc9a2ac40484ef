// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The dictionary list a QML settings page shows: the rows of Settings.dictionaryModel are in
// the order a reader of the UI language looks for a name in, as the widgets' lists are.

#include "quickfixture.h"
#include "readingorders.h"
#include "test-config.h"

#include "loader.h"

#include <QAbstractListModel>

namespace
{
const QByteArray settingsElement = R"(
import org.nuvo.orthel
Settings {}
)";

// The model of a Settings element made by QML.
QAbstractListModel *modelOf(QObject *settings)
{
    return settings->property("dictionaryModel").value<QAbstractListModel *>();
}

QStringList codesOf(const QAbstractListModel *model)
{
    QStringList codes;
    for (int row = 0; row < model->rowCount(); ++row) {
        codes << model->index(row, 0).data(model->roleNames().key("languageCode")).toString();
    }
    return codes;
}
}

// Dictionaries for eighteen languages whose names are written in four scripts, with and
// without capitals and accents.
class QuickDictionaryModelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/languages")});
        QVERIFY(Orthel::Loader::openLoader());
        QCOMPARE(Orthel::Loader::openLoader()->languages().size(), 18);
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        store()->setPreferredLanguages({});
    }

    // By the names as shown, in the collation of the UI language.
    void rowOrder_data()
    {
        QTest::addColumn<QString>("uiLanguage");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English UI") << QStringLiteral("en_US") << latinAlphabetOrder();
        // The C locale's texts are English.
        QTest::newRow("C locale") << QStringLiteral("C") << latinAlphabetOrder();
        QTest::newRow("German UI") << QStringLiteral("de_DE") << latinAlphabetOrder();
        QTest::newRow("Swedish UI") << QStringLiteral("sv_SE") << swedishOrder();
    }

    void rowOrder()
    {
        QFETCH(QString, uiLanguage);
        QFETCH(QStringList, expected);
        QLocale::setDefault(QLocale(uiLanguage));
        QQmlEngine engine;
        const std::unique_ptr<QObject> settings = createFromQml(engine, settingsElement);
        QVERIFY(settings);
        const QAbstractListModel *model = modelOf(settings.get());
        QVERIFY(model);
        QCOMPARE(codesOf(model), expected);
        // The names stay as the display-name rules make them.
        const Orthel::Loader *loader = Orthel::Loader::openLoader();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            QCOMPARE(index.data(Qt::DisplayRole).toString(), loader->languageNameForCode(expected.at(row)));
        }
    }

    // Checking a row marks that row's dictionary, whatever place collation gave it.
    void checkingFollowsTheRow()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        QQmlEngine engine;
        const std::unique_ptr<QObject> settings = createFromQml(engine, settingsElement);
        QVERIFY(settings);
        QAbstractListModel *model = modelOf(settings.get());
        const int austrian = int(codesOf(model).indexOf(QStringLiteral("de_AT")));
        QCOMPARE(austrian, 13);
        QVERIFY(model->setData(model->index(austrian, 0), true, Qt::CheckStateRole));
        QVERIFY(model->index(austrian, 0).data(Qt::CheckStateRole).toBool());
        QCOMPARE(store()->preferredLanguages(), QStringList{QStringLiteral("de_AT")});
        QCOMPARE(model->index(austrian - 1, 0).data(Qt::CheckStateRole).toBool(), false);
    }
};

QTEST_MAIN(QuickDictionaryModelTest)

#include "tst_quickdictionarymodel.moc"

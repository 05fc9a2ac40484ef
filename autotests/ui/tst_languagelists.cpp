// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configformtest.h"
#include "configview.h"
#include "core/storagereset.h"
#include "dictionarycombobox.h"
#include "readingorders.h"
#include "test-config.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace
{
// The codes of the combo's entries, a separator as "--".
QStringList codes(const QComboBox &combo)
{
    QStringList result;
    for (int i = 0; i < combo.count(); ++i) {
        const QString code = combo.itemData(i).toString();
        result << (code.isEmpty() ? QStringLiteral("--") : code);
    }
    return result;
}

// The codes of the language items the filter leaves visible.
QStringList visibleCodes(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden()) {
            result << list->item(i)->data(Qt::UserRole).toString();
        }
    }
    return result;
}
}

// A process with dictionaries for eighteen languages whose names are written in four
// scripts, with and without capitals and accents.
class LanguageListsTest : public QObject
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

    // By the names as shown, in the collation of the UI language, section by section.
    void comboOrder_data()
    {
        QTest::addColumn<QString>("uiLanguage");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English UI") << QStringLiteral("en_US") << QStringList() << latinAlphabetOrder();
        // The C locale's texts are English.
        QTest::newRow("C locale") << QStringLiteral("C") << QStringList() << latinAlphabetOrder();
        QTest::newRow("German UI") << QStringLiteral("de_DE") << QStringList() << latinAlphabetOrder();
        QTest::newRow("Swedish UI") << QStringLiteral("sv_SE") << QStringList() << swedishOrder();
        QTest::newRow("preferred section sorted too")
            << QStringLiteral("en_US") << splitCodes("ru_RU ja_JP de_AT en_US")
            << splitCodes("en_US de_AT ru_RU ja_JP -- en_GB cs_CZ de_DE es_ES fr_FR it_IT nl_NL pl_PL pt_PT de_CH sv_SE tr_TR el_GR uk_UA");
    }

    void comboOrder()
    {
        QFETCH(QString, uiLanguage);
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, expected);
        QLocale::setDefault(QLocale(uiLanguage));
        store()->setPreferredLanguages(preferred);
        const Orthel::DictionaryComboBox combo;
        QCOMPARE(codes(combo), expected);
        // The names stay as the display-name rules make them.
        QCOMPARE(combo.itemText(combo.findData(QStringLiteral("de_AT"))), Orthel::Loader::openLoader()->languageNameForCode(QStringLiteral("de_AT")));
    }

    // The preferred-language list follows the combo's order.
    void preferredListOrder()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        const Orthel::ConfigView view;
        const FormAccess form{const_cast<Orthel::ConfigView *>(&view)};
        QCOMPARE(form.languageCodes(), swedishOrder());
    }

    // With this many dictionaries the list gets a filter field; it matches names and
    // codes without regard to case and accents, and hides without unchecking.
    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("accent-free start of a name") << QStringLiteral("oster") << QStringList{QStringLiteral("de_AT")};
        QTest::newRow("any case, inside names") << QStringLiteral("DEUTSCH") << splitCodes("de_AT de_CH de_DE");
        QTest::newRow("a code") << QStringLiteral("ru_") << QStringList{QStringLiteral("ru_RU")};
        QTest::newRow("another script") << QStringLiteral("ελλ") << QStringList{QStringLiteral("el_GR")};
        QTest::newRow("blanks around") << QStringLiteral(" cesk ") << QStringList{QStringLiteral("cs_CZ")};
        QTest::newRow("nothing matches") << QStringLiteral("klingon") << QStringList();
    }

    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        Orthel::ConfigView view;
        const FormAccess form{&view};
        auto *filter = form.child<QLineEdit>("languageFilter");
        auto *list = form.child<QListWidget>("languageList");
        QVERIFY(!filter->isHidden());
        view.setPreferredLanguages({QStringLiteral("de_AT"), QStringLiteral("ja_JP")});

        filter->setText(text);
        QStringList visible = visibleCodes(list);
        visible.sort();
        shown.sort();
        QCOMPARE(visible, shown);
        QCOMPARE(view.preferredLanguages(), (QStringList{QStringLiteral("de_AT"), QStringLiteral("ja_JP")}));
        filter->clear();
        QCOMPARE(visibleCodes(list), form.languageCodes());
    }
};

QTEST_MAIN(LanguageListsTest)

#include "tst_languagelists.moc"

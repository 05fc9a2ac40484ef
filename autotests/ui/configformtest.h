// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_CONFIGFORMTEST_H
#define ORTHEL_TEST_CONFIGFORMTEST_H

#include <QByteArray>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>

// Reaches the widgets of a configuration form built below @p root.
struct FormAccess
{
    // Not owned, and it must be set before a method is called, since the lookups go through it
    // without a null check.
    QWidget *root = nullptr;

    // Searches the whole tree below root, not just its direct children, and yields null when no
    // object has both this name and the type T. A widget of the right name but another type is
    // therefore not found either.
    template<typename T>
    T *child(const char *name) const
    {
        return root->findChild<T *>(QLatin1String(name));
    }

    // The codes of the language list's items, in list order.
    QStringList languageCodes() const
    {
        QStringList codes;
        // The form must already be built here, as the list is used unchecked. Items hidden in the
        // view still count, so a row here equals the item's row in the widget.
        const auto *list = child<QListWidget>("languageList");
        for (int i = 0; i < list->count(); ++i) {
            codes << list->item(i)->data(Qt::UserRole).toString();
        }
        return codes;
    }

    // Relies on languageCodes() giving one entry per item, so that an index into the codes is also
    // a row of the list. The match is exact: "en" does not find "en_GB". An unknown code gives
    // null; the returned item still belongs to the list.
    QListWidgetItem *languageItem(const QString &code) const
    {
        const int row = languageCodes().indexOf(code);
        return row < 0 ? nullptr : child<QListWidget>("languageList")->item(row);
    }

    // @p codes in the order of the language list, those without an item left out.
    QStringList inListOrder(const QStringList &codes) const
    {
        // Walks the list rather than the argument, so the order and any repeats come from the
        // list. With items de, en_GB, fr and the argument fr, xx, de the result is de, fr.
        QStringList result;
        const QStringList all = languageCodes();
        for (const QString &code : all) {
            if (codes.contains(code)) {
                result << code;
            }
        }
        return result;
    }
};

// Gives the displayed texts in row order, hidden items included; the list must not be null.
inline QStringList itemTexts(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i) {
        result << list->item(i)->text();
    }
    return result;
}

// The configuration form's texts in English, by object name and property, as rows of
// a data-driven test with the columns name, property and text.
inline void addConfigFormTextRows()
{
    // The columns have to exist before the first row, and each row must stream its values in this
    // order and with these types.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");
    // Kept as QByteArray because QTest stores a streamed string literal as a QString, which would
    // not fit the property column.
    const QByteArray text("text");
    const QByteArray title("title");
    QTest::newRow("nobackendfound") << QStringLiteral("nobackendfound") << text << QStringLiteral("No backend like hunspell/aspell/myspell installed");
    QTest::newRow("textLabel1") << QStringLiteral("textLabel1") << text << QStringLiteral("Default language:");
    // A group box shows its caption through the title property; it has no text property.
    QTest::newRow("groupBox1") << QStringLiteral("groupBox1") << title << QStringLiteral("Preferred Languages");
    QTest::newRow("languageFilter") << QStringLiteral("languageFilter") << QByteArray("placeholderText") << QStringLiteral("Filter languages");
    QTest::newRow("languageList") << QStringLiteral("languageList") << QByteArray("toolTip") << QStringLiteral("Choose your preferred languages");
    // The ampersand marks the keyboard mnemonic and is part of the property's value, so a moved or
    // lost mnemonic fails the row too.
    QTest::newRow("vcfg_checkAllLanguages") << QStringLiteral("vcfg_checkAllLanguages") << text << QStringLiteral("C&heck against all of my languages");
    // A second row for the same check box: the tag differs so that a failure can be told apart,
    // while the name column stays the real object name.
    QTest::newRow("vcfg_checkAllLanguages tool tip")
        << QStringLiteral("vcfg_checkAllLanguages") << QByteArray("toolTip")
        << QStringLiteral("A word is marked as misspelled only when neither the default language nor any of the preferred languages accepts it.");
    QTest::newRow("groupBox11") << QStringLiteral("groupBox11") << title << QStringLiteral("Options");
    QTest::newRow("vcfg_autodetectLanguage") << QStringLiteral("vcfg_autodetectLanguage") << text << QStringLiteral("Enable autodetection of &language");
    QTest::newRow("vcfg_backgroundCheckerEnabled") << QStringLiteral("vcfg_backgroundCheckerEnabled") << text
                                                   << QStringLiteral("Enable &background spellchecking");
    QTest::newRow("vcfg_checkerEnabledByDefault") << QStringLiteral("vcfg_checkerEnabledByDefault") << text
                                                  << QStringLiteral("&Automatic spell checking enabled by default");
    QTest::newRow("vcfg_skipUppercase") << QStringLiteral("vcfg_skipUppercase") << text << QStringLiteral("Skip all &uppercase words");
    QTest::newRow("vcfg_skipRunTogether") << QStringLiteral("vcfg_skipRunTogether") << text << QStringLiteral("S&kip run-together words");
    QTest::newRow("groupBox") << QStringLiteral("groupBox") << title << QStringLiteral("Ignored Words");
    QTest::newRow("addButton") << QStringLiteral("addButton") << text << QStringLiteral("&Add");
    QTest::newRow("removeButton") << QStringLiteral("removeButton") << text << QStringLiteral("&Remove");
}

// Compares the text of the row's widget, found by object name below @p root.
inline void compareConfigFormText(const QWidget *root)
{
    // QFETCH looks a column up by the variable's name, so these three must match the names given
    // to addColumn.
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, text);
    const auto *widget = root->findChild<QWidget *>(name);
    // Stops before the null pointer is used and prints the missing name. It returns from this
    // helper only; the calling test function carries on.
    QVERIFY2(widget, qPrintable(name));
    // An unknown property reads as an empty string, which fails here because no row expects an
    // empty text.
    QCOMPARE(widget->property(property.constData()).toString(), text);
}

#endif

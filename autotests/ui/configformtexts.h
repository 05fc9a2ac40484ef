// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_CONFIGFORMTEXTS_H
#define ORTHEL_TEST_CONFIGFORMTEXTS_H

#include <QByteArray>
#include <QString>
#include <QTest>
#include <QWidget>

// The configuration form's texts in English, by object name and property, as rows of
// a data-driven test with the columns name, property and text.
inline void addConfigFormTextRows()
{
    // A test's data function calls this, and the test function of the same name then runs once per
    // row. The column names are what compareConfigFormText() fetches by.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");
    // Typed to match the property column; a bare literal would be stored as a QString and be
    // rejected by QTest.
    const QByteArray text("text");
    const QByteArray title("title");
    // The tag repeats the object name, so a failure report points straight at the widget.
    QTest::newRow("nobackendfound") << QStringLiteral("nobackendfound") << text << QStringLiteral("No backend like hunspell/aspell/myspell installed");
    QTest::newRow("textLabel1") << QStringLiteral("textLabel1") << text << QStringLiteral("Default language:");
    QTest::newRow("groupBox1") << QStringLiteral("groupBox1") << title << QStringLiteral("Preferred Languages");
    // The list has no caption of its own, so its tool tip is the text compared.
    QTest::newRow("languageList") << QStringLiteral("languageList") << QByteArray("toolTip") << QStringLiteral("Choose your preferred languages");
    QTest::newRow("groupBox11") << QStringLiteral("groupBox11") << title << QStringLiteral("Options");
    // Expected texts include the mnemonic's ampersand, as the property returns it unrendered.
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
    // Works only in a test function whose data function added these columns, since the values come
    // from the current row.
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, text);
    // Searching for plain QWidget lets one lookup serve labels, buttons, group boxes and the list
    // alike. The root itself is not part of the search.
    const auto *widget = root->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // Reading through the property system avoids a cast to each widget class. A misspelled
    // property name gives an empty string and so a failed comparison, not a skipped one.
    QCOMPARE(widget->property(property.constData()).toString(), text);
}

#endif

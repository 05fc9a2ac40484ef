// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionarycombobox.h"
#include "loader.h"
#include "settingsimpl.h"
#include "signalrecorder.h"
#include "test-config.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QTest>

#include <memory>

namespace
{
const QString german = QStringLiteral("de_DE");
const QString english = QStringLiteral("en_US");
const QString french = QStringLiteral("fr_FR");
// No backend serves this code, so it can be in the box only as a preferred language.
const QString unserved = QStringLiteral("it_IT");

// These settings belong to the loader and are shared by the whole process. What one test sets
// stays set until init() clears it for the next.
Orthel::SettingsImpl *store()
{
    return Orthel::Loader::openLoader()->settings();
}

QString nameOf(const QString &code)
{
    return Orthel::Loader::openLoader()->languageNameForCode(code);
}

// Every entry as "<text>=<code>", a separator as "--" (followed by its code, if it had one).
QStringList entries(const QComboBox &combo)
{
    QStringList result;
    for (int i = 0; i < combo.count(); ++i) {
        // QComboBox::insertSeparator() gives its row this accessible description, and that role is
        // what tells a separator from an entry with an empty text.
        if (combo.itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
            result << QStringLiteral("--") + combo.itemData(i).toString();
        } else {
            result << combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString();
        }
    }
    return result;
}

// Builds the form entries() reports, so for fr_FR the language's name followed by "=fr_FR". The
// name is asked of the loader and not written out, which keeps the expectations independent of how
// languages are named.
QString entry(const QString &code)
{
    return nameOf(code) + QLatin1Char('=') + code;
}

// Sorts by displayed name, not by code, with the plain QString comparison that knows no locale
// rules. The expected order of each section in the box comes from here.
QStringList byName(QStringList codes)
{
    std::sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) {
        return nameOf(a) < nameOf(b);
    });
    return codes;
}

QStringList entriesOf(const QStringList &codes)
{
    QStringList result;
    for (const QString &code : codes) {
        result << entry(code);
    }
    return result;
}
}

// A process with one backend serving de_DE, en_US and fr_FR.
class DictionaryComboBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The paths are replaced before the loader is opened, so that the plugins below this root
        // are the ones it finds.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/combo")});
        QVERIFY(Orthel::Loader::openLoader());
        // selection() waits for debug messages of this category. QTest::ignoreMessage() fails a
        // test whose message never arrives, so the category has to be switched on.
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.ui.debug=true"));
    }

    // Runs before each test function and each data row. The flag is cleared after the list, so it
    // ends up false whatever setting the list did to it.
    void init()
    {
        store()->setPreferredLanguages({});
        store()->setModified(false);
    }

    void sections_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("expected");
        const QStringList all = byName({german, english, french});
        QTest::newRow("no preferred language: no separator") << QStringList() << entriesOf(all);
        // The expected order comes from byName() and not from the order in which the preferred
        // languages were given. With nothing left for the second section, the separator is still
        // there as the last row.
        QTest::newRow("all preferred: ends with the separator") << QStringList{french, english, german} << entriesOf(all) + QStringList{QStringLiteral("--")};
        // A preferred language without a dictionary is listed with the preferred ones.
        QStringList first = byName({french, unserved});
        // Five rows: fr_FR and it_IT by name, the separator, then de_DE and en_US by name. French
        // has a dictionary too, but is not repeated below the separator.
        QTest::newRow("preferred first, each once") << QStringList{unserved, french}
                                                    << entriesOf(first) + QStringList{QStringLiteral("--")} + entriesOf(byName({german, english}));
    }

    void sections()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, expected);
        store()->setPreferredLanguages(preferred);
        // Built after the preferred languages are set, because the box reads them when it is
        // constructed and does not follow later changes.
        const Orthel::DictionaryComboBox combo;
        QCOMPARE(entries(combo), expected);
        QCOMPARE(combo.currentIndex(), 0);
        // Splits the first expected entry at the equals sign: section 0 is the name, the rest is
        // the code.
        QCOMPARE(combo.currentDictionaryName(), expected.first().section(QLatin1Char('='), 0, 0));
        QCOMPARE(combo.currentDictionary(), expected.first().section(QLatin1Char('='), 1));
    }

    // Nothing follows the configuration by itself.
    void reloadCombo_takesUpChanges()
    {
        Orthel::DictionaryComboBox combo;
        // init() left no preferred language, so this is the plain list of three without a
        // separator. It must survive the change of the settings until reloadCombo() is called.
        const QStringList before = entries(combo);
        store()->setPreferredLanguages({french});
        QCOMPARE(entries(combo), before);
        combo.reloadCombo();
        QCOMPARE(entries(combo), QStringList{entry(french)} + QStringList{QStringLiteral("--")} + entriesOf(byName({german, english})));
    }

    // By name the current entry is refused, by code it is accepted; neither emits.
    void selection_data()
    {
        // Two values of target are placeholders: an empty string stands for the entry that is
        // current at the start, and "empty" for an empty argument. Other values are codes, which
        // selection() turns into names for the rows by name.
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("moves");
        QTest::newRow("by code") << true << french << true << true;
        QTest::newRow("by code, current") << true << QString() << true << false;
        QTest::newRow("by code, unknown") << true << QStringLiteral("xx_XX") << false << false;
        QTest::newRow("by code, empty") << true << QStringLiteral("empty") << false << false;
        // Codes are compared with their case, so fr_fr does not find fr_FR.
        QTest::newRow("by code, other case") << true << QStringLiteral("fr_fr") << false << false;
        QTest::newRow("by name") << false << french << true << true;
        QTest::newRow("by name, current") << false << QString() << false << false;
        QTest::newRow("by name, unknown") << false << QStringLiteral("xx_XX") << false << false;
        QTest::newRow("by name, empty") << false << QStringLiteral("empty") << false << false;
    }

    void selection()
    {
        QFETCH(bool, byCode);
        QFETCH(QString, target);
        QFETCH(bool, result);
        QFETCH(bool, moves);
        Orthel::DictionaryComboBox combo;
        SignalRecorder recorder;
        // The recorder keeps the order of the signals, the two lambdas below their arguments.
        recorder.listenTo(&combo);
        QStringList codes;
        connect(&combo, &Orthel::DictionaryComboBox::dictionaryChanged, this, [&codes](const QString &code) {
            codes << code;
        });
        QStringList names;
        connect(&combo, &Orthel::DictionaryComboBox::dictionaryNameChanged, this, [&names](const QString &name) {
            names << name;
        });

        const int start = combo.currentIndex();
        // Stays empty for the target "empty", which neither branch below handles.
        QString argument;
        if (target.isEmpty()) {
            argument = byCode ? combo.currentDictionary() : combo.currentDictionaryName();
        } else if (target != QLatin1String("empty")) {
            // findData() looks for the code. An unknown code is passed on as it is even by name,
            // so that the message expected below can quote the target.
            const bool known = combo.findData(target) >= 0;
            argument = byCode || !known ? target : nameOf(target);
            if (!known) {
                // Has to be announced before the call that logs it, and must match to the letter,
                // quotes included.
                QTest::ignoreMessage(QtDebugMsg,
                    qPrintable((byCode ? QStringLiteral("dictionary not found \"") : QStringLiteral("name not found \"")) + target + QLatin1Char('"')));
            }
        }
        const bool answer = byCode ? combo.assignByDictionnary(argument) : combo.assignDictionnaryName(argument);
        QCOMPARE(answer, result);
        if (moves) {
            QCOMPARE(combo.currentDictionary(), target);
            // A successful move emits both signals, the code first.
            QCOMPARE(recorder.take(), (QStringList{QStringLiteral("dictionaryChanged"), QStringLiteral("dictionaryNameChanged")}));
            QCOMPARE(codes, QStringList{target});
            QCOMPARE(names, QStringList{nameOf(target)});
        } else {
            // A refused call, or one for the entry already current, leaves the index alone and is
            // silent.
            QCOMPARE(combo.currentIndex(), start);
            QCOMPARE(recorder.take(), QStringList());
        }
    }

    // The result-less forms act the same.
    void setCurrentBy()
    {
        Orthel::DictionaryComboBox combo;
        SignalRecorder recorder;
        recorder.listenTo(&combo);
        combo.setCurrentByDictionary(french);
        QCOMPARE(combo.currentDictionary(), french);
        combo.setCurrentByDictionaryName(nameOf(german));
        QCOMPARE(combo.currentDictionary(), german);
        // Two moves with two signals each. The count holds only because the box does not start on
        // French: selecting the current entry would emit nothing.
        QCOMPARE(recorder.take().size(), 4);
    }

    void userChoice_emitsCodeThenName()
    {
        Orthel::DictionaryComboBox combo;
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        SignalRecorder recorder;
        recorder.listenTo(&combo);
        QStringList arguments;
        // Both lambdas append to one list, so the comparison below also proves that the code
        // arrives before the name.
        connect(&combo, &Orthel::DictionaryComboBox::dictionaryChanged, this, [&arguments](const QString &code) {
            arguments << code;
        });
        connect(&combo, &Orthel::DictionaryComboBox::dictionaryNameChanged, this, [&arguments](const QString &name) {
            arguments << name;
        });

        // The key goes through the widget's own event handling, as a user's choice does, whereas
        // setCurrentIndex() further down changes the index directly. The window has to be exposed
        // first.
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(recorder.take(), (QStringList{QStringLiteral("dictionaryChanged"), QStringLiteral("dictionaryNameChanged")}));
        QCOMPARE(arguments, (QStringList{combo.currentDictionary(), combo.currentDictionaryName()}));

        // A change made by the application through QComboBox is no choice of the user's.
        combo.setCurrentIndex(2);
        QCOMPARE(recorder.take(), QStringList());
    }
};

// The box is a widget and needs the QApplication that this macro creates.
QTEST_MAIN(DictionaryComboBoxTest)

#include "tst_dictionarycombobox.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configdialog.h"
#include "configformtest.h"
#include "configwidget.h"
#include "core/storagereset.h"
#include "dictionarycombobox.h"
#include "settings.h"
#include "signalrecorder.h"
#include "test-config.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace
{
// Used in two ways: as the codes of the entries in the language combo and list, and as the suffix
// of the storage keys that hold the ignore lists, such as "ignore_fr_FR". A changed code therefore
// has to be changed in those keys too.
const QString german = QStringLiteral("de_DE");
const QString english = QStringLiteral("en_US");
const QString french = QStringLiteral("fr_FR");

// The stored keys save() writes, with their values.
QVariantMap storedValues()
{
    // storage() hands out a new QSettings for each call. Instances on the same location share
    // their data within a process, so a read here sees what the store has just written without a
    // sync() in between.
    const QSettings settings = storage();
    QVariantMap values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        values.insert(key, settings.value(key));
    }
    return values;
}

// The stored configuration every test starts from: nothing at its default.
void storeNonDefaults()
{
    // Several tests save ignore lists, other defaults or other switches. Without the reset these
    // would leak into the next test; dialog_cancelSavesNothing(), for one, requires that no
    // "ignore_en_US" key exists.
    resetStorage();
    Orthel::SettingsImpl *settings = store();
    settings->setDefaultLanguage(french);
    // xx_XX has no dictionary, which exercises how the form keeps such a code. The order matters
    // as well: it has to differ from the order of the form's list, or
    // save_rightAfterBuilding_writesTheFormAsLoaded() could not see the reordering and fails at
    // its own guard.
    settings->setPreferredLanguages({french, QStringLiteral("xx_XX"), german});
    // The one inverted switch: storage says "check uppercase" while the form's box says "skip
    // uppercase", so false here shows as a checked box.
    settings->setCheckUppercase(false);
    settings->setSkipRunTogether(false);
    settings->setBackgroundCheckerEnabled(false);
    settings->setCheckerEnabledByDefault(true);
    settings->setAutodetectLanguage(false);
    settings->setCheckAllLanguages(true);
    // Saved first: the store keeps the ignore list of the language it was read for.
    settings->save();
    // Unsorted, and with two words that differ in case alone. By code unit "B" is 66, "a" 97 and
    // "b" 98, so the expected sorted list throughout the tests is B, a, b.
    settings->setCurrentIgnoreList({QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")});
    settings->save();
}
}

// The widget and the dialog in a process with one backend serving de_DE, en_US and fr_FR.
class ConfigWidgetTest : public QObject
{
    Q_OBJECT

    void addWord(const QString &word)
    {
        m_form.child<QLineEdit>("newIgnoreEdit")->setText(word);
        // The handler is reached even where the button would not take the click.
        QVERIFY(QMetaObject::invokeMethod(m_widget.get(), "slotIgnoreWordAdded"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The path has to be set before the loader is opened, because the backends are looked up
        // there. It replaces the default paths, so backends installed on the machine stay out and
        // the set of languages is fixed.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/combo")});
        QVERIFY(Orthel::Loader::openLoader());
    }

    // Runs before each test function and each data row. The settings are stored first because the
    // widget reads them while it is built. The form helper then gets the new widget, since the one
    // it pointed to was destroyed by the assignment. The spy comes last and so counts from a
    // finished widget: a signal sent directly from the constructor is not in its count.
    void init()
    {
        storeNonDefaults();
        m_widget = std::make_unique<Orthel::ConfigWidget>(nullptr);
        m_form.root = m_widget.get();
        m_changes = std::make_unique<QSignalSpy>(m_widget.get(), &Orthel::ConfigWidget::configChanged);
    }

    void building_showsTheStoredValuesSilently()
    {
        // Gives a change signal queued during construction the chance to arrive; without it the
        // check for silence would pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(m_changes->size(), 0);

        QCOMPARE(m_widget->layout()->objectName(), QStringLiteral("OrthelConfigUILayout"));
        QCOMPARE(m_widget->layout()->contentsMargins(), QMargins());
        // A dynamic property that was not set reads as an invalid QVariant, which differs from
        // true, so this also fails when the property is missing.
        QCOMPARE(m_form.child<QListWidget>("languageList")->property("_zephon_force_frame"), QVariant(true));
        QCOMPARE(m_widget->language(), french);
        QCOMPARE(m_form.child<Orthel::DictionaryComboBox>("m_langCombo")->currentDictionary(), french);
        // A preferred language without a dictionary is listed with the preferred ones.
        QCOMPARE(m_form.languageCodes().size(), 4);
        QCOMPARE(m_form.languageItem(QStringLiteral("xx_XX"))->checkState(), Qt::Checked);
        QCOMPARE(m_form.languageItem(french)->checkState(), Qt::Checked);
        QCOMPARE(m_form.languageItem(german)->checkState(), Qt::Checked);
        QCOMPARE(m_form.languageItem(english)->checkState(), Qt::Unchecked);
        QVERIFY(m_form.child<QCheckBox>("vcfg_skipUppercase")->isChecked());
        QVERIFY(!m_form.child<QCheckBox>("vcfg_skipRunTogether")->isChecked());
        QVERIFY(m_form.child<QCheckBox>("vcfg_checkerEnabledByDefault")->isChecked());
        QVERIFY(!m_form.child<QCheckBox>("vcfg_autodetectLanguage")->isChecked());
        QVERIFY(m_form.child<QCheckBox>("vcfg_checkAllLanguages")->isChecked());
        QVERIFY(!m_form.child<QCheckBox>("vcfg_backgroundCheckerEnabled")->isChecked());
        QVERIFY(!m_widget->backgroundCheckingButtonShown());
        QCOMPARE(itemTexts(m_form.child<QListWidget>("ignoreListWidget")), (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
        // isHidden() asks whether the label was hidden explicitly. isVisible() would be false here
        // in any case, as the widget itself has not been shown.
        QVERIFY(m_form.child<QLabel>("nobackendfound")->isHidden());
        // Adding needs text in the edit and removing needs a selected word; a fresh form has
        // neither.
        QVERIFY(!m_form.child<QPushButton>("addButton")->isEnabled());
        QVERIFY(!m_form.child<QPushButton>("removeButton")->isEnabled());
    }

    void texts_data()
    {
        addConfigFormTextRows();
    }

    void texts()
    {
        compareConfigFormText(m_widget.get());
    }

    void metaObject()
    {
        const QMetaObject *meta = m_widget->metaObject();
        QStringList methods;
        // Starting at methodOffset() leaves out what QWidget and QObject declare. The list then
        // holds the class's own signals first and its slots after them, in the order of their
        // declaration, so adding, renaming or moving one of them breaks the comparison. Other
        // tests here call two of these slots by name.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            methods << QString::fromLatin1(meta->method(i).methodSignature());
        }
        QCOMPARE(methods,
            (QStringList{QStringLiteral("configChanged()"), QStringLiteral("save()"), QStringLiteral("setBackgroundCheckingButtonShown(bool)"),
                QStringLiteral("slotDefault()"), QStringLiteral("slotIgnoreWordRemoved()"), QStringLiteral("slotIgnoreWordAdded()"),
                QStringLiteral("slotUpdateButton(QString)"), QStringLiteral("slotSelectionChanged()")}));
    }

    // The preferred languages take the list's order; nothing else changes.
    void save_rightAfterBuilding_writesTheFormAsLoaded()
    {
        // Taken before save(), so that a key which save() adds, drops or alters by accident shows
        // up as a difference. Just the one entry for the preferred languages is then replaced with
        // its expected value.
        QVariantMap expected = storedValues();
        const QStringList preferred = m_form.inListOrder({french, QStringLiteral("xx_XX"), german});
        // Makes sure the test can tell a reordered list from an untouched one; with equal lists
        // the comparisons below would prove nothing.
        QCOMPARE_NE(preferred, store()->preferredLanguages());
        m_widget->save();
        expected.insert(QStringLiteral("preferredLanguages"), preferred);
        QCOMPARE(storedValues(), expected);
        QCOMPARE(store()->preferredLanguages(), preferred);
    }

    // A stored code the list has no item for (here the empty code) is dropped.
    void save_dropsPreferredCodesWithoutItem()
    {
        // The store is changed without a save, which is enough because the new widget reads the
        // store and not the storage. init() has already built a widget from the old values, so it
        // has to be built again.
        store()->setPreferredLanguages({QString(), german});
        m_widget = std::make_unique<Orthel::ConfigWidget>(nullptr);
        m_form.root = m_widget.get();
        // xx_XX is no longer preferred and so has no item, which leaves the three dictionaries.
        // The empty code gets no item either.
        QCOMPARE(m_form.languageCodes().size(), 3);
        m_widget->save();
        QCOMPARE(store()->preferredLanguages(), QStringList{german});
    }

    // Only what the user changed differs in storage after save().
    void save_writesExactlyWhatChanged_data()
    {
        // "edit" is the object name of the control to change, "key" the storage key that has to
        // differ afterwards, and "value" its new content. The values are the opposite of what
        // storeNonDefaults() stored, as toggling a box flips it.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // Traced through: checkUppercase is stored as false, the skip box starts checked, toggling
        // unchecks it, and save() writes checkUppercase as true.
        QTest::newRow("skip uppercase") << QStringLiteral("vcfg_skipUppercase") << QStringLiteral("checkUppercase") << QVariant(true);
        QTest::newRow("skip run-together") << QStringLiteral("vcfg_skipRunTogether") << QStringLiteral("skipRunTogether") << QVariant(true);
        QTest::newRow("checker enabled by default") << QStringLiteral("vcfg_checkerEnabledByDefault") << QStringLiteral("checkerEnabledByDefault")
                                                    << QVariant(false);
        QTest::newRow("autodetect") << QStringLiteral("vcfg_autodetectLanguage") << QStringLiteral("autodetectLanguage") << QVariant(true);
        QTest::newRow("check all languages") << QStringLiteral("vcfg_checkAllLanguages") << QStringLiteral("checkAllLanguages") << QVariant(false);
        QTest::newRow("hidden background checker") << QStringLiteral("vcfg_backgroundCheckerEnabled") << QStringLiteral("backgroundCheckerEnabled")
                                                   << QVariant(true);
        QTest::newRow("language") << QStringLiteral("m_langCombo") << QStringLiteral("defaultLanguage") << QVariant(english);
    }

    void save_writesExactlyWhatChanged()
    {
        QFETCH(QString, edit);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // The first save already brings the preferred languages into the list's order. Doing it
        // before the snapshot keeps that change out of the comparison, so one edited key is the
        // whole difference.
        m_widget->save();
        QVariantMap expected = storedValues();

        // findChild() also filters by type: "m_langCombo" is no QCheckBox, so that row gets null
        // here and takes the branch that sets the language.
        if (auto *box = m_widget->findChild<QCheckBox *>(edit)) {
            box->toggle();
        } else {
            m_widget->setLanguage(value.toString());
            // Choosing a language from code is reported, unlike switching a box from code, which
            // is why the other branch checks no count.
            QCOMPARE(m_changes->size(), 1);
        }
        m_widget->save();
        expected.insert(key, value);
        // Compares the complete key set, so the language row also shows that moving to en_US
        // writes no ignore list for it.
        QCOMPARE(storedValues(), expected);
        QVERIFY(!store()->modified());
    }

    void save_preferredLanguagesInListOrder()
    {
        // Unchecks the three codes that are checked at the start; en_US is unchecked already, so
        // no language is left checked. Each change of an item is reported once, hence the count of
        // three.
        for (const QString &code : {german, french, QStringLiteral("xx_XX")}) {
            m_form.languageItem(code)->setCheckState(Qt::Unchecked);
        }
        QCOMPARE(m_changes->size(), 3);
        // Checked the other way round from the list's order.
        const QStringList order = m_form.languageCodes();
        // Position 2 is checked before position 0, yet 0 comes first in what is saved: the result
        // follows the items' positions and not the order of the clicks.
        m_form.languageItem(order.at(2))->setCheckState(Qt::Checked);
        m_form.languageItem(order.at(0))->setCheckState(Qt::Checked);
        m_widget->save();
        QCOMPARE(storage().value(QStringLiteral("preferredLanguages")).toStringList(), (QStringList{order.at(0), order.at(2)}));
    }

    // The form gets the defaults, nothing else changes until save(); the ignore list
    // in the store keeps its words, and the form shows them.
    void slotDefault_thenSave()
    {
        // Moves the combo away from its stored value, so that slotDefault() has something to move
        // back. The signal this causes is cleared before counting begins.
        m_widget->setLanguage(english);
        m_changes->clear();
        m_widget->slotDefault();
        // For the language, the default is the one held by the store, fr_FR, and not a built-in
        // value. The switches in contrast go back to the built-in defaults, as the checks after
        // save() show.
        QCOMPARE(m_widget->language(), french);
        QCOMPARE(itemTexts(m_form.child<QListWidget>("ignoreListWidget")), (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(store()->currentIgnoreList().size(), 3);
        QVERIFY(!store()->modified());
        // The combo moved back and says so; the switches set from code do not.
        QCOMPARE(m_changes->size(), 1);

        m_widget->save();
        // Negated because the stored key says "check" while the default is given for "skip".
        QCOMPARE(storage().value(QStringLiteral("checkUppercase")).toBool(), !Orthel::Settings::defaultSkipUppercase());
        QCOMPARE(storage().value(QStringLiteral("skipRunTogether")).toBool(), Orthel::Settings::defauktSkipRunTogether());
        QCOMPARE(storage().value(QStringLiteral("backgroundCheckerEnabled")).toBool(), Orthel::Settings::defaultBackgroundCheckerEnabled());
        QCOMPARE(storage().value(QStringLiteral("checkerEnabledByDefault")).toBool(), Orthel::Settings::defaultCheckerEnabledByDefault());
        QCOMPARE(storage().value(QStringLiteral("autodetectLanguage")).toBool(), Orthel::Settings::defaultAutodetectLanguage());
        QCOMPARE(storage().value(QStringLiteral("checkAllLanguages")).toBool(), Orthel::Settings::defaultCheckAllLanguages());
        QCOMPARE(storage().value(QStringLiteral("defaultLanguage")).toString(), french);
        // The preferred languages are not reset: the same three codes are still there, merely in
        // the list's order.
        QCOMPARE(storage().value(QStringLiteral("preferredLanguages")).toStringList(), m_form.inListOrder({french, QStringLiteral("xx_XX"), german}));
        QCOMPARE(storage().value(QStringLiteral("ignore_fr_FR")).toStringList().size(), 3);
    }

    // Ignored words go to the store at once; storage gets them with the next save.
    void addingWords_data()
    {
        // "changed" stands for two results that go together: one configChanged() and a store
        // marked as modified. A word that is already there or empty causes neither.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("changed");
        const QString a = QStringLiteral("a");
        const QString b = QStringLiteral("b");
        const QString B = QStringLiteral("B");
        // The store's sorted words, then the new one.
        QTest::newRow("new word goes last") << QStringLiteral("Amarok") << QStringList{B, a, b, QStringLiteral("Amarok")} << true;
        QTest::newRow("same case: only clears the edit") << b << QStringList{B, a, b} << false;
        QTest::newRow("other case is another word") << QStringLiteral("A") << QStringList{B, a, b, QStringLiteral("A")} << true;
        QTest::newRow("empty edit") << QString() << QStringList{B, a, b} << false;
    }

    void addingWords()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, shown);
        QFETCH(bool, changed);
        auto *add = m_form.child<QPushButton>("addButton");
        // Set once without calling the slot, to see the button follow the text. addWord() then
        // sets the same text again and calls the slot, which reaches the empty case although the
        // button is disabled for it.
        m_form.child<QLineEdit>("newIgnoreEdit")->setText(word);
        QCOMPARE(add->isEnabled(), !word.isEmpty());
        addWord(word);
        QVERIFY(m_form.child<QLineEdit>("newIgnoreEdit")->text().isEmpty());
        QVERIFY(!add->isEnabled());
        QCOMPARE(m_changes->size(), changed ? 1 : 0);
        QStringList stored = shown;
        // The form appends a new word while the store keeps its list sorted. For "Amarok" the form
        // shows B, a, b, Amarok, and the store holds Amarok, B, a, b.
        std::sort(stored.begin(), stored.end());
        QCOMPARE(store()->currentIgnoreList(), stored);
        // Still the three words from storeNonDefaults(), whether or not the store has gained a
        // fourth.
        QCOMPARE(storage().value(QStringLiteral("ignore_fr_FR")).toStringList().size(), 3);
        QCOMPARE(store()->modified(), changed);
        QCOMPARE(itemTexts(m_form.child<QListWidget>("ignoreListWidget")), shown);
    }

    void removingWords()
    {
        auto *list = m_form.child<QListWidget>("ignoreListWidget");
        auto *remove = m_form.child<QPushButton>("removeButton");
        QVERIFY(!remove->isEnabled());
        // Called with nothing selected, the slot still sends configChanged(), but it leaves the
        // words and the store's modified state alone. The counts below include this first signal.
        QVERIFY(QMetaObject::invokeMethod(m_widget.get(), "slotIgnoreWordRemoved"));
        QCOMPARE(m_changes->size(), 1);
        QCOMPARE(store()->currentIgnoreList().size(), 3);
        QVERIFY(!store()->modified());

        // Row 1 of B, a, b is "a", which leaves B and b. Once it is removed nothing is selected,
        // so the button goes back to disabled.
        list->item(1)->setSelected(true);
        QVERIFY(remove->isEnabled());
        remove->click();
        QCOMPARE(m_changes->size(), 2);
        QCOMPARE(store()->currentIgnoreList(), (QStringList{QStringLiteral("B"), QStringLiteral("b")}));
        QCOMPARE(itemTexts(list), store()->currentIgnoreList());
        QVERIFY(!remove->isEnabled());
    }

    // Each language's list is shown while that language is chosen, with the edits
    // made to it, whichever language the store holds.
    void ignoreList_followsTheCombo()
    {
        {
            // Written behind the back of both the store and the widget, which exist already. The
            // words can thus appear in the form just because it reads a language's list when that
            // language is chosen. The inner block ends the QSettings object, which flushes its
            // changes.
            QSettings stored = storage();
            stored.setValue(QStringLiteral("ignore_de_DE"), QStringList{QStringLiteral("Gamma"), QStringLiteral("Beta")});
        }
        auto *list = m_form.child<QListWidget>("ignoreListWidget");
        m_widget->setLanguage(german);
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("Beta"), QStringLiteral("Gamma")}));
        // The German list is shown sorted as Beta, Gamma, and the new word goes last: Beta, Gamma,
        // Alpha. Removing row 0 takes Beta away and leaves Gamma, Alpha.
        addWord(QStringLiteral("Alpha"));
        list->item(0)->setSelected(true);
        QVERIFY(QMetaObject::invokeMethod(m_widget.get(), "slotIgnoreWordRemoved"));
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("Gamma"), QStringLiteral("Alpha")}));
        // The store holds the French list, untouched.
        QCOMPARE(store()->currentIgnoreList(), (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(!store()->modified());

        // A language without a stored list starts from the default list.
        m_widget->setLanguage(english);
        QStringList defaults = Orthel::Settings::defaultIgnoreList();
        defaults.sort();
        QCOMPARE(itemTexts(list), defaults);
        m_widget->setLanguage(french);
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
        // The edits survived two changes of language, although nothing was saved. Alpha now comes
        // first because a list is sorted when it is shown anew; being last was just the effect of
        // adding it.
        m_widget->setLanguage(german);
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
        // Nothing reaches storage before save().
        QCOMPARE(storage().value(QStringLiteral("ignore_de_DE")).toStringList(), (QStringList{QStringLiteral("Gamma"), QStringLiteral("Beta")}));
    }

    // A word is saved under the language whose list it was added to, whatever the
    // default language is when the form is saved; the store then holds the list of
    // the saved default language.
    void ignoreList_savedUnderItsLanguage_data()
    {
        // The rows vary whether the edited list belongs to the store's language and whether the
        // default saved afterwards is that language, another one, or a third that was not edited.
        QTest::addColumn<QString>("editedLanguage");
        QTest::addColumn<QString>("savedDefault");
        QTest::newRow("stored default's list, default kept") << french << french;
        QTest::newRow("stored default's list, then another default") << french << german;
        QTest::newRow("other language's list, default kept") << german << french;
        QTest::newRow("other language's list, made default") << german << german;
        QTest::newRow("other language's list, a third made default") << german << english;
    }

    void ignoreList_savedUnderItsLanguage()
    {
        QFETCH(QString, editedLanguage);
        QFETCH(QString, savedDefault);
        const QString word = QStringLiteral("Orthographie");
        m_widget->setLanguage(editedLanguage);
        addWord(word);
        m_widget->setLanguage(savedDefault);
        m_widget->save();

        // A language without a stored list gives an empty one here, so the word counts as absent.
        // The check over the three languages catches a word saved under the wrong key as well as
        // one saved twice.
        for (const QString &language : {french, german, english}) {
            const QStringList stored = storage().value(QStringLiteral("ignore_") + language).toStringList();
            QCOMPARE(stored.contains(word), language == editedLanguage);
        }
        QCOMPARE(store()->defaultLanguage(), savedDefault);
        QCOMPARE(store()->currentIgnoreList().contains(word), savedDefault == editedLanguage);
        QCOMPARE(itemTexts(m_form.child<QListWidget>("ignoreListWidget")).contains(word), savedDefault == editedLanguage);
        // The saved list is sorted like the store's, so both read back alike.
        const QStringList edited = storage().value(QStringLiteral("ignore_") + editedLanguage).toStringList();
        // In the French rows the word was appended after B, a, b in the form, but has to be stored
        // as B, Orthographie, a, b.
        QVERIFY(std::is_sorted(edited.cbegin(), edited.cend()));

        // Editing goes on under the language now stored, without a rebuild.
        addWord(QStringLiteral("Zweitwort"));
        QVERIFY(store()->ignore(QStringLiteral("Zweitwort")));
    }

    void userEdits_areReported()
    {
        // The mouse click and the key press below go through the window like real input, so it has
        // to be on screen first.
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
        auto *box = m_form.child<QCheckBox>("vcfg_skipUppercase");
        // A change from code is silent. It also unchecks the box, so the click that follows checks
        // it again and is the first reported change.
        box->setChecked(false);
        QCOMPARE(m_changes->size(), 0);
        // Aims at the indicator near the left edge. The box may be wider than its label, and a
        // click in the empty part beyond the label would not toggle it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QCOMPARE(m_changes->size(), 1);
        m_form.languageItem(english)->setCheckState(Qt::Checked);
        QCOMPARE(m_changes->size(), 2);
        auto *combo = m_form.child<Orthel::DictionaryComboBox>("m_langCombo");
        combo->setFocus();
        // Works because fr_FR is not the first entry of the combo; on the first one the key would
        // change nothing and the count would stay at 2.
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(m_changes->size(), 3);
    }

    void dialog_construction()
    {
        Orthel::ConfigDialog dialog(nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("OrthelConfigDialog"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Spell Checking Configuration"));
        const auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        const auto *widget = dialog.findChild<Orthel::ConfigWidget *>();
        QCOMPARE(widget->parent(), &dialog);
        QCOMPARE(dialog.layout()->indexOf(widget), 0);
        QCOMPARE(dialog.layout()->indexOf(const_cast<QDialogButtonBox *>(buttons)), 1);
        QCOMPARE(dialog.language(), french);
    }

    void dialog_reportsLanguageThenChange()
    {
        Orthel::ConfigDialog dialog(nullptr);
        SignalRecorder recorder;
        recorder.listenTo(&dialog);
        QSignalSpy languages(&dialog, &Orthel::ConfigDialog::languageChanged);
        // The order is part of the contract: a receiver of configChanged() has already been told
        // the language. take() also has to empty the record, as the second comparison expects just
        // the signals of the second change.
        dialog.setLanguage(german);
        QCOMPARE(recorder.take(), (QStringList{QStringLiteral("languageChanged"), QStringLiteral("configChanged")}));
        QCOMPARE(languages.at(0).at(0).toString(), german);

        // Changing a switch sends languageChanged() too, with the language as it was, so receivers
        // must not take that signal as proof of a new language.
        dialog.findChild<QCheckBox *>(QStringLiteral("vcfg_autodetectLanguage"))->click();
        QCOMPARE(recorder.take(), (QStringList{QStringLiteral("languageChanged"), QStringLiteral("configChanged")}));
        QCOMPARE(languages.at(1).at(0).toString(), german);
    }

    void dialog_okSaves()
    {
        Orthel::ConfigDialog dialog(nullptr);
        dialog.setLanguage(english);
        dialog.show();
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(storage().value(QStringLiteral("defaultLanguage")).toString(), english);
    }

    // Cancel saves nothing, but a word added to the stored default language's list
    // meanwhile is already in the store; one added to another language's list is gone.
    void dialog_cancelSavesNothing()
    {
        // Taken before the dialog is built, so that anything written during construction, editing
        // or cancelling shows up as a difference.
        const QVariantMap before = storedValues();
        Orthel::ConfigDialog dialog(nullptr);
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("newIgnoreEdit"));
        auto *add = dialog.findChild<QPushButton *>(QStringLiteral("addButton"));
        // Two words take two routes: the first is added while fr_FR, the store's language, is
        // chosen, the second after the switch to en_US. The toggled switch adds a change that has
        // to be lost completely.
        edit->setText(QStringLiteral("Amarok"));
        add->click();
        dialog.setLanguage(english);
        edit->setText(QStringLiteral("Kaffeine"));
        add->click();
        dialog.findChild<QCheckBox *>(QStringLiteral("vcfg_skipRunTogether"))->click();
        dialog.show();
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(storedValues(), before);
        QVERIFY(store()->ignore(QStringLiteral("Amarok")));
        QCOMPARE(store()->defaultLanguage(), french);

        // Saving through another Settings object writes the shared store, which brings the first
        // word to storage although the dialog was cancelled. The second word was held by the form
        // alone, so no key for en_US appears.
        Orthel::Settings().save();
        QVERIFY(storage().value(QStringLiteral("ignore_fr_FR")).toStringList().contains(QStringLiteral("Amarok")));
        QVERIFY(!storage().contains(QStringLiteral("ignore_en_US")));
    }

    void backgroundCheckingButton()
    {
        // The widget is not shown in this test, so the answer has to come from what was set and
        // not from whether the control is on screen.
        QVERIFY(!m_widget->backgroundCheckingButtonShown());
        m_widget->setBackgroundCheckingButtonShown(true);
        QVERIFY(m_widget->backgroundCheckingButtonShown());
    }

private:
    // The owner of the widget; the form helper holds a plain pointer to it. Replacing the widget
    // therefore means setting the helper's root again, as init() does, and making a new spy where
    // signals are counted.
    std::unique_ptr<Orthel::ConfigWidget> m_widget;
    FormAccess m_form;
    std::unique_ptr<QSignalSpy> m_changes;
};

QTEST_MAIN(ConfigWidgetTest)

#include "tst_configwidget.moc"

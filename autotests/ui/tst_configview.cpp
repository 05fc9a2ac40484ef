// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configformtest.h"
#include "configview.h"
#include "dictionarycombobox.h"
#include "test-config.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// Drives Orthel::ConfigView through its setters and its child widgets and checks the state it
// returns, what its lists show and how often it emits configChanged. The plugin path is set once,
// before the first view is made. After that, each test function and data row gets a new view, with
// m_form pointed at it for finding children and a new signal spy in m_changes. Many tests set up a
// state first, clear the spy and then count only the signals of the step in question, so moving a
// clear() changes the expected numbers.
const QString german = QStringLiteral("de_DE");
const QString english = QStringLiteral("en_US");
const QString french = QStringLiteral("fr_FR");

}

// The view in a process with one backend serving de_DE, en_US and fr_FR.
class ConfigViewTest : public QObject
{
    Q_OBJECT

    void addWord(const QString &word)
    {
        // The order matters: an empty edit leaves the add button disabled, and click() does
        // nothing on a disabled button.
        m_form.child<QLineEdit>("newIgnoreEdit")->setText(word);
        m_form.child<QPushButton>("addButton")->click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Replaces the whole list of search paths, so plugins in Qt's default directories do not
        // add languages to the three that the tests count on.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/combo")});
    }

    void init()
    {
        // Assigning the new view deletes the previous one, so the root has to be set again before
        // a child is looked up.
        m_view = std::make_unique<Orthel::ConfigView>();
        m_form.root = m_view.get();
        // Attached once the constructor has finished, so whatever is emitted while the view is
        // being built is not counted.
        m_changes = std::make_unique<QSignalSpy>(m_view.get(), &Orthel::ConfigView::configChanged);
    }

    void construction()
    {
        QCOMPARE(m_view->layout()->objectName(), QStringLiteral("OrthelConfigUILayout"));
        QCOMPARE(m_view->layout()->contentsMargins(), QMargins());
        const auto *list = m_form.child<QListWidget>("languageList");
        QCOMPARE(list->property("_zephon_force_frame"), QVariant(true));
        // Three languages are found without a filter.
        QVERIFY(m_form.child<QLineEdit>("languageFilter")->isHidden());

        // One item per combo entry with a code, the separator left out.
        const auto *combo = m_form.child<Orthel::DictionaryComboBox>("m_langCombo");
        // Text and code are joined as "text=de_DE", so one comparison covers the names, the codes
        // and their order.
        QStringList comboCodes;
        for (int i = 0; i < combo->count(); ++i) {
            if (!combo->itemData(i).toString().isEmpty()) {
                comboCodes << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
            }
        }
        QStringList itemCodes;
        for (int i = 0; i < list->count(); ++i) {
            itemCodes << list->item(i)->text() + QLatin1Char('=') + list->item(i)->data(Qt::UserRole).toString();
            // The items start without a check state. The first call of setPreferredLanguages()
            // therefore changes every one of them, which its signal count relies on.
            QVERIFY(!list->item(i)->data(Qt::CheckStateRole).isValid());
        }
        // The fixed size comes first: two empty lists would be equal too.
        QCOMPARE(itemCodes.size(), 3);
        QCOMPARE(itemCodes, comboCodes);

        QVERIFY(m_view->preferredLanguages().isEmpty());
        QCOMPARE(m_view->language(), combo->currentDictionary());
        QVERIFY(m_view->ignoreList().isEmpty());
        QVERIFY(!m_view->backgroundCheckingButtonShown());
        QVERIFY(!m_form.child<QPushButton>("addButton")->isEnabled());
        QVERIFY(!m_form.child<QPushButton>("removeButton")->isEnabled());
        for (const QCheckBox *box : m_view->findChildren<QCheckBox *>()) {
            QVERIFY(!box->isChecked());
        }
        // None of the getters called above may emit the signal.
        QCOMPARE(m_changes->size(), 0);
    }

    void texts_data()
    {
        addConfigFormTextRows();
    }

    // Takes the same rows as the test of the bare form, so the view has to show the form's texts
    // unchanged.
    void texts()
    {
        compareConfigFormText(m_view.get());
    }

    // Pins the names and the order of what the class declares itself. The offsets skip what it
    // inherits from QWidget and QObject, and the order is that of the declarations, so moving a
    // property or slot in the header fails here.
    void properties()
    {
        QStringList names;
        const QMetaObject *meta = m_view->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            names << QString::fromLatin1(meta->property(i).name());
            QVERIFY(!meta->property(i).hasNotifySignal());
        }
        QCOMPARE(names,
            (QStringList{QStringLiteral("language"), QStringLiteral("ignoreList"), QStringLiteral("preferredLanguages"),
                QStringLiteral("backgroundCheckingButtonShown"), QStringLiteral("showNoBackendFound"), QStringLiteral("checkAllLanguages")}));
        QStringList slots;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Slot && meta->method(i).access() == QMetaMethod::Public) {
                // The name of the first parameter follows the signature after a space. A parameter
                // without a name leaves just the space, as in
                // "setBackgroundCheckingButtonShown(bool) ".
                slots << QString::fromLatin1(meta->method(i).methodSignature()) + QLatin1Char(' ')
                        + QString::fromLatin1(meta->method(i).parameterNames().value(0));
            }
        }
        QCOMPARE(slots,
            (QStringList{QStringLiteral("setNoBackendFoundVisible(bool) show"), QStringLiteral("setBackgroundCheckingButtonShown(bool) "),
                QStringLiteral("setPreferredLanguages(QStringList) ignoreList"), QStringLiteral("setLanguage(QString) language"),
                QStringLiteral("setIgnoreList(QStringList) ignoreList")}));
    }

    // Each item whose state changes reports itself, and the setter reports once more.
    void setPreferredLanguages()
    {
        // No item has the code xx_XX, so it is dropped and does not come back from the getter.
        m_view->setPreferredLanguages({french, QStringLiteral("xx_XX")});
        QCOMPARE(m_view->preferredLanguages(), QStringList{french});
        QCOMPARE(m_form.languageItem(german)->checkState(), Qt::Unchecked);
        // Three items get their first check state.
        QCOMPARE(m_changes->size(), 4);

        m_changes->clear();
        // French is checked already and English stays unchecked, so German is the one item that
        // changes: 1 for the item and 1 for the setter.
        m_view->setPreferredLanguages({french, german});
        QCOMPARE(m_changes->size(), 2);
        // List order, not the order given.
        QCOMPARE(m_view->preferredLanguages(), m_form.inListOrder({french, german}));

        // Unchecking French and German gives 2 signals and the setter 1 more, while English,
        // already unchecked, adds none.
        m_changes->clear();
        m_view->setPreferredLanguages({});
        QVERIFY(m_view->preferredLanguages().isEmpty());
        QCOMPARE(m_form.languageItem(french)->checkState(), Qt::Unchecked);
        QCOMPARE(m_changes->size(), 3);
    }

    // A partially checked item counts as preferred: only "unchecked" means not.
    void preferredLanguages_partiallyChecked()
    {
        // Gives every item the state Unchecked first, so that the English one alone differs
        // afterwards.
        m_view->setPreferredLanguages({});
        m_form.languageItem(english)->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(m_view->preferredLanguages(), QStringList{english});
    }

    void userTogglesALanguage()
    {
        m_view->setPreferredLanguages({});
        m_changes->clear();
        // Changes the item directly, as a click on its check box would. No setter is involved, so
        // the count is 1 and not 2.
        m_form.languageItem(german)->setCheckState(Qt::Checked);
        QCOMPARE(m_changes->size(), 1);
        QCOMPARE(m_view->preferredLanguages(), QStringList{german});
    }

    // Sorting goes by character code: B is 66, a is 97 and b is 98, hence B, a, b. The whole list
    // counts as one change, however many words it has.
    void setIgnoreList_sortsCaseSensitively()
    {
        m_view->setIgnoreList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("B")});
        const QStringList expected{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")};
        QCOMPARE(m_view->ignoreList(), expected);
        QCOMPARE(itemTexts(m_form.child<QListWidget>("ignoreListWidget")), expected);
        QCOMPARE(m_changes->size(), 1);
    }

    // The test starts from Qt and KDE, which the setter sorts to KDE, Qt. A word typed in is
    // appended without sorting, so Amarok comes after Qt.
    void addingWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("changed");
        const QString kde = QStringLiteral("KDE");
        const QString qt = QStringLiteral("Qt");
        QTest::newRow("new word goes last") << QStringLiteral("Amarok") << QStringList{kde, qt, QStringLiteral("Amarok")} << true;
        QTest::newRow("same case: only clears the edit") << qt << QStringList{kde, qt} << false;
        QTest::newRow("other case is another word") << QStringLiteral("qt") << QStringList{kde, qt, QStringLiteral("qt")} << true;
        QTest::newRow("empty edit") << QString() << QStringList{kde, qt} << false;
    }

    void addingWords()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, after);
        QFETCH(bool, changed);
        m_view->setIgnoreList({QStringLiteral("Qt"), QStringLiteral("KDE")});
        m_changes->clear();
        auto *edit = m_form.child<QLineEdit>("newIgnoreEdit");
        auto *add = m_form.child<QPushButton>("addButton");
        edit->setText(word);
        QCOMPARE(add->isEnabled(), !word.isEmpty());
        // The handler is reached even where the button would not take the click.
        QVERIFY(QMetaObject::invokeMethod(add, "clicked", Q_ARG(bool, false)));
        // The edit is cleared in every row, also when the word was a duplicate, and the empty edit
        // disables the button again.
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!add->isEnabled());
        QCOMPARE(m_view->ignoreList(), after);
        QCOMPARE(itemTexts(m_form.child<QListWidget>("ignoreListWidget")), after);
        // A signal is expected just where the list has grown.
        QCOMPARE(m_changes->size(), changed ? 1 : 0);
    }

    void removingWords()
    {
        m_view->setIgnoreList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // Appended after the sorted words, so the list is now a, b, c, a2.
        addWord(QStringLiteral("a2"));
        auto *list = m_form.child<QListWidget>("ignoreListWidget");
        auto *remove = m_form.child<QPushButton>("removeButton");
        m_changes->clear();

        // With nothing selected the list stays, but the click is still reported.
        QVERIFY(!remove->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(remove, "clicked", Q_ARG(bool, false)));
        QCOMPARE(m_view->ignoreList().size(), 4);
        QCOMPARE(m_changes->size(), 1);

        // Lets two items be selected at once. They are the first and the last, so an index that
        // shifts after the first removal would show in the result.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->item(0)->setSelected(true);
        list->item(3)->setSelected(true);
        QVERIFY(remove->isEnabled());
        remove->click();
        QCOMPARE(m_view->ignoreList(), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(itemTexts(list), m_view->ignoreList());
        // One signal from the click without a selection and one for this removal, although it took
        // out two words.
        QCOMPARE(m_changes->size(), 2);
        QVERIFY(!remove->isEnabled());
    }

    void switches_reportClicksOnly()
    {
        // Done before the view is shown, so that what it controls is on screen for the mouse
        // clicks below.
        m_view->setBackgroundCheckingButtonShown(true);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        const QList<QCheckBox *> boxes = m_view->findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 6);
        for (QCheckBox *box : boxes) {
            // setChecked() emits toggled() but not clicked(), so changes made by code stay
            // unreported.
            box->setChecked(true);
        }
        // Leaves this one switch off while the others are on. The click further down turns it on
        // again, which the last check confirms.
        m_view->setCheckAllLanguages(false);
        QCOMPARE(m_changes->size(), 0);
        for (QCheckBox *box : boxes) {
            // QCheckBox takes clicks on its indicator and text only. The default position, the
            // centre, may lie in the empty space beyond the text, so the click goes 5 pixels from
            // the left edge.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        }
        QCOMPARE(m_changes->size(), 6);
        QVERIFY(m_view->checkAllLanguages());
    }

    void language()
    {
        const QString current = m_view->language();
        // Picks a language that is not the current one, since setting the current one would report
        // nothing.
        const QString other = current == german ? french : german;
        m_view->setLanguage(other);
        QCOMPARE(m_view->language(), other);
        QCOMPARE(m_changes->size(), 1);
        // The combo reports nothing for its current entry or an unknown code.
        m_view->setLanguage(other);
        m_view->setLanguage(QStringLiteral("xx_XX"));
        QCOMPARE(m_view->language(), other);
        QCOMPARE(m_changes->size(), 1);
    }

    void backgroundCheckingButton()
    {
        QVERIFY(!m_view->backgroundCheckingButtonShown());
        m_view->setBackgroundCheckingButtonShown(true);
        QVERIFY(m_view->backgroundCheckingButtonShown());
        // setProperty() returns true only for a property the class declares. For an unknown name
        // it would add a dynamic property and return false.
        QVERIFY(m_view->setProperty("backgroundCheckingButtonShown", false));
        QVERIFY(!m_view->backgroundCheckingButtonShown());
    }

    // Reports what the user sees: nothing while the view itself is hidden.
    void noBackendFoundVisible()
    {
        m_view->setNoBackendFoundVisible(true);
        QVERIFY(!m_view->noBackendFoundVisible());
        // The label asked for above appears together with the view, without a second call of the
        // setter.
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QVERIFY(m_view->noBackendFoundVisible());
        QVERIFY(m_view->property("showNoBackendFound").toBool());
        m_view->setNoBackendFoundVisible(false);
        QVERIFY(!m_view->noBackendFoundVisible());
    }

private:
    std::unique_ptr<Orthel::ConfigView> m_view;
    FormAccess m_form;
    // Declared after the view, so the spy is destroyed before the object it watches.
    std::unique_ptr<QSignalSpy> m_changes;
};

QTEST_MAIN(ConfigViewTest)

#include "tst_configview.moc"

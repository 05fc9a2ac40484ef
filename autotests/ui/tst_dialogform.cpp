// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "readonlystringlistmodel.h"
#include "formtest.h"
#include "ui_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Orthel;

namespace
{
// widgets() compares these help texts whole with whatsThis(), so every space, tag and line break
// counts. Adjacent literals are joined first: "word ", "in " and "a foreign" become "word in a
// foreign". This one is expected on both the caption textLabel2 and the word m_unknownWord.
const QString helpUnknownWord = QStringLiteral(
    "<qt><p>This word was considered to be an \"unknown word\" because it does not match any entry in the dictionary currently in use. It may also be a word "
    "in "
    "a foreign language.</p>\n<p>If the word is not misspelled, you may add it to the dictionary by clicking <b>Add to Dictionary</b>. If you do not want to "
    "add the unknown word to the dictionary, but you want to leave it unchanged, click <b>Ignore</b> or <b>Ignore All</b>.</p>\n<p>However, if the word is "
    "misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, "
    "and click <b>Replace</b> or <b>Replace All</b>.</p>\n</qt>");
// Expected on both the caption textLabel5 and its buddy m_language, so a change to the form's text
// has to reach both widgets.
const QString helpLanguage = QStringLiteral("<qt>\n<p>Select the language of the document you are proofing here.</p>\n</qt>");
const QString helpContext = QStringLiteral(
    "<qt>\n<p>Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement "
    "for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue "
    "proofing.</p>\n</qt>");
const QString helpAdd = QStringLiteral(
    "<qt>\n<p>The unknown word was detected and considered unknown because it is not included in the dictionary.<br>\nClick here if you consider the unknown "
    "word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the "
    "dictionary, then click <b>Ignore</b> or <b>Ignore All</b> instead.</p>\n</qt>");
// "Above" and "below" in this text and in helpReplacement depend on the grid: the edit is in row 2
// and the list in row 3. Moving either one makes the wording wrong.
const QString helpSuggestions = QStringLiteral(
    "<qt>\n<p>If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in "
    "this list is a good replacement you may type the correct word in the edit box above.</p>\n<p>To correct this word click <b>Replace</b> if you want to "
    "correct only this occurrence or <b>Replace All</b> if you want to correct all occurrences.</p>\n</qt>");
const QString helpReplacement = QStringLiteral(
    "<qt>\n<p>If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.</p>\n<p>You "
    "can then click <b>Replace</b> if you want to correct only this occurrence of the word or <b>Replace All</b> if you want to correct all "
    "occurrences.</p>\n</qt>");
const QString helpReplace
    = QStringLiteral("<qt>\n<p>Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).</p>\n</qt>");
const QString helpReplaceAll
    = QStringLiteral("<qt>\n<p>Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).</p>\n</qt>");
const QString helpIgnore = QStringLiteral(
    "<qt>\n<p>Click here to let this occurrence of the unknown word remain as is.</p>\n<p>This action is useful when the word is a name, an acronym, a "
    "foreign word or any other unknown word that you want to use but not add to the dictionary.</p>\n</qt>");
const QString helpIgnoreAll = QStringLiteral(
    "<qt>\n<p>Click here to let all occurrences of the unknown word remain as they are.</p>\n<p>This action is useful when the word is a name, an acronym, "
    "a foreign word or any other unknown word that you want to use but not add to the dictionary.</p>\n</qt>");
}

// Checks the form as setupUi() leaves it, without the Dialog class that fills it with life. Qt
// Test calls init() before each test function and each data row, so a test may show the form, move
// the focus or set a model without the next one noticing. Texts and places are checked from the
// table in widgets_data(), while the spacers, the button column and the keyboard behaviour have
// tests of their own.
class DialogFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_built.rebuild();
        // Fetched again after every rebuild, so that no test works with a pointer from the build
        // before. m_built owns the widget.
        m_widget = m_built.widget.get();
    }

    void formWidget()
    {
        QCOMPARE(m_widget->objectName(), QStringLiteral("OrthelUi"));
        // This is the size the form itself asks for. It can be compared exactly because the widget
        // has not been shown yet, so no window system has had a say in it.
        QCOMPARE(m_widget->size(), QSize(481, 311));
        QCOMPARE(m_widget->minimumSize(), QSize(430, 300));
        QCOMPARE(m_widget->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(m_widget->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(m_widget->sizePolicy().horizontalStretch(), 0);
        QCOMPARE(m_widget->sizePolicy().verticalStretch(), 0);
        QCOMPARE(m_widget->layout(), m_form.gridLayout);
        QCOMPARE(m_form.gridLayout->objectName(), QStringLiteral("gridLayout"));
        // A default QMargins is zero on all four sides, so the grid reaches the edges of the form.
        QCOMPARE(m_form.gridLayout->contentsMargins(), QMargins());
    }

    void keepsAGivenObjectName()
    {
        // setupUi() sets the object name only where it is still empty, so a name given by the
        // caller survives. The name the form gives by itself is checked in formWidget().
        QCOMPARE(objectNameAfterSetup<Ui::OrthelUi>(QStringLiteral("spellDialogForm")), QStringLiteral("spellDialogForm"));
    }

    // Object names, parents, grid cells (-1 for the button column), text, tool tip
    // and what's-this of every widget, in the order the form creates them.
    void widgets_data()
    {
        // The values streamed into a row must come in the order of these columns and with exactly
        // their types. widgets() fetches them by name, so a new column also needs its QFETCH
        // there.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<GridCell>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("whatsThis");

        // Marks the widgets of the button column: its row is negative, which sends widgets() to
        // vboxLayout instead of the grid.
        const GridCell column;
        // A cell is row, column, row span, column span. Row 1 shows how they fill the six columns:
        // this caption takes 0 and 1, the word 2, the spacer 3 and the Add button 4 and 5.
        QTest::newRow("textLabel2") << QStringLiteral("textLabel2") << QByteArray("QLabel") << GridCell{1, 0, 1, 2} << QStringLiteral("Unknown word:")
                                    << QString() << helpUnknownWord;
        // The text is compared as raw markup, tags included. It is sample text from the form,
        // which the dialog replaces with the real word.
        QTest::newRow("m_unknownWord") << QStringLiteral("m_unknownWord") << QByteArray("QLabel") << GridCell{1, 2, 1, 1} << QStringLiteral("<b>misspelled</b>")
                                       << QStringLiteral("Unknown word") << helpUnknownWord;
        QTest::newRow("textLabel5") << QStringLiteral("textLabel5") << QByteArray("QLabel") << GridCell{4, 0, 1, 1} << QStringLiteral("&Language:") << QString()
                                    << helpLanguage;
        QTest::newRow("m_contextLabel") << QStringLiteral("m_contextLabel") << QByteArray("QLabel") << GridCell{0, 0, 1, 6}
                                        << QStringLiteral("... the <b>misspelled</b> word shown in context ...")
                                        << QStringLiteral("Text excerpt showing the unknown word in its context.") << helpContext;
        // The first "<<" inside the literal is part of the button's caption, not a stream
        // operator.
        QTest::newRow("m_addBtn") << QStringLiteral("m_addBtn") << QByteArray("QPushButton") << GridCell{1, 4, 1, 2} << QStringLiteral("<< Add to Dictionary")
                                  << QString() << helpAdd;
        // A list view has no text property, so its expected text is empty.
        QTest::newRow("m_suggestions") << QStringLiteral("m_suggestions") << QByteArray("QListView") << GridCell{3, 0, 1, 5} << QString()
                                       << QStringLiteral("Suggestion List") << helpSuggestions;
        QTest::newRow("textLabel4") << QStringLiteral("textLabel4") << QByteArray("QLabel") << GridCell{2, 0, 1, 2} << QStringLiteral("Replace &with:")
                                    << QString() << helpReplacement;
        QTest::newRow("m_replacement") << QStringLiteral("m_replacement") << QByteArray("QLineEdit") << GridCell{2, 2, 1, 3} << QString() << QString()
                                       << helpReplacement;
        QTest::newRow("m_language") << QStringLiteral("m_language") << QByteArray("Orthel::DictionaryComboBox") << GridCell{4, 1, 1, 4} << QString()
                                    << QStringLiteral("Language Selection") << helpLanguage;
        QTest::newRow("m_suggestBtn") << QStringLiteral("m_suggestBtn") << QByteArray("QPushButton") << column << QStringLiteral("S&uggest") << QString()
                                      << QString();
        QTest::newRow("m_replaceBtn") << QStringLiteral("m_replaceBtn") << QByteArray("QPushButton") << column << QStringLiteral("&Replace") << QString()
                                      << helpReplace;
        QTest::newRow("m_replaceAllBtn") << QStringLiteral("m_replaceAllBtn") << QByteArray("QPushButton") << column << QStringLiteral("R&eplace All")
                                         << QString() << helpReplaceAll;
        QTest::newRow("m_skipBtn") << QStringLiteral("m_skipBtn") << QByteArray("QPushButton") << column << QStringLiteral("&Ignore") << QString()
                                   << helpIgnore;
        QTest::newRow("m_skipAllBtn") << QStringLiteral("m_skipAllBtn") << QByteArray("QPushButton") << column << QStringLiteral("I&gnore All") << QString()
                                      << helpIgnoreAll;
        QTest::newRow("m_autoCorrect") << QStringLiteral("m_autoCorrect") << QByteArray("QPushButton") << column << QStringLiteral("Autocorrect") << QString()
                                       << QString();
    }

    void widgets()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, className);
        QFETCH(GridCell, cell);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, whatsThis);

        // The buttons are direct children too: a nested layout arranges widgets but does not
        // become their parent. Searching direct children only also keeps out widgets that live
        // inside others.
        auto *widget = m_widget->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(widget);
        // The meta-object gives the name with its namespace, hence "Orthel::DictionaryComboBox" in
        // the table. Creating a plain base class in its place would fail here.
        QCOMPARE(QByteArray(widget->metaObject()->className()), className);
        if (cell.row >= 0) {
            // indexOf() finds only items placed directly in the grid, so a widget that slipped
            // into the nested column would not be found here.
            QCOMPARE(cellOf(m_form.gridLayout, m_form.gridLayout->itemAt(m_form.gridLayout->indexOf(widget))), cell);
        } else {
            // Proves membership only. The order within the column is checked by buttonColumn().
            QVERIFY(m_form.vboxLayout->indexOf(widget) >= 0);
        }
        // Read by property name because QWidget has no text() of its own. A widget without the
        // property yields an invalid QVariant, which turns into an empty string.
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->toolTip(), toolTip);
        QCOMPARE(widget->whatsThis(), whatsThis);
    }

    void creationOrder()
    {
        QStringList names;
        // QObject lists children in the order they were added, so this is the order in which the
        // form creates them. The whole list is compared, so an additional direct child widget
        // fails the test as well.
        const auto children = m_widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget *child : children) {
            names << child->objectName();
        }
        const QStringList expected{QStringLiteral("textLabel2"), QStringLiteral("m_unknownWord"), QStringLiteral("textLabel5"),
            QStringLiteral("m_contextLabel"), QStringLiteral("m_addBtn"), QStringLiteral("m_suggestions"), QStringLiteral("textLabel4"),
            QStringLiteral("m_replacement"), QStringLiteral("m_language"), QStringLiteral("m_suggestBtn"), QStringLiteral("m_replaceBtn"),
            QStringLiteral("m_replaceAllBtn"), QStringLiteral("m_skipBtn"), QStringLiteral("m_skipAllBtn"), QStringLiteral("m_autoCorrect")};
        QCOMPARE(names, expected);
    }

    void details()
    {
        QCOMPARE(m_form.m_contextLabel->frameShape(), QFrame::Box);
        QCOMPARE(m_form.m_contextLabel->alignment(), Qt::AlignCenter);
        // With Adjust the list lays its items out again whenever the view is resized.
        QCOMPARE(m_form.m_suggestions->resizeMode(), QListView::Adjust);
        // The buddies are what makes the captions' mnemonics work: the label passes the focus on
        // to its buddy, as mnemonics() tries out.
        QCOMPARE(m_form.textLabel5->buddy(), m_form.m_language);
        QCOMPARE(m_form.textLabel4->buddy(), m_form.m_replacement);
    }

    void horizontalSpacer()
    {
        // A spacer is a layout item and no widget, so findChild() in widgets() cannot reach it and
        // it is checked here through the form's own pointer.
        QSpacerItem *spacer = m_form.spacer1;
        QVERIFY(m_form.gridLayout->indexOf(spacer) >= 0);
        // The parentheses around GridCell are needed: the preprocessor does not treat braces as
        // grouping, so without them QCOMPARE would see five arguments instead of two.
        QCOMPARE(cellOf(m_form.gridLayout, spacer), (GridCell{1, 3, 1, 1}));
        QCOMPARE(spacer->sizeHint(), QSize(74, 20));
        // Expanding lets the spacer take up spare width, which keeps the Add button to the right
        // of the word.
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }

    void buttonColumn()
    {
        QVBoxLayout *column = m_form.vboxLayout;
        QCOMPARE(column->objectName(), QStringLiteral("vboxLayout"));
        QCOMPARE(column->spacing(), 6);
        QCOMPARE(column->contentsMargins(), QMargins());
        // Column 5, rows 2 to 4: beside the replacement edit, the suggestion list and the language
        // choice, and below the Add button, which ends in the same column.
        QCOMPARE(cellOf(m_form.gridLayout, column), (GridCell{2, 5, 3, 1}));

        const QList<QWidget *> buttons{
            m_form.m_suggestBtn, m_form.m_replaceBtn, m_form.m_replaceAllBtn, m_form.m_skipBtn, m_form.m_skipAllBtn, m_form.m_autoCorrect};
        // Six buttons and the closing spacer make seven items. The count catches an extra item
        // that the loop below would not look at.
        QCOMPARE(column->count(), buttons.size() + 1);
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(column->itemAt(i)->widget(), buttons.at(i));
        }
        // The spacer follows the last button, at index 6. spacerItem() returns null for an item
        // holding a widget, so the check has to come before the spacer is used.
        QSpacerItem *spacer = column->itemAt(buttons.size())->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer, m_form.spacer2);
        QCOMPARE(spacer->sizeHint(), QSize(20, 20));
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        // Expanding downwards, it absorbs spare height so that the buttons stay together at the
        // top.
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void tabOrder()
    {
        m_widget->show();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus can be compared only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_widget));
        // This is not the creation order: m_suggestions is created sixth but reached eighth, after
        // the buttons. The form therefore has to set its tab order explicitly.
        const QList<QWidget *> expected{m_form.m_addBtn, m_form.m_replacement, m_form.m_suggestBtn, m_form.m_replaceBtn, m_form.m_replaceAllBtn,
            m_form.m_skipBtn, m_form.m_skipAllBtn, m_form.m_suggestions, m_form.m_language};
        expected.first()->setFocus();
        for (QWidget *widget : expected) {
            // Compared before Tab is pressed, so each round checks where the previous Tab led.
            // Nine widgets give eight checked steps; where Tab goes from m_language is left open.
            QCOMPARE(QApplication::focusWidget(), widget);
            QTest::keyClick(widget, Qt::Key_Tab);
        }
    }

    // Alt+L and Alt+W reach the language choice and the replacement edit through
    // their captions.
    void mnemonics_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Alt+L") << Qt::Key_L << QStringLiteral("m_language");
        QTest::newRow("Alt+W") << Qt::Key_W << QStringLiteral("m_replacement");
    }

    void mnemonics()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, focused);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowActive(m_widget));
        // Starts from a widget that is neither of the targets, so the focus must really move for
        // the row to pass.
        m_form.m_addBtn->setFocus();
        QTest::keyClick(m_widget, key, Qt::AltModifier);
        // QVERIFY leaves the test function on failure, which keeps the next line from using a null
        // pointer.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    void suggestionModelIsReadOnly()
    {
        ReadOnlyStringListModel model({QStringLiteral("hello"), QStringLiteral("help")});
        m_form.m_suggestions->setModel(&model);
        const QModelIndex first = model.index(0, 0);
        // ItemIsEditable is absent, and that is what keeps a view from opening an editor on the
        // row.
        QCOMPARE(model.flags(first), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

        // A double click, the dialog's signal for replacing, must reach the dialog
        // and open no editor in the list.
        m_widget->show();
        // The click position comes from visualRect(), which needs the list laid out at its real
        // size, so the window must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_widget));
        QSignalSpy doubleClicked(m_form.m_suggestions, &QAbstractItemView::doubleClicked);
        const QModelIndex second = model.index(1, 0);
        const QPoint center = m_form.m_suggestions->visualRect(second).center();
        // The view emits doubleClicked only for the row that was pressed before, so a single click
        // on the same spot comes first. visualRect() uses viewport coordinates, hence the events
        // go to the viewport and not to the list itself.
        QTest::mouseClick(m_form.m_suggestions->viewport(), Qt::LeftButton, Qt::NoModifier, center);
        QTest::mouseDClick(m_form.m_suggestions->viewport(), Qt::LeftButton, Qt::NoModifier, center);
        QCOMPARE(doubleClicked.count(), 1);
        // Asks for an editor directly, whatever edit triggers the view has, so only the model's
        // flags can refuse. An editor for a string would be a QLineEdit inside the viewport, which
        // the next line looks for.
        m_form.m_suggestions->edit(second);
        QVERIFY(m_form.m_suggestions->viewport()->findChildren<QLineEdit *>().isEmpty());
        // The view does not own the model, which lives on this function's stack, so it is detached
        // before it goes out of scope.
        m_form.m_suggestions->setModel(nullptr);
    }

private:
    // Must stay declared before m_form: members are initialized in the order of declaration, and
    // m_form refers to a part of this one.
    BuiltForm<Ui::OrthelUi> m_built;
    QWidget *m_widget = nullptr;
    // Bound once, when the test object is created, and never rebound. It keeps referring to the
    // form inside m_built, so after init() the tests reach the current widgets through it.
    Ui::OrthelUi &m_form = m_built.form;
};

// Creates the QApplication before the test object, as widgets cannot exist without one.
QTEST_MAIN(DialogFormTest)

#include "tst_dialogform.moc"

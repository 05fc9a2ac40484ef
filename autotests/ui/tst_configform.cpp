// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "configformtest.h"
#include "formtest.h"
#include "ui_configui.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Sets up the form Ui::OrthelConfigUI and checks the result piece by piece: names, parents,
// layouts, grid cells, size policies, icons and texts. Before the first test an icon theme is
// written to a temporary directory and made the current one, and it must be in place before a form
// is built. Each test function and each data row then gets a newly built form, read through m_form
// for the named members and through m_widget for searches from the container. The last test sets
// up its own form on a container with a slot, to see whether setupUi connects the two.
class SlotContainer : public QWidget
{
    Q_OBJECT
public:
    int addClicks = 0;

public Q_SLOTS:
    // QMetaObject::connectSlotsByName takes this name apart into the child's object name,
    // addButton, and its signal, clicked. Renaming the slot or the button breaks the connection
    // without a compile error.
    void on_addButton_clicked()
    {
        ++addClicks;
    }
};

class ConfigFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A minimal icon theme, so that the form's theme icons can be told apart.
    void initTestCase()
    {
        QVERIFY(m_themeRoot.isValid());
        const QString theme = m_themeRoot.filePath(QStringLiteral("testtheme"));
        // mkpath creates the theme directory along with its subdirectories, so index.theme can be
        // opened in it next.
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/actions")));
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=testtheme\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        // Closing flushes the buffered text, so the index is complete on disk before Qt reads the
        // theme.
        index.close();
        QImage image(16, 16, QImage::Format_ARGB32);
        // Both icons are the same red square, so themeIcons() compares names and not pixels.
        image.fill(Qt::red);
        QVERIFY(image.save(theme + QStringLiteral("/16x16/actions/list-add.png")));
        QVERIFY(image.save(theme + QStringLiteral("/16x16/actions/list-remove.png")));
        QIcon::setThemeSearchPaths({m_themeRoot.path()});
        QIcon::setThemeName(QStringLiteral("testtheme"));
    }

    // Runs before each test function and each data row. The pointer has to be fetched again after
    // every rebuild, while m_form stays bound to the same member.
    void init()
    {
        m_built.rebuild();
        m_widget = m_built.widget.get();
    }

    void container()
    {
        QCOMPARE(m_widget->objectName(), QStringLiteral("OrthelConfigUI"));
        QCOMPARE(m_widget->size(), QSize(700, 833));
        QCOMPARE(m_widget->layout(), m_form.gridLayout);
        QCOMPARE(m_form.gridLayout->objectName(), QStringLiteral("gridLayout"));
    }

    // A name the container already has must survive the setup, where container() finds the form's
    // own name, OrthelConfigUI.
    void keepsAGivenObjectName()
    {
        QCOMPARE(objectNameAfterSetup<Ui::OrthelConfigUI>(QStringLiteral("spellConfig")), QStringLiteral("spellConfig"));
    }

    // A cell is row, column, row span, column span: {1, 1, 1, 1} puts the combo beside its label,
    // and {2, 0, 1, 2} stretches a group box over both columns.
    void topGrid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<GridCell>("cell");
        QTest::newRow("nobackendfound") << QStringLiteral("nobackendfound") << QByteArray("QLabel") << GridCell{0, 0, 1, 2};
        QTest::newRow("textLabel1") << QStringLiteral("textLabel1") << QByteArray("QLabel") << GridCell{1, 0, 1, 1};
        QTest::newRow("m_langCombo") << QStringLiteral("m_langCombo") << QByteArray("Orthel::DictionaryComboBox") << GridCell{1, 1, 1, 1};
        QTest::newRow("groupBox1") << QStringLiteral("groupBox1") << QByteArray("QGroupBox") << GridCell{2, 0, 1, 2};
        QTest::newRow("groupBox11") << QStringLiteral("groupBox11") << QByteArray("QGroupBox") << GridCell{3, 0, 1, 2};
        QTest::newRow("groupBox") << QStringLiteral("groupBox") << QByteArray("QGroupBox") << GridCell{4, 0, 1, 2};
    }

    void topGrid()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, className);
        QFETCH(GridCell, cell);
        // Searching direct children only also proves that the container is the parent. A widget of
        // that name inside a group box would not be found.
        auto *widget = m_widget->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(widget);
        // The class name is compared exactly, so a subclass or a plain QComboBox in place of the
        // expected class fails, which qobject_cast would not always notice.
        QCOMPARE(QByteArray(widget->metaObject()->className()), className);
        QCOMPARE(cellOf(m_form.gridLayout, widget), cell);
        if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            QVERIFY(box->isFlat());
        }
    }

    void noBackendLabel()
    {
        const QFont font = m_form.nobackendfound->font();
        QVERIFY(font.bold());
        // bold() holds for any weight above Medium, such as DemiBold, so the exact weight is
        // compared as well.
        QCOMPARE(font.weight(), QFont::Bold);
        QVERIFY(font.italic());
        QCOMPARE(m_form.nobackendfound->alignment(), Qt::AlignCenter);
        QCOMPARE(m_form.textLabel1->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    void languageCombo()
    {
        const QSizePolicy policy = m_form.m_langCombo->sizePolicy();
        QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(policy.verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(policy.horizontalStretch(), 0);
        QCOMPARE(policy.verticalStretch(), 0);
        // Compared with a fresh QComboBox and not with a fixed value, so the test follows Qt's own
        // default.
        QCOMPARE(policy.hasHeightForWidth(), QComboBox().sizePolicy().hasHeightForWidth());
    }

    // indexOf() gives -1 for a widget outside the layout, so the positions 0, 1 and 2 prove both
    // membership and order from top to bottom.
    void preferredLanguages()
    {
        QCOMPARE(m_form.groupBox1->layout(), m_form.vboxLayout);
        QCOMPARE(m_form.vboxLayout->objectName(), QStringLiteral("vboxLayout"));
        QCOMPARE(m_form.languageList->objectName(), QStringLiteral("languageList"));
        QCOMPARE(m_form.languageList->parentWidget(), m_form.groupBox1);
        // The filter field for long lists stands above the list.
        QCOMPARE(m_form.vboxLayout->indexOf(m_form.languageFilter), 0);
        QCOMPARE(m_form.languageFilter->parentWidget(), m_form.groupBox1);
        QVERIFY(m_form.languageFilter->isClearButtonEnabled());
        QCOMPARE(m_form.vboxLayout->indexOf(m_form.languageList), 1);
        // The switch that makes all of these languages count stands below them.
        QCOMPARE(m_form.vboxLayout->indexOf(m_form.vcfg_checkAllLanguages), 2);
        QCOMPARE(m_form.vcfg_checkAllLanguages->parentWidget(), m_form.groupBox1);
        QVERIFY(!m_form.vcfg_checkAllLanguages->isChecked());
    }

    // Rows are those of the grid inside groupBox11, not of the form's top grid, and the five
    // switches follow one another from row 2 to row 6.
    void options_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::newRow("autodetectLanguage") << QStringLiteral("vcfg_autodetectLanguage") << 2;
        QTest::newRow("backgroundCheckerEnabled") << QStringLiteral("vcfg_backgroundCheckerEnabled") << 3;
        QTest::newRow("checkerEnabledByDefault") << QStringLiteral("vcfg_checkerEnabledByDefault") << 4;
        QTest::newRow("skipUppercase") << QStringLiteral("vcfg_skipUppercase") << 5;
        QTest::newRow("skipRunTogether") << QStringLiteral("vcfg_skipRunTogether") << 6;
    }

    void options()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QCOMPARE(m_form.groupBox11->layout(), m_form.gridLayout1);
        QCOMPARE(m_form.gridLayout1->objectName(), QStringLiteral("gridLayout1"));
        auto *box = m_form.groupBox11->findChild<QCheckBox *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(box);
        // The parentheses around the cell keep the commas in its braces from being read as
        // separators of the macro's arguments.
        QCOMPARE(cellOf(m_form.gridLayout1, box), (GridCell{row, 0, 1, 1}));
        QVERIFY(!box->isChecked());
    }

    // Walks the nesting from outside in: the group box's vertical layout holds the grid, and the
    // grid holds the layout with the remove button. Layouts are not widgets, so the group box is
    // still the parent of all four widgets.
    void ignoredWords()
    {
        QCOMPARE(m_form.groupBox->layout(), m_form.verticalLayout);
        QCOMPARE(m_form.verticalLayout->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(m_form.verticalLayout->itemAt(0)->layout(), m_form.ignoredWordsLayout);
        QCOMPARE(m_form.ignoredWordsLayout->objectName(), QStringLiteral("ignoredWordsLayout"));

        const QList<QWidget *> widgets{m_form.ignoreListWidget, m_form.newIgnoreEdit, m_form.addButton, m_form.removeButton};
        const QStringList names{
            QStringLiteral("ignoreListWidget"), QStringLiteral("newIgnoreEdit"), QStringLiteral("addButton"), QStringLiteral("removeButton")};
        // The two lists run in parallel, so a widget added to one needs its name at the same index
        // in the other.
        for (int i = 0; i < widgets.size(); ++i) {
            QCOMPARE(widgets.at(i)->objectName(), names.at(i));
            QCOMPARE(widgets.at(i)->parentWidget(), m_form.groupBox);
        }
        QCOMPARE(cellOf(m_form.ignoredWordsLayout, m_form.ignoreListWidget), (GridCell{1, 0, 1, 1}));
        QCOMPARE(cellOf(m_form.ignoredWordsLayout, m_form.newIgnoreEdit), (GridCell{0, 0, 1, 1}));
        QCOMPARE(cellOf(m_form.ignoredWordsLayout, m_form.addButton), (GridCell{0, 1, 1, 1}));
        QCOMPARE(cellOf(m_form.ignoredWordsLayout, m_form.removeButtonLayout), (GridCell{1, 1, 1, 1}));

        QCOMPARE(m_form.removeButtonLayout->objectName(), QStringLiteral("removeButtonLayout"));
        // Checked before the items are used: a failed QCOMPARE leaves the function, so itemAt(1)
        // is not null below.
        QCOMPARE(m_form.removeButtonLayout->count(), 2);
        QCOMPARE(m_form.removeButtonLayout->itemAt(0)->widget(), m_form.removeButton);
        QSpacerItem *spacer = m_form.removeButtonLayout->itemAt(1)->spacerItem();
        QCOMPARE(spacer, m_form.verticalSpacer);
        QCOMPARE(spacer->sizeHint(), QSize(20, 40));
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        // Expanding vertically, the spacer takes up the spare height and keeps the remove button
        // at the top, next to the upper end of the list.
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void themeIcons()
    {
        QCOMPARE(m_form.addButton->icon().name(), QStringLiteral("list-add"));
        QCOMPARE(m_form.removeButton->icon().name(), QStringLiteral("list-remove"));
    }

    void texts_data()
    {
        addConfigFormTextRows();
    }

    void texts()
    {
        compareConfigFormText(m_widget);
    }

    // The setup connects slots by name on the container.
    void connectsSlotsByName()
    {
        SlotContainer container;
        Ui::OrthelConfigUI form;
        form.setupUi(&container);
        // click() emits its signal synchronously, so the counter can be read on the next line.
        // Exactly 1 also rules out a second connection.
        form.addButton->click();
        QCOMPARE(container.addClicks, 1);
    }

private:
    // Removes the directory when the test object is destroyed, so the theme's files last through
    // all tests.
    QTemporaryDir m_themeRoot;
    BuiltForm<Ui::OrthelConfigUI> m_built;
    QWidget *m_widget = nullptr;
    // Bound once to the member of m_built, which is therefore declared first.
    Ui::OrthelConfigUI &m_form = m_built.form;
};

QTEST_MAIN(ConfigFormTest)

#include "tst_configform.moc"

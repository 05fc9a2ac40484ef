// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configdialog.h"
#include "configview.h"
#include "configwidget.h"
#include "core/storagereset.h"
#include "dictionarycombobox.h"
#include "test-config.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

// The configuration widgets in a process without any backend.
class ConfigWidgetNoBackendTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/none")});
        // The expectation has to be registered before the call that logs the message. The test
        // fails if the message does not come; openLoader() itself still succeeds without a
        // backend.
        QTest::ignoreMessage(QtWarningMsg, "Orthel: No speller backends available!");
        QVERIFY(Orthel::Loader::openLoader());
        resetStorage();
        // Written past the store, then read by restore(): the default language is now one for
        // which no dictionary exists.
        QSettings settings = storage();
        settings.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("de_DE"));
        settings.sync();
        store()->restore();
    }

    void widget_saysSoAndKeepsTheLanguage()
    {
        // Each combo box makes a speller, which falls back to en_US in vain.
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"en_US\"");
        Orthel::ConfigWidget widget(nullptr);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const auto *label = widget.findChild<QLabel *>(QStringLiteral("nobackendfound"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("No backend like hunspell/aspell/myspell installed"));
        // With no entries in the combo and the list there is no language to choose, so language()
        // is empty.
        QCOMPARE(widget.findChild<Orthel::DictionaryComboBox *>()->count(), 0);
        QCOMPARE(widget.findChild<QListWidget *>(QStringLiteral("languageList"))->count(), 0);
        QVERIFY(widget.language().isEmpty());

        // An empty choice must not overwrite the stored language: de_DE is still there after
        // saving and is available again once a backend is. The preferred languages are saved as an
        // empty list.
        widget.save();
        QCOMPARE(storage().value(QStringLiteral("defaultLanguage")).toString(), QStringLiteral("de_DE"));
        QVERIFY(storage().value(QStringLiteral("preferredLanguages")).toStringList().isEmpty());
    }

    void dialog_hasNoLanguage()
    {
        // One ignoreMessage() covers one message, so each test that builds a combo box registers
        // its own.
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"en_US\"");
        const Orthel::ConfigDialog dialog(nullptr);
        QVERIFY(dialog.language().isEmpty());
    }

    void view_isEmpty()
    {
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"en_US\"");
        Orthel::ConfigView view;
        QVERIFY(view.language().isEmpty());
        // The view has its own language list and has to cope with no dictionaries as the widget
        // does.
        QVERIFY(view.preferredLanguages().isEmpty());
        QCOMPARE(view.findChild<QListWidget *>(QStringLiteral("languageList"))->count(), 0);
    }
};

QTEST_MAIN(ConfigWidgetNoBackendTest)

#include "tst_configwidget_nobackend.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The spell-check dialog as assistive technology meets it: the misspelled word is in a field
// the keyboard reaches, read under its caption, and told of whenever another word is shown.

#include "accessibilityfixture.h"
#include "backgroundchecker.h"
#include "dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>

using namespace Orthel;

namespace
{
// The events the widgets send to assistive technology, caught instead of the platform's bridge.
QList<std::pair<QAccessible::Event, QObject *>> sentEvents;

void recordEvent(QAccessibleEvent *event)
{
    sentEvents.append({event->type(), event->object()});
}

// "wrold" and "helo" are words the English test dictionary does not know.
const QString text = QStringLiteral("This is a wrold sentence. The helo cat sat on a wrold. This wrold is fine.");
}

class DialogAccessibilityTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(useEnglishTestDictionary());
        QAccessible::installUpdateHandler(recordEvent);
        // Widgets tell of their changes only while a screen reader listens, as its bridge
        // tells the platform; offscreen nobody does unless told so.
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void init()
    {
        m_dialog = std::make_unique<Dialog>(&m_checker, nullptr);
        m_word = m_dialog->findChild<QLabel *>(QStringLiteral("m_unknownWord"));
        QVERIFY(m_word);
        m_dialog->setBuffer(text);
        m_dialog->show();
        QTRY_COMPARE(m_word->text(), QStringLiteral("wrold"));
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    void cleanup()
    {
        m_dialog.reset();
        sentEvents.clear();
    }

    // Read as its caption says, with the word as its text.
    void wordIsReadable()
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_word);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("wrold"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Unknown word"));
        QVERIFY(iface->state().focusable);
        QVERIFY(!iface->state().invisible);
        const auto captions = iface->relations(QAccessible::Label);
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions.first().first->text(QAccessible::Name), QStringLiteral("Unknown word:"));
    }

    // The dialog opens on the word, the keyboard comes back to it and can select it for copying.
    void wordIsFocusable()
    {
        QCOMPARE(QApplication::focusWidget(), m_word);
        QVERIFY(m_word->focusPolicy() & Qt::TabFocus);
        QVERIFY(m_word->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        auto *add = m_dialog->findChild<QPushButton *>(QStringLiteral("m_addBtn"));
        QTest::keyClick(m_word, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), add);
        QTest::keyClick(add, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), m_word);
        QTest::keyClick(m_word, Qt::Key_Home);
        QTest::keyClick(m_word, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(m_word->selectedText(), QStringLiteral("wrold"));
    }

    // After an action the keyboard focus is where it was: on the word, or on the button
    // pressed, so that the next press acts on the next word.
    void focusStaysAfterAnAction_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("word") << QStringLiteral("m_unknownWord");
        QTest::newRow("Ignore") << QStringLiteral("m_skipBtn");
        QTest::newRow("replacement") << QStringLiteral("m_replacement");
    }

    void focusStaysAfterAnAction()
    {
        QFETCH(QString, focused);
        auto *widget = m_dialog->findChild<QWidget *>(focused);
        widget->setFocus();
        QTest::keyClick(m_dialog.get(), Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(m_word->text(), QStringLiteral("helo"));
        QCOMPARE(QApplication::focusWidget(), widget);
    }

    // Each misspelling shown is told of as the word's new name, also the same word twice in a row.
    void nextWordIsAnnounced()
    {
        for (const QString &next : {QStringLiteral("helo"), QStringLiteral("wrold"), QStringLiteral("wrold")}) {
            sentEvents.clear();
            QSignalSpy shown(m_dialog.get(), &Dialog::misspelling);
            m_dialog->findChild<QPushButton *>(QStringLiteral("m_skipBtn"))->click();
            QTRY_COMPARE(shown.size(), 1);
            QCOMPARE(m_word->text(), next);
            QCOMPARE(sentEvents.count({QAccessible::NameChanged, m_word}), 1);
            QCOMPARE(QAccessible::queryAccessibleInterface(m_word)->text(QAccessible::Name), next);
        }
    }

private:
    BackgroundChecker m_checker;
    std::unique_ptr<Dialog> m_dialog;
    QLabel *m_word = nullptr;
};

QTEST_MAIN(DialogAccessibilityTest)

#include "tst_dialogaccessibility.moc"

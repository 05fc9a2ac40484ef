// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// What assistive technology learns of the words a Highlighter underlines: asked through
// QAccessible, as a screen reader's bridge asks, the edit's text attributes name a
// misspelled word a spelling error, over exactly the word's characters.

#include "accessibilityfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextEdit>

#include <memory>

using namespace Orthel;

namespace
{
// "wrold" (10 to 15) is the one word the English test dictionary does not know.
const QString sentence = QStringLiteral("This is a wrold sentence.");
const QString spellingError = QStringLiteral("invalid:spelling;");

// A QTextEdit or a QPlainTextEdit, as the test row asks.
struct Edit
{
    explicit Edit(bool plain)
    {
        if (plain) {
            auto *edit = new QPlainTextEdit;
            edit->setPlainText(sentence);
            widget.reset(edit);
            document = edit->document();
        } else {
            auto *edit = new QTextEdit;
            edit->setPlainText(sentence);
            widget.reset(edit);
            document = edit->document();
        }
    }

    Highlighter *highlight()
    {
        auto *plain = qobject_cast<QPlainTextEdit *>(widget.get());
        auto *highlighter = plain ? new Highlighter(plain) : new Highlighter(static_cast<QTextEdit *>(widget.get()));
        Highlighting::settle(*highlighter);
        return highlighter;
    }

    QAccessibleTextInterface *text() const
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget.get());
        return iface ? iface->textInterface() : nullptr;
    }

    // The attributes at @p offset and the range they hold for, as "start-end".
    std::pair<QString, QString> attributesAt(int offset) const
    {
        int start = -5;
        int end = -5;
        const QString attributes = text()->attributes(offset, &start, &end);
        return {attributes, QStringLiteral("%1-%2").arg(start).arg(end)};
    }

    std::unique_ptr<QAbstractScrollArea> widget;
    QTextDocument *document = nullptr;
};

void addEditKinds()
{
    QTest::addColumn<bool>("plain");
    QTest::newRow("QTextEdit") << false;
    QTest::newRow("QPlainTextEdit") << true;
}

// Underlines with the spell-check style, as ours does, but is no Orthel highlighter.
class ForeignHighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        QTextCharFormat format;
        format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        setFormat(0, int(text.size()), format);
    }
};
}

// An application's own edit class, asked for by its own class name first.
class NotesEdit : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;
};

class AccessibleSpellingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(useEnglishTestDictionary());
    }

    // Offsets as a screen reader asks them: any character, -2 for the caret, -1 and the
    // text's length for its last character.
    void attributes_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("misspelled");
        QTest::addColumn<QString>("range");
        for (const bool plain : {false, true}) {
            const char *kind = plain ? "QPlainTextEdit" : "QTextEdit";
            QTest::addRow("%s: first letter of the word", kind) << plain << 10 << true << QStringLiteral("10-15");
            QTest::addRow("%s: inside the word", kind) << plain << 12 << true << QStringLiteral("10-15");
            QTest::addRow("%s: last letter of the word", kind) << plain << 14 << true << QStringLiteral("10-15");
            QTest::addRow("%s: a correct word before it", kind) << plain << 5 << false << QStringLiteral("0-10");
            QTest::addRow("%s: the space after it", kind) << plain << 15 << false << QStringLiteral("15-25");
            QTest::addRow("%s: the end of the text", kind) << plain << int(sentence.size()) << false << QStringLiteral("15-25");
            QTest::addRow("%s: the last character", kind) << plain << -1 << false << QStringLiteral("15-25");
        }
    }

    void attributes()
    {
        QFETCH(bool, plain);
        QFETCH(int, offset);
        QFETCH(bool, misspelled);
        QFETCH(QString, range);
        Edit edit(plain);
        edit.highlight();
        QCOMPARE(Highlighting::underlined(edit.document), QStringList{QStringLiteral("0:10+5")});
        const auto [attributes, found] = edit.attributesAt(offset);
        QCOMPARE(attributes.contains(spellingError), misspelled);
        QCOMPARE(attributes.contains(QLatin1String("text-underline-style:wave;")), misspelled);
        QCOMPARE(found, range);
    }

    void caret_data()
    {
        addEditKinds();
    }

    void caret()
    {
        QFETCH(bool, plain);
        Edit edit(plain);
        edit.highlight();
        edit.text()->setCursorPosition(12);
        QCOMPARE(edit.attributesAt(-2), std::make_pair(edit.attributesAt(12).first, QStringLiteral("10-15")));
        QVERIFY(edit.attributesAt(-2).first.contains(spellingError));
        edit.text()->setCursorPosition(2);
        QVERIFY(!edit.attributesAt(-2).first.contains(spellingError));
    }

    // The word is described as Qt describes a document format with the spell-check underline,
    // with the spelling error added.
    void matchesQtsSpellCheckUnderline_data()
    {
        addEditKinds();
    }

    void matchesQtsSpellCheckUnderline()
    {
        QFETCH(bool, plain);
        Edit highlighted(plain);
        highlighted.highlight();
        Edit formatted(plain);
        QTextCursor word(formatted.document);
        word.setPosition(10);
        word.setPosition(15, QTextCursor::KeepAnchor);
        QTextCharFormat underline;
        underline.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        word.mergeCharFormat(underline);

        const auto [qtAttributes, qtRange] = formatted.attributesAt(12);
        QVERIFY2(qtAttributes.contains(QLatin1String("text-underline-style:wave;text-underline-type:single;")), qPrintable(qtAttributes));
        QCOMPARE(highlighted.attributesAt(12), std::make_pair(QString(qtAttributes + spellingError), qtRange));
        // Elsewhere nothing is added to what Qt says.
        QCOMPARE(highlighted.attributesAt(3), formatted.attributesAt(3));
    }

    void fixedWordIsNoErrorAnyMore_data()
    {
        addEditKinds();
    }

    void fixedWordIsNoErrorAnyMore()
    {
        QFETCH(bool, plain);
        Edit edit(plain);
        Highlighter *highlighter = edit.highlight();
        QTextCursor word(edit.document);
        word.setPosition(10);
        word.setPosition(15, QTextCursor::KeepAnchor);
        word.insertText(QStringLiteral("world"));
        Highlighting::settle(*highlighter);
        QVERIFY(Highlighting::underlined(edit.document).isEmpty());
        QCOMPARE(edit.attributesAt(12).first.contains(spellingError), false);
        QCOMPARE(edit.attributesAt(12).second, QStringLiteral("0-25"));
    }

    // An edit a screen reader has already met gets the highlighter's words too.
    void interfaceMadeBeforeTheHighlighter_data()
    {
        addEditKinds();
    }

    void interfaceMadeBeforeTheHighlighter()
    {
        QFETCH(bool, plain);
        Edit edit(plain);
        QVERIFY(edit.text());
        QVERIFY(!edit.attributesAt(12).first.contains(spellingError));
        edit.highlight();
        QVERIFY(edit.attributesAt(12).first.contains(spellingError));
    }

    // Everything but the attributes is Qt's: role, text, children, editing.
    void restIsQts_data()
    {
        addEditKinds();
    }

    void restIsQts()
    {
        QFETCH(bool, plain);
        Edit edit(plain);
        edit.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit.widget.get()));
        Edit twin(plain);
        twin.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(twin.widget.get()));
        edit.highlight();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit.widget.get());
        QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(twin.widget.get());
        QCOMPARE(iface->object(), edit.widget.get());
        QCOMPARE(iface->role(), qts->role());
        QCOMPARE(iface->state().focusable, qts->state().focusable);
        QCOMPARE(iface->text(QAccessible::Value), sentence);
        QCOMPARE(edit.text()->text(0, edit.text()->characterCount()), sentence);
        QCOMPARE(edit.text()->characterRect(3), twin.text()->characterRect(3));
        QCOMPARE(iface->childCount(), qts->childCount());
        QVERIFY(iface->childCount() > 0);
        for (int i = 0; i < iface->childCount(); ++i) {
            QCOMPARE(iface->child(i)->parent(), iface);
            QCOMPARE(iface->indexOfChild(iface->child(i)), i);
        }
        QCOMPARE(iface->parent(), qts->parent());
        QVERIFY(iface->editableTextInterface());
        iface->editableTextInterface()->insertText(0, QStringLiteral("Yes. "));
        QCOMPARE(edit.document->toPlainText(), QStringLiteral("Yes. ") + sentence);
    }

    void subclassOfTheEdit()
    {
        NotesEdit edit;
        edit.setPlainText(sentence);
        Highlighting::settle(*new Highlighter(&edit));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&edit);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        int start = 0;
        int end = 0;
        QVERIFY(iface->textInterface()->attributes(12, &start, &end).contains(spellingError));
        QCOMPARE(std::make_pair(start, end), std::make_pair(10, 15));
    }

    // The edit of another highlighter keeps Qt's own interface, which reports no spelling error.
    void otherHighlightersAreLeftAlone()
    {
        Edit edit(false);
        new Highlighter(new QTextEdit(edit.widget.get()));
        new ForeignHighlighter(edit.document);
        QCoreApplication::processEvents();
        QVERIFY(!edit.attributesAt(3).first.contains(spellingError));
    }

    // Destroying an edit, its highlighter first or not, leaves nothing behind to crash on.
    void lifetime()
    {
        {
            Edit edit(true);
            delete edit.highlight();
            QVERIFY(edit.text());
        }
        Edit edit(false);
        edit.highlight();
        const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(edit.widget.get()));
        edit.widget.reset();
        QVERIFY(!QAccessible::accessibleInterface(id));
    }
};

QTEST_MAIN(AccessibleSpellingTest)

#include "tst_accessiblespelling.moc"

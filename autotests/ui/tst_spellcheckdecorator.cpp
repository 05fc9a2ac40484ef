// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "spellcheckdecorator.h"
#include "highlighter.h"
#include "loader.h"
#include "suggestionmenu.h"

#include "highlighting.h"
#include "test-config.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace Orthel;
using namespace Highlighting;

namespace
{
// Drives the spell-checking context menu of real text edits from end to end and checks what the
// user would see. Each menu test fills an edit, attaches a decorator, shows the edit, then hands a
// synthetic right-click straight to the decorator's event filter. That call blocks while the popup
// is open, so a zero timer started beforehand reads and operates the menu from inside the popup's
// event loop. What remains to check is the menu's entries as plain strings, the caret and the
// text. The configuration and the accepted words are shared by the whole process, so tests that
// change settings reset them.
const QString lookingForSuggestions = QStringLiteral("(Looking for suggestions…)");
// The entries after the suggestions, of the menu itself and as the decorator shows it.
const QStringList spellingTail{QStringLiteral("--"), QStringLiteral("Ignore"), QStringLiteral("Add to Dictionary")};
const QStringList menuTail = spellingTail + QStringList{QStringLiteral("Spelling Language")};

// The entries of @p menu: separators as "--", disabled entries in parentheses.
QStringList entries(const QMenu *menu)
{
    QStringList result;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        if (action->isSeparator()) {
            // A section says its title after the line.
            result << (action->text().isEmpty() ? QStringLiteral("--") : QLatin1String("-- ") + action->text());
        } else {
            // Keeps the enabled state in the compared string: a disabled entry "Undo" becomes
            // "(Undo)". This is why lookingForSuggestions and the "No suggestions" texts are
            // written with parentheses.
            result << (action->isEnabled() ? action->text() : QLatin1Char('(') + action->text() + QLatin1Char(')'));
        }
    }
    return result;
}

// What rightClick() saw. An unhandled click leaves both members at their defaults, so the expected
// entries of such a row are an empty list.
struct ContextMenu
{
    bool handled = false;
    // The entries of the suggestion menu, empty when none appeared.
    QStringList entries;
};

// Right-clicks @p position of @p edit through the decorator's event filter. When the
// suggestion menu appears, its entries are recorded and the entry @p choice is taken, or
// the menu closed when there is no such entry.
template<typename Edit>
ContextMenu rightClick(SpellCheckDecorator *decorator, Edit *edit, int position, const QString &choice = QString())
{
    ContextMenu result;
    // Local on purpose: when the filter opens no menu, rightClick() returns and destroys the timer
    // before it can fire, so the lambda never runs with a dangling reference to the result.
    QTimer inspector;
    inspector.setSingleShot(true);
    QObject::connect(&inspector, &QTimer::timeout, [&result, &choice] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        // On a busy machine the engine may answer after the menu showed.
        if (!QTest::qWaitFor([menu] {
                // qWaitFor() keeps processing events, so the open menu can still be filled in
                // while this waits. If the placeholder never goes, the menu is closed with nothing
                // recorded and the comparison in the test fails.
                return !entries(menu).contains(lookingForSuggestions);
            })) {
            menu->close();
            return;
        }
        result.entries = entries(menu);
        const QList<QAction *> actions = menu->actions();
        const auto chosen = std::find_if(actions.cbegin(), actions.cend(), [&choice](const QAction *action) {
            // Separators have an empty text, so without the first condition an empty choice would
            // pick the first separator instead of closing the menu.
            return !choice.isEmpty() && action->text() == choice;
        });
        if (chosen == actions.cend()) {
            menu->close();
            return;
        }
        // Return triggers the active action, so it has to be made active first. Triggering it also
        // closes the popup, which lets the blocked eventFilter() call below return.
        menu->setActiveAction(*chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Must be started before eventFilter() is called: that call does not come back until the menu
    // is closed, and only this timer closes it.
    inspector.start(0);

    // Turns a text position into a point on the viewport, the coordinates a context menu event
    // carries. This needs an edit that is already laid out, so call showAndSettle() first.
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    const QPoint pos = edit->cursorRect(cursor).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, edit->viewport()->mapToGlobal(pos));
    result.handled = decorator->eventFilter(edit->viewport(), &event);
    return result;
}

// Writes a cursor as "anchor-position". Equal numbers mean a bare caret, such as "2-2"; "6-11" is
// a selection made forwards from 6 to 11.
QString caret(const QTextCursor &cursor)
{
    return QStringLiteral("%1-%2").arg(cursor.anchor()).arg(cursor.position());
}

// A template because QTextEdit and QPlainTextEdit share no base class that offers the text
// functions used here. It has to run before any click, as the click position comes from the shown
// layout and the menu depends on the highlighter's results.
template<typename Edit>
void showAndSettle(Edit *edit, SpellCheckDecorator *decorator)
{
    edit->resize(500, 200);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    settle(*decorator->highlighter());
}
}

// Qt Test runs these slots in the order of declaration and in one process, calling each "_data"
// slot before the test of the same name. A new test must not rely on a word that
// ignoreAndAdd_acceptWordEverywhere() has accepted.
class SpellCheckDecoratorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Replaces the plugin search path rather than adding to it, so that only the test plugins
        // are found there. It has to come before the loader is first opened.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/highlighter")});
        QVERIFY(Loader::openLoader());
        resetConfiguration(QStringLiteral("en_GB"));
    }

    // Positions count from 0: "wrold" covers 6 to 11, "xyzzy" 12 to 17 and "here." 18 to 23. A
    // selectionStart of -1 means no selection. Where the decorator shows its menu, the clicked
    // word ends up selected; elsewhere the caret just moves to the click, unless the click falls
    // inside a selection.
    void contextMenu_data()
    {
        QTest::addColumn<int>("clickAt");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("caretAfter");
        const QStringList suggestions = QStringLiteral("world would wold word worlds wield weld wild mold bold").split(QLatin1Char(' '));
        // "Hello wrold xyzzy here."
        QTest::newRow("misspelled word: ten suggestions") << 8 << -1 << true << true << true << suggestions + menuTail << QStringLiteral("6-11");
        QTest::newRow("misspelled word without suggestions")
            << 14 << -1 << true << true << true << QStringList{QStringLiteral("(No suggestions for xyzzy)")} + menuTail << QStringLiteral("12-17");
        QTest::newRow("correct word: the edit's menu, caret moved") << 2 << -1 << true << true << false << QStringList() << QStringLiteral("2-2");
        QTest::newRow("inside a selection: selection kept") << 8 << 0 << true << true << false << QStringList() << QStringLiteral("0-17");
        // The selection covers 18 to 23 and the click is at 8, outside it, so the old selection is
        // dropped and the misspelled word gets its menu as usual.
        QTest::newRow("selection elsewhere: caret moved") << 8 << 18 << true << true << true << suggestions + menuTail << QStringLiteral("6-11");
        QTest::newRow("disabled edit: caret moved") << 8 << -1 << false << true << false << QStringList() << QStringLiteral("8-8");
        QTest::newRow("inactive highlighter: caret moved") << 8 << -1 << true << false << false << QStringList() << QStringLiteral("8-8");
        // Position 11 is the boundary between the last letter of "wrold" and the space. It does
        // not count as being on the word, so neither the menu nor the word's selection is
        // expected.
        QTest::newRow("just after the word") << 11 << -1 << true << true << false << QStringList() << QStringLiteral("11-11");
    }

    void contextMenu()
    {
        QFETCH(int, clickAt);
        QFETCH(int, selectionStart);
        QFETCH(bool, enabled);
        QFETCH(bool, active);
        QFETCH(bool, handled);
        QFETCH(QStringList, menu);
        QFETCH(QString, caretAfter);
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello wrold xyzzy here."));
        auto *decorator = new SpellCheckDecorator(&edit);
        showAndSettle(&edit, decorator);
        // Switched only after the text has been checked, so the inactive and disabled rows start
        // from the same settled state as the others.
        decorator->highlighter()->setActive(active);
        edit.setEnabled(enabled);
        if (selectionStart >= 0) {
            QTextCursor selection(edit.document());
            selection.setPosition(selectionStart);
            // The end depends on the row: a selection from 0 runs to 17, over the clicked position
            // 8; one from 18 runs to 23, the end of the text.
            selection.setPosition(selectionStart == 0 ? 17 : 23, QTextCursor::KeepAnchor);
            edit.setTextCursor(selection);
        }
        const ContextMenu result = rightClick(decorator, &edit, clickAt);
        QCOMPARE(result.handled, handled);
        if (handled) {
            // After the spelling entries, a separator and the edit's own menu for the word.
            const std::unique_ptr<QMenu> standard(edit.createStandardContextMenu());
            const QString standardEntries = entries(standard.get()).join(QLatin1Char('|'));
            // Guards the comparison that follows: both sides contain the standard entries, so an
            // empty standard menu could otherwise go unnoticed. It searches for parts of the texts
            // because entries may also carry mnemonics and shortcuts.
            QVERIFY2(standardEntries.contains(QLatin1String("Undo")) && standardEntries.contains(QLatin1String("Select All")), qPrintable(standardEntries));
            // The standard menu is built after the click, while the word is still selected. Its
            // Cut and Copy entries are therefore enabled just as they were in the menu that was
            // shown, which matters because entries() marks disabled ones.
            menu << QStringLiteral("--") << entries(standard.get());
        }
        QCOMPARE(result.entries, menu);
        QCOMPARE(caret(edit.textCursor()), caretAfter);
        QCOMPARE(edit.toPlainText(), QStringLiteral("Hello wrold xyzzy here."));
    }

    void suggestion_replacesWordOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain word") << QStringLiteral("Say wrold now.") << QStringLiteral("Say world now.");
        QTest::newRow("in apostrophes") << QStringLiteral("Say 'wrold' now.") << QStringLiteral("Say 'world' now.");
        QTest::newRow("in quotation marks") << QStringLiteral("Say \"wrold\" now.") << QStringLiteral("Say \"world\" now.");
    }

    void suggestion_replacesWordOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // In "Say wrold now." the word starts at 4, so the click goes to 6 and the caret is
        // expected at "9-9", right behind the five letters of "world". With a quote in front
        // everything moves by one. The quotes themselves must survive the replacement.
        const int wordStart = int(text.indexOf(QLatin1String("wrold")));
        QTextEdit richEdit;
        richEdit.setPlainText(text);
        auto *richDecorator = new SpellCheckDecorator(&richEdit);
        showAndSettle(&richEdit, richDecorator);
        const ContextMenu rich = rightClick(richDecorator, &richEdit, wordStart + 2, QStringLiteral("world"));
        QVERIFY(rich.handled);
        QCOMPARE(rich.entries.value(0), QStringLiteral("world"));
        QCOMPARE(richEdit.toPlainText(), expected);
        // arg() replaces both occurrences of %1, giving the same number for anchor and position:
        // nothing stays selected after the replacement.
        QCOMPARE(caret(richEdit.textCursor()), QStringLiteral("%1-%1").arg(wordStart + 5));

        QPlainTextEdit plainEdit;
        plainEdit.setPlainText(text);
        auto *plainDecorator = new SpellCheckDecorator(&plainEdit);
        showAndSettle(&plainEdit, plainDecorator);
        QVERIFY(rightClick(plainDecorator, &plainEdit, wordStart + 2, QStringLiteral("world")).handled);
        QCOMPARE(plainEdit.toPlainText(), expected);
    }

    // Words of their own: accepted words stay accepted for the rest of the process.
    void ignoreAndAdd_acceptWordEverywhere_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("choice");
        QTest::newRow("Ignore") << QStringLiteral("qwrk") << QStringLiteral("Ignore");
        QTest::newRow("Add to Dictionary") << QStringLiteral("zlorp") << QStringLiteral("Add to Dictionary");
    }

    void ignoreAndAdd_acceptWordEverywhere()
    {
        QFETCH(QString, word);
        QFETCH(QString, choice);
        QTextEdit edit;
        // The word stands in two paragraphs and only the first one is clicked, at 7. That shows
        // whether accepting it also clears the underline in the paragraph that was not touched.
        edit.setPlainText(QStringLiteral("Hello %1.\nThe %1 sat.").arg(word));
        auto *decorator = new SpellCheckDecorator(&edit);
        showAndSettle(&edit, decorator);
        QCOMPARE(underlined(edit.document()).size(), 2);
        QVERIFY(rightClick(decorator, &edit, 7, choice).handled);
        // The test does not call settle() again here, so both underlines are expected to be gone
        // once the menu has been dealt with.
        QVERIFY(underlined(edit.document()).isEmpty());
        QVERIFY(!decorator->highlighter()->isWordMisspelled(word));
    }

    // The edit's own entries act on the edit, as in its standard menu.
    void standardEntry_actsOnTheEdit()
    {
        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello wrold."));
        auto *decorator = new SpellCheckDecorator(&edit);
        showAndSettle(&edit, decorator);
        const std::unique_ptr<QMenu> standard(edit.createStandardContextMenu());
        const QList<QAction *> actions = standard->actions();
        // The full text of the entry is looked up in a fresh standard menu because rightClick()
        // compares whole texts, and this one may have a shortcut behind "Select All".
        const auto selectAll = std::find_if(actions.cbegin(), actions.cend(), [](const QAction *action) {
            return action->text().startsWith(QLatin1String("Select All"));
        });
        QVERIFY(selectAll != actions.cend());
        QVERIFY(rightClick(decorator, &edit, 8, (*selectAll)->text()).handled);
        // "Hello wrold." has 12 characters, so "0-12" is the whole document. The word was selected
        // when the menu opened, so this also shows that the entry acted on the edit itself.
        QCOMPARE(caret(edit.textCursor()), QStringLiteral("0-12"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("Hello wrold."));
        QCOMPARE(underlined(edit.document()).size(), 1);
    }

    // The English engine takes 2 s over the suggestions for "wrnog" and "wlet": the menu
    // shows at once, the event loop goes on while the languages look, and once the speller
    // gives up the menu says there are none, or shows what the other languages offered.
    void slowSuggestions_menuShowsAtOnceThenFillsIn_data()
    {
        QTest::addColumn<bool>("allLanguages");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("filledIn");
        QTest::newRow("one language: none") << false << QStringLiteral("wrnog") << QStringList{QStringLiteral("(No suggestions for wrnog)")} + menuTail;
        QTest::newRow("all languages: German's") << true << QStringLiteral("wlet")
                                                 << QStringList{QStringLiteral("-- Deutsch (Deutschland)"), QStringLiteral("Welt"), QStringLiteral("--")};
    }

    void slowSuggestions_menuShowsAtOnceThenFillsIn()
    {
        QFETCH(bool, allLanguages);
        QFETCH(QString, word);
        QFETCH(QStringList, filledIn);
        setStored(QStringLiteral("checkAllLanguages"), allLanguages);
        setStored(QStringLiteral("preferredLanguages"), QStringList{QStringLiteral("de_DE")});
        // The stored values take effect through restore(), which is called before the edit and its
        // highlighter exist.
        Loader::openLoader()->settings()->restore();
        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello %1 here.").arg(word));
        auto *decorator = new SpellCheckDecorator(&edit);
        showAndSettle(&edit, decorator);
        QStringList atFirst;
        QStringList atNextTurn;
        QStringList later;
        // Written out instead of using rightClick(), which waits for the answer and records only
        // the final entries. Here the menu is read three times: as it opens, one turn of the event
        // loop later and once it is filled in.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            atFirst = entries(menu);
            // Fires while qWaitFor() below processes events, so a recorded value proves that the
            // loop was not blocked by the search. With the menu as context object, the call is
            // dropped if the menu is destroyed first.
            QTimer::singleShot(0, menu, [&atNextTurn, menu] {
                atNextTurn = entries(menu);
            });
            // The speller gives up after about 300 ms; the engine's answer would say the
            // same, so the wait is generous for a busy machine. A menu still looking after
            // it is recorded as it is and fails below.
            const bool answered = QTest::qWaitFor(
                [menu] {
                    return !entries(menu).contains(lookingForSuggestions);
                },
                5000);
            Q_UNUSED(answered)
            later = entries(menu);
            menu->close();
        });
        QTextCursor cursor(edit.document());
        cursor.setPosition(8);
        const QPoint pos = edit.cursorRect(cursor).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, edit.viewport()->mapToGlobal(pos));
        const bool handled = decorator->eventFilter(edit.viewport(), &event);
        // Comes before the checks, because a failing check returns from the test at once and would
        // leave the changed settings to the tests that follow.
        resetConfiguration(QStringLiteral("en_GB"));
        QVERIFY(handled);
        // Compares the placeholder, the separator and "Ignore" only. The next entry is left out
        // since its text differs between the rows: with all languages on, Add to Dictionary also
        // names a language.
        QCOMPARE(atFirst.mid(0, 3), (QStringList{lookingForSuggestions} + spellingTail.mid(0, 2)));
        QCOMPARE(atNextTurn.value(0), lookingForSuggestions);
        // Compares only as many entries as the row lists; the menu goes on with the edit's own
        // entries.
        QCOMPARE(later.mid(0, filledIn.size()), filledIn);
        // The tests after this one want an engine that answers again.
        QTRY_VERIFY_WITH_TIMEOUT(!decorator->highlighter()->suggestionsForWord(QStringLiteral("wrold")).isEmpty(), 5000);
    }

    // With all of the user's languages counting, the other languages' suggestions follow
    // under their names and Add to Dictionary names the sentence's language.
    void allLanguages_suggestionsLabelledAndAddNamesTheLanguage_data()
    {
        QTest::addColumn<bool>("allLanguages");
        QTest::addColumn<QStringList>("spelling");
        QTest::newRow("switch off: the sentence's language alone")
            << false << QStringList{QStringLiteral("hello"), QStringLiteral("--"), QStringLiteral("Ignore"), QStringLiteral("Add to Dictionary")};
        QTest::newRow("switch on: German under its name, added to English")
            << true
            << QStringList{QStringLiteral("hello"), QStringLiteral("-- Deutsch (Deutschland)"), QStringLiteral("Hallo"), QStringLiteral("--"),
                   QStringLiteral("Ignore"), QStringLiteral("Add to Dictionary (British English (United Kingdom))")};
    }

    void allLanguages_suggestionsLabelledAndAddNamesTheLanguage()
    {
        QFETCH(bool, allLanguages);
        QFETCH(QStringList, spelling);
        setStored(QStringLiteral("checkAllLanguages"), allLanguages);
        setStored(QStringLiteral("preferredLanguages"), QStringList{QStringLiteral("de_DE")});
        Loader::openLoader()->settings()->restore();
        QTextEdit edit;
        // "helo" covers 6 to 10 and is clicked at 8. The correct "Hello" before it gives the
        // sentence an English word, while "Hallo" can only come from the German suggestions.
        edit.setPlainText(QStringLiteral("Hello helo."));
        auto *decorator = new SpellCheckDecorator(&edit);
        showAndSettle(&edit, decorator);
        const ContextMenu result = rightClick(decorator, &edit, 8);
        resetConfiguration(QStringLiteral("en_GB"));
        QVERIFY(result.handled);
        QCOMPARE(result.entries.mid(0, spelling.size()), spelling);
    }

    // The "Spelling Language" submenu sets the language of the whole document, or gives
    // the sentences back to detection.
    void spellingLanguage_setsTheDocumentsLanguage()
    {
        setStored(QStringLiteral("preferredLanguages"), QStringList{QStringLiteral("de_DE")});
        setStored(QStringLiteral("autodetectLanguage"), true);
        Loader::openLoader()->settings()->restore();
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello wrold."));
        auto *decorator = new SpellCheckDecorator(&edit);
        showAndSettle(&edit, decorator);
        Highlighter *highlighter = decorator->highlighter();

        // Opens the menu on "wrold", picks the given entry of the language submenu and returns the
        // submenu's entries as they were before the pick, with " *" behind the checked one. The
        // inner lambda may refer to locals because it runs before eventFilter() returns.
        const auto choose = [&](const QString &entry) {
            QStringList shown;
            QTimer::singleShot(0, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                const QList<QAction *> actions = menu->actions();
                const auto submenu = std::find_if(actions.cbegin(), actions.cend(), [](const QAction *action) {
                    return action->menu() && action->text() == QLatin1String("Spelling Language");
                });
                QVERIFY(submenu != actions.cend());
                QMenu *languages = (*submenu)->menu();
                for (const QAction *action : languages->actions()) {
                    shown << (action->isSeparator() ? QStringLiteral("--") : action->text() + (action->isChecked() ? QStringLiteral(" *") : QString()));
                }
                const QList<QAction *> entries = languages->actions();
                const auto chosen = std::find_if(entries.cbegin(), entries.cend(), [&entry](const QAction *action) {
                    return action->text() == entry;
                });
                QVERIFY(chosen != entries.cend());
                menu->setActiveAction(*submenu);
                QTest::keyClick(menu, Qt::Key_Right);
                // The submenu opens on Key_Right, but not necessarily at once. The keys below must
                // go to it only when it is the active popup.
                QTRY_VERIFY(QApplication::activePopupWidget() == languages);
                languages->setActiveAction(*chosen);
                QTest::keyClick(languages, Qt::Key_Return);
            });
            QTextCursor cursor(edit.document());
            cursor.setPosition(8);
            const QPoint pos = edit.cursorRect(cursor).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, edit.viewport()->mapToGlobal(pos));
            decorator->eventFilter(edit.viewport(), &event);
            return shown;
        };

        QCOMPARE(choose(QStringLiteral("Deutsch (Deutschland)")),
            (QStringList{QStringLiteral("Detect for Each Sentence *"), QStringLiteral("--"), QStringLiteral("British English (United Kingdom)"),
                QStringLiteral("Deutsch (Deutschland)")}));
        QCOMPARE(highlighter->currentLanguage(), QStringLiteral("de_DE"));
        QVERIFY(highlighter->autoDetectLanguageDisabled());
        settle(*highlighter);
        // The menu left the word selected; a click inside a selection keeps it and shows no menu.
        edit.setTextCursor(QTextCursor(edit.document()));

        // The entries are recorded before the choice takes effect, so the mark on German here
        // confirms the first choice, and the check after it confirms the return to detection.
        QCOMPARE(choose(QStringLiteral("Detect for Each Sentence")),
            (QStringList{QStringLiteral("Detect for Each Sentence"), QStringLiteral("--"), QStringLiteral("British English (United Kingdom)"),
                QStringLiteral("Deutsch (Deutschland) *")}));
        QVERIFY(!highlighter->autoDetectLanguageDisabled());
        resetConfiguration(QStringLiteral("en_GB"));
    }

    void setHighlighter_usedForTheMenu()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Hello wrold."));
        auto *decorator = new SpellCheckDecorator(&edit);
        Highlighter *original = decorator->highlighter();
        auto *replacement = new Highlighter(&edit, Qt::blue);
        decorator->setHighlighter(replacement);
        QCOMPARE(decorator->highlighter(), replacement);
        // Reads the replaced highlighter, so setHighlighter() must leave it alive and still a
        // child of the edit.
        QCOMPARE(original->parent(), &edit);
        // Passing null does not leave the decorator without a highlighter: afterwards it has one
        // again, and not the replacement.
        decorator->setHighlighter(nullptr);
        QVERIFY(decorator->highlighter());
        QVERIFY(decorator->highlighter() != replacement);
    }

    void eventFilter_ignoresOtherEvents()
    {
        QTextEdit edit;
        // On the stack and declared after the edit, so it is destroyed before the edit it works
        // on.
        SpellCheckDecorator decorator(&edit);
        QEvent event(QEvent::MouseButtonPress);
        QVERIFY(!decorator.eventFilter(&edit, &event));
    }

    void suggestionMenu_showsAmpersandsAsText()
    {
        const SuggestionMenu menu(QStringLiteral("R&B"), {QStringLiteral("R&D")});
        // In an action's text a single "&" marks a mnemonic and "&&" shows one ampersand, so "R&D"
        // has to be stored as "R&&D".
        QCOMPARE(entries(&menu), QStringList{QStringLiteral("R&&D")} + spellingTail);
        // The suggestion is read back without the doubled ampersand, so it can go into the text as
        // it is. For an action that is no suggestion, such as Ignore, the result is empty, which
        // tells the two kinds apart.
        QCOMPARE(SuggestionMenu::suggestion(menu.actions().first()), QStringLiteral("R&D"));
        QCOMPARE(SuggestionMenu::suggestion(menu.ignoreAction()), QString());
        const SuggestionMenu empty(QStringLiteral("R&B"), {});
        QCOMPARE(entries(&empty).first(), QStringLiteral("(No suggestions for R&&B)"));
    }
};

// Creates a QApplication, which the widgets and popups here need, and runs the test slots.
QTEST_MAIN(SpellCheckDecoratorTest)
#include "tst_spellcheckdecorator.moc"

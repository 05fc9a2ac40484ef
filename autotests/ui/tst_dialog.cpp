// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "backgroundchecker.h"
#include "dialog.h"
#include "dictionarycombobox.h"
#include "loader.h"
#include "speller.h"
#include "test-config.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Orthel;

namespace
{
// The backend knows the words of the texts below and suggests for each misspelling;
// addToPersonal() also writes to this file, the stored personal dictionary.
const QString personalFile = QStringLiteral("tst_dialog-personal.txt");

// Reads the file anew on each call, so a test sees what has reached the disk and not what a
// speller holds in memory. No file counts as no words, which is the state before the first word is
// added.
QStringList personalWords()
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + personalFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A checker whose own feed never arrives: it stays at work until cancelled.
class StalledChecker : public BackgroundChecker
{
public:
    using BackgroundChecker::BackgroundChecker;
    void start() override
    {
    }
};

// One dialog over one checker, with every signal of the dialog written to a log in
// the order it came.
struct DialogRun
{
    // Takes ownership of the checker and gives the dialog a plain pointer to it. A caller can pass
    // a special checker; otherwise each run gets a fresh one. The connections below capture this
    // object's address, so a DialogRun has to stay where it was built.
    explicit DialogRun(std::unique_ptr<BackgroundChecker> ownChecker = std::make_unique<BackgroundChecker>(nullptr))
        : checker(std::move(ownChecker))
        , dialog(checker.get(), nullptr)
    {
        // The texts are too short for a reliable guess of their language.
        checker->setAutoDetectLanguageDisabled(true);
        // Each entry starts with the signal's name, followed by its arguments separated by spaces.
        // The tests compare whole lists, so an extra signal or a wrong order fails as well as a
        // missing one.
        QObject::connect(&dialog, &Dialog::misspelling, [this](const QString &word, int start) {
            log << QStringLiteral("misspelling %1 %2").arg(word).arg(start);
        });
        QObject::connect(&dialog, &Dialog::replace, [this](const QString &oldWord, int start, const QString &newWord) {
            log << QStringLiteral("replace %1 %2 %3").arg(oldWord).arg(start).arg(newWord);
        });
        QObject::connect(&dialog, &Dialog::spellCheckDone, [this](const QString &text) {
            log << QStringLiteral("done ") + text;
        });
        QObject::connect(&dialog, &Dialog::spellCheckStatus, [this](const QString &status) {
            log << QStringLiteral("status ") + status;
        });
        QObject::connect(&dialog, &Dialog::stop, [this] {
            log << QStringLiteral("stop");
        });
        QObject::connect(&dialog, &Dialog::cancel, [this] {
            log << QStringLiteral("cancel");
        });
        QObject::connect(&dialog, &Dialog::autoCorrect, [this](const QString &word, const QString &replacement) {
            log << QStringLiteral("autoCorrect %1 %2").arg(word, replacement);
        });
        QObject::connect(&dialog, &Dialog::languageChanged, [this](const QString &language) {
            log << QStringLiteral("languageChanged ") + language;
        });
    }

    template<typename T = QWidget>
    T *widget(const QString &name) const
    {
        // Finds a child by its object name and type. The result is null when there is none, and
        // most callers use it directly, so a renamed control ends the test run with a crash and
        // not with a failed check.
        return dialog.findChild<T *>(name);
    }

    QWidget *form() const
    {
        // The container of the controls. It is disabled while the checker works and enabled when a
        // misspelling waits for an answer.
        return widget(QStringLiteral("OrthelUi"));
    }

    // Shown at a misspelling, the form ready for the user.
    bool waitingForUser() const
    {
        // Both halves are needed: the window stays open between two misspellings with its form
        // disabled, and before the first one it is not shown at all.
        return dialog.isVisible() && form()->isEnabled();
    }

    void click(const QString &button) const
    {
        // Sends a mouse press and release to the button, so a disabled button does not react. That
        // is why the tests wait for waitingForUser() before they click.
        QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
    }

    QStringList suggestions() const
    {
        // Reads the view's model and not the view, so rows that are scrolled out of sight are
        // included.
        const QAbstractItemModel *model = widget<QListView>(QStringLiteral("m_suggestions"))->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            rows << model->index(row, 0).data().toString();
        }
        return rows;
    }

    QString replacement() const
    {
        return widget<QLineEdit>(QStringLiteral("m_replacement"))->text();
    }

    // Has to stay above the dialog. Members are built in this order and destroyed in reverse, so
    // the checker exists before the dialog gets its pointer and outlives it.
    std::unique_ptr<BackgroundChecker> checker;
    Dialog dialog;
    QStringList log;
};

// Answers the completion message box as soon as it is open, keeping its title and text.
struct MessageBoxCloser
{
    // Looks for the box every 10 ms. A timer keeps running in the event loop of a modal box, where
    // code after the call that opened it would have to wait. The box is sought among the children
    // of the given parent.
    explicit MessageBoxCloser(QWidget *parent)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, parent] {
            // A closed box may still exist as a child for a while. Checking its visibility keeps
            // it from being answered and recorded twice.
            if (auto *box = parent->findChild<QMessageBox *>(); box && box->isVisible()) {
                seen << box->windowTitle() + QLatin1String(": ") + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start(10);
    }

    QTimer timer;
    QStringList seen;
};
}

class DialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Replaces the default plugin paths before the loader looks for backends, so the words and
        // suggestions expected below come from the test's backend alone.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/dialog")});
        QVERIFY(Loader::openLoader());
        // Set once before the first dialog is built: the checkers of later runs start with this
        // language, and the tests rely on en_US as the initial choice.
        Speller().setDefaultLanguage(QStringLiteral("en_US"));
    }

    void constructed_formDisabledWithPlaceholders()
    {
        // Neither a text nor show() has been given, so this is the state before the checker has
        // reported anything.
        DialogRun run;
        QVERIFY(run.dialog.isModal());
        QCOMPARE(run.dialog.windowTitle(), QStringLiteral("Check Spelling"));
        QVERIFY(!run.form()->isEnabled());
        QCOMPARE(run.widget<QLabel>(QStringLiteral("m_unknownWord"))->text(), QStringLiteral("<b>misspelled</b>"));
        QCOMPARE(run.widget<DictionaryComboBox>(QStringLiteral("m_language"))->currentDictionary(), QStringLiteral("en_US"));
        // Asks for the explicit hidden state, since every child of a window that is not shown
        // counts as not visible.
        QVERIFY(run.widget(QStringLiteral("m_autoCorrect"))->isHidden());
        auto *buttons = run.dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }

    // "The W and teh W." with the first W handled by the action, "teh" ignored once,
    // and each further report ignored once.
    void walk_data()
    {
        // In "The wrod and teh wrod." the words to report start at 4, 13 and 17. Replacing wrod
        // with world makes the text one character longer, which moves the later two to 14 and 18;
        // the ignoring actions leave them at 13 and 17. Each row has its own misspelling, because
        // Ignore All and Add outlast the check and would hide the word from later rows.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expectedLog");
        QTest::addColumn<bool>("inPersonalDictionary");

        QTest::newRow("replace") << QStringLiteral("wrod") << QStringLiteral("m_replaceBtn")
                                 << QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("replace wrod 4 world"),
                                        QStringLiteral("misspelling teh 14"), QStringLiteral("misspelling wrod 18"),
                                        QStringLiteral("done The world and teh wrod."), QStringLiteral("status Spell check complete.")}
                                 << false;
        // The second occurrence is still reported as a misspelling before it is replaced, but the
        // user is not asked about it.
        QTest::newRow("replace all, later occurrence without waiting")
            << QStringLiteral("wrdo") << QStringLiteral("m_replaceAllBtn")
            << QStringList{QStringLiteral("misspelling wrdo 4"), QStringLiteral("replace wrdo 4 world"), QStringLiteral("misspelling teh 14"),
                   QStringLiteral("misspelling wrdo 18"), QStringLiteral("replace wrdo 18 world"), QStringLiteral("done The world and teh world."),
                   QStringLiteral("status Spell check complete.")}
            << false;
        QTest::newRow("ignore") << QStringLiteral("wodr") << QStringLiteral("m_skipBtn")
                                << QStringList{QStringLiteral("misspelling wodr 4"), QStringLiteral("misspelling teh 13"),
                                       QStringLiteral("misspelling wodr 17"), QStringLiteral("done The wodr and teh wodr."),
                                       QStringLiteral("status Spell check complete.")}
                                << false;
        // After Ignore All the occurrence at 17 is not reported at all. The same holds for Add;
        // the two rows differ just in whether the word reaches the personal dictionary file.
        QTest::newRow("ignore all keeps the personal dictionary unwritten")
            << QStringLiteral("rwod") << QStringLiteral("m_skipAllBtn")
            << QStringList{QStringLiteral("misspelling rwod 4"), QStringLiteral("misspelling teh 13"), QStringLiteral("done The rwod and teh rwod."),
                   QStringLiteral("status Spell check complete.")}
            << false;
        QTest::newRow("add to dictionary") << QStringLiteral("owrd") << QStringLiteral("m_addBtn")
                                           << QStringList{QStringLiteral("misspelling owrd 4"), QStringLiteral("misspelling teh 13"),
                                                  QStringLiteral("done The owrd and teh owrd."), QStringLiteral("status Spell check complete.")}
                                           << true;
    }

    void walk()
    {
        QFETCH(QString, word);
        QFETCH(QString, action);
        QFETCH(QStringList, expectedLog);
        QFETCH(bool, inPersonalDictionary);

        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The %1 and teh %1.").arg(word));
        run.dialog.show();
        // show() starts the check but does not open the window yet. It appears with the first
        // misspelling, which arrives later through the event loop.
        QVERIFY(!run.dialog.isVisible());
        QTRY_VERIFY(run.waitingForUser());
        QCOMPARE(run.widget<QLabel>(QStringLiteral("m_unknownWord"))->text(), word);
        // The reported occurrence is bold, the second one is not. The text's own full stop is
        // followed by three more dots that the label adds, which makes four.
        QCOMPARE(run.widget<QLabel>(QStringLiteral("m_contextLabel"))->text(), QStringLiteral("The <b>%1</b> and teh %1....").arg(word));
        QCOMPARE(run.suggestions(), (QStringList{QStringLiteral("world"), QStringLiteral("word")}));
        // The first suggestion is filled in beforehand, so Replace without any typing gives
        // "world".
        QCOMPARE(run.replacement(), QStringLiteral("world"));

        run.click(action);
        // The form is disabled within the click already, before the checker goes on. A second
        // click in between therefore cannot answer the same misspelling again.
        QVERIFY(!run.form()->isEnabled());
        // Ignores whatever is still reported until the check is complete. The wait inside ends
        // either at the next misspelling or at the closed window, and a timeout leaves the test,
        // so a checker that hangs cannot keep the loop going. How many rounds it takes depends on
        // the action: one for Replace All, two for Ignore.
        while (!run.log.contains(QStringLiteral("status Spell check complete."))) {
            QTRY_VERIFY(run.waitingForUser() || !run.dialog.isVisible());
            if (run.waitingForUser()) {
                run.click(QStringLiteral("m_skipBtn"));
            }
        }
        QCOMPARE(run.log, expectedLog);
        QCOMPARE(run.dialog.result(), int(QDialog::Accepted));
        QVERIFY(!run.dialog.isVisible());
        // Read from the file, which shows the difference between a word that is ignored for the
        // session and one that is stored.
        QCOMPARE(personalWords().contains(word), inPersonalDictionary);
    }

    // Ignore All lasts for the session: a later check, with a new dialog, passes the word.
    void ignoreAll_holdsForTheSession()
    {
        const QString word = QStringLiteral("wrdw");
        {
            // The block destroys the first dialog and its checker. What is remembered afterwards
            // must therefore be kept outside of both.
            DialogRun run;
            run.dialog.setBuffer(word);
            run.dialog.show();
            QTRY_VERIFY(run.waitingForUser());
            run.click(QStringLiteral("m_skipAllBtn"));
            QTRY_VERIFY(!run.dialog.isVisible());
        }
        DialogRun later;
        later.dialog.setBuffer(QStringLiteral("The %1.").arg(word));
        later.dialog.show();
        QTRY_VERIFY(later.log.contains(QStringLiteral("status Spell check complete.")));
        // The first entry is already the end of the check, which means that no misspelling was
        // reported before it.
        QCOMPARE(later.log.first(), QStringLiteral("done The %1.").arg(word));
        QVERIFY(!personalWords().contains(word));
    }

    void replaceAll_tableOutlivesTheCheck()
    {
        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The wrod."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        run.click(QStringLiteral("m_replaceAllBtn"));
        QTRY_VERIFY(!run.dialog.isVisible());
        // Drops the first check's entries, so the comparison below covers the second one alone.
        run.log.clear();

        // The same dialog gets a new text, in which wrod is replaced at 2 without a click: what
        // Replace All has learned belongs to the dialog and is not cleared by setBuffer().
        run.dialog.setBuffer(QStringLiteral("A wrod."));
        run.dialog.show();
        QTRY_VERIFY(run.log.contains(QStringLiteral("status Spell check complete.")));
        QCOMPARE(run.log,
            (QStringList{QStringLiteral("misspelling wrod 2"), QStringLiteral("replace wrod 2 world"), QStringLiteral("done A world."),
                QStringLiteral("status Spell check complete.")}));
    }

    void suggest_editedReplacementKeepsItsText()
    {
        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The wrod."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        auto *edit = run.widget<QLineEdit>(QStringLiteral("m_replacement"));
        // Typing into the edit makes it differ from both the reported word and its first
        // suggestion. The suggestions then have to be for "teh", and the edit keeps what was typed
        // although "the" is now the first row.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("teh"));
        run.click(QStringLiteral("m_suggestBtn"));
        QCOMPARE(run.suggestions(), (QStringList{QStringLiteral("the"), QStringLiteral("ten")}));
        QCOMPARE(run.replacement(), QStringLiteral("teh"));
        QVERIFY(run.waitingForUser());
        // Asking for suggestions is no answer to the misspelling: nothing further is logged and
        // the dialog still waits.
        QCOMPARE(run.log, QStringList{QStringLiteral("misspelling wrod 4")});
    }

    // The engine takes 2 s over one word: the dialog goes on within the speller's limit,
    // skipping a word it could not check and offering no suggestions it could not get.
    // While the engine is still at that word, no lookup waits for it: "teh" gets none.
    void slowWord_doesNotHoldTheDialog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstReport");
        QTest::addColumn<QStringList>("suggestions");
        // The slow word is 24 characters long and starts at 4, so the next word starts at 29. That
        // it is the first entry shows that the slow word was passed over without a report.
        QTest::newRow("check too slow: the next word is reported")
            << QStringLiteral("The orthelslowwordfortesting teh.") << QStringLiteral("misspelling teh 29") << QStringList();
        QTest::newRow("suggestions too slow: reported without any")
            << QStringLiteral("The wrnog teh.") << QStringLiteral("misspelling wrnog 4") << QStringList();
    }

    void slowWord_doesNotHoldTheDialog()
    {
        QFETCH(QString, text);
        QFETCH(QString, firstReport);
        QFETCH(QStringList, suggestions);
        DialogRun run;
        run.dialog.setBuffer(text);
        run.dialog.show();
        // Less than the engine's 2 s: the dialog did not wait for it.
        QTRY_VERIFY_WITH_TIMEOUT(run.waitingForUser(), 1500);
        // value() gives an empty string for an empty log, so a missing report shows as a failed
        // comparison and not as an access out of range.
        QCOMPARE(run.log.value(0), firstReport);
        QCOMPARE(run.suggestions(), suggestions);
        // The tests after this one want an engine that answers again.
        QTRY_VERIFY_WITH_TIMEOUT(!Speller().suggest(QStringLiteral("wrod")).isEmpty(), 5000);
    }

    void suggestionClicks_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QStringList>("expectedLog");
        QTest::newRow("click copies") << false << QStringList{QStringLiteral("misspelling wrod 4")};
        QTest::newRow("double click replaces") << true
                                               << QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("replace wrod 4 word"),
                                                      QStringLiteral("done The word."), QStringLiteral("status Spell check complete.")};
    }

    void suggestionClicks()
    {
        QFETCH(bool, doubleClick);
        QFETCH(QStringList, expectedLog);
        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The wrod."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        auto *list = run.widget<QListView>(QStringLiteral("m_suggestions"));
        // visualRect() is given in the viewport's coordinates, so the clicks have to go to the
        // viewport and not to the list itself. Row 1 is "word"; it differs from the prefilled
        // "world", which makes the copying visible.
        const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
        QCOMPARE(run.replacement(), QStringLiteral("word"));
        // Both rows begin with the single click, which copies the suggestion and logs nothing. The
        // double click then replaces and, with no misspelling left, ends the check.
        if (doubleClick) {
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
            QTRY_VERIFY(!run.dialog.isVisible());
        }
        QCOMPARE(run.log, expectedLog);
    }

    // The arrow keys copy the suggestion as a click does, and Return replaces with it.
    void suggestionKeyboard_copiesAndReplaces()
    {
        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The wrod."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        auto *list = run.widget<QListView>(QStringLiteral("m_suggestions"));
        list->setFocus();
        // Puts the current row at a known place, so that one press of Down ends at row 1, "word".
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(run.replacement(), QStringLiteral("word"));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!run.dialog.isVisible());
        QCOMPARE(run.log,
            (QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("replace wrod 4 word"), QStringLiteral("done The word."),
                QStringLiteral("status Spell check complete.")}));
    }

    // Return in the edit replaces and goes on; it must not also press Ok, which stops.
    void returnInReplacement_replacesAndGoesOn()
    {
        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The wrod and teh."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        auto *edit = run.widget<QLineEdit>(QStringLiteral("m_replacement"));
        edit->setFocus();
        // "wired" is one character longer than "wrod", so teh is reported at 14 and not at 13.
        edit->setText(QStringLiteral("wired"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Were Return to press the default button too, the check would stop here, the window would
        // close and this wait would time out.
        QTRY_VERIFY(run.waitingForUser());
        QCOMPARE(run.log, (QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("replace wrod 4 wired"), QStringLiteral("misspelling teh 14")}));
        // A replacement is in the buffer as soon as the check goes on, not just at its end.
        QCOMPARE(run.dialog.buffer(), QStringLiteral("The wired and teh."));
    }

    void okAndCancel_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expectedLog");
        QTest::addColumn<int>("result");
        // Both rows stop at the second misspelling with one replacement made. Ok still delivers
        // the text through spellCheckDone(), including that replacement, while Cancel leaves this
        // signal out.
        QTest::newRow("ok stops with the text so far")
            << true
            << QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("replace wrod 4 world"), QStringLiteral("misspelling teh 14"),
                   QStringLiteral("stop"), QStringLiteral("done The world and teh."), QStringLiteral("status Spell check stopped.")}
            << int(QDialog::Accepted);
        QTest::newRow("cancel reports no text") << false
                                                << QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("replace wrod 4 world"),
                                                       QStringLiteral("misspelling teh 14"), QStringLiteral("cancel"),
                                                       QStringLiteral("status Spell check canceled.")}
                                                << int(QDialog::Rejected);
    }

    void okAndCancel()
    {
        QFETCH(bool, ok);
        QFETCH(QStringList, expectedLog);
        QFETCH(int, result);
        DialogRun run;
        // The completion message is switched on to show that it belongs to a check that ran to its
        // end: stopping or cancelling must not open it.
        run.dialog.showSpellCheckCompletionMessage(true);
        MessageBoxCloser closer(&run.dialog);
        run.dialog.setBuffer(QStringLiteral("The wrod and teh."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        run.click(QStringLiteral("m_replaceBtn"));
        QTRY_VERIFY(run.waitingForUser());
        auto *buttons = run.dialog.findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        // Compared right after the click without waiting, so the signals have to be sent while the
        // click is handled.
        QCOMPARE(run.log, expectedLog);
        QCOMPARE(run.dialog.result(), result);
        QVERIFY(!run.dialog.isVisible());
        // Leaves the closer, which looks every 10 ms, several chances to find a box that should
        // not be there.
        QTest::qWait(50);
        QVERIFY(closer.seen.isEmpty());
    }

    void withoutMisspellings_windowNeverAppears_data()
    {
        QTest::addColumn<bool>("completionMessage");
        QTest::newRow("silent") << false;
        QTest::newRow("with completion message") << true;
    }

    void withoutMisspellings_windowNeverAppears()
    {
        QFETCH(bool, completionMessage);
        DialogRun run;
        run.dialog.showSpellCheckCompletionMessage(completionMessage);
        MessageBoxCloser closer(&run.dialog);
        bool everShown = false;
        // The window opens at a misspelling, so a report is recorded in its place. Looking at the
        // window just at the end would miss one that opened and closed again.
        QObject::connect(&run.dialog, &Dialog::misspelling, [&everShown] {
            everShown = true;
        });
        run.dialog.setBuffer(QStringLiteral("The and."));
        run.dialog.show();
        QTRY_VERIFY(run.log.contains(QStringLiteral("status Spell check complete.")));
        QCOMPARE(run.log, (QStringList{QStringLiteral("done The and."), QStringLiteral("status Spell check complete.")}));
        QVERIFY(!everShown);
        QVERIFY(!run.dialog.isVisible());
        QCOMPARE(run.dialog.result(), int(QDialog::Accepted));
        if (completionMessage) {
            // Waits because the box may open after the status signal that ended the previous wait.
            // The text is the one of that status, under the dialog's own title.
            QTRY_COMPARE(closer.seen, QStringList{QStringLiteral("Check Spelling: Spell check complete.")});
        } else {
            QTest::qWait(50);
            QVERIFY(closer.seen.isEmpty());
        }
    }

    // A receiver of spellCheckDone() hands over a further text: the dialog goes on with
    // it, and only the end of that one completes the check.
    void setBufferFromDone_restartsTheCheck()
    {
        DialogRun run;
        run.dialog.showSpellCheckCompletionMessage(true);
        MessageBoxCloser closer(&run.dialog);
        bool handedOver = false;
        // This connection is made after the log's own, so the log has its entry before the new
        // text is handed over. The flag limits that to the first text; without it each end would
        // start another check and none would be the last.
        QObject::connect(&run.dialog, &Dialog::spellCheckDone, &run.dialog, [&] {
            if (!handedOver) {
                handedOver = true;
                run.dialog.setBuffer(QStringLiteral("A wrod."));
            }
        });
        run.dialog.setBuffer(QStringLiteral("The and."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        // No status stands between the two entries: the first text was done, but the check as a
        // whole was not. For the same reason no message box has been seen yet.
        QCOMPARE(run.log, (QStringList{QStringLiteral("done The and."), QStringLiteral("misspelling wrod 2")}));
        QCOMPARE(run.dialog.originalBuffer(), QStringLiteral("A wrod."));
        QVERIFY(closer.seen.isEmpty());
        run.click(QStringLiteral("m_skipBtn"));
        QTRY_VERIFY(run.log.contains(QStringLiteral("status Spell check complete.")));
        // Skips the two entries that were compared above.
        QCOMPARE(run.log.mid(2), (QStringList{QStringLiteral("done A wrod."), QStringLiteral("status Spell check complete.")}));
        QTRY_COMPARE(closer.seen.size(), 1);
    }

    void languageChange()
    {
        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The wrod. A teh."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        auto *edit = run.widget<QLineEdit>(QStringLiteral("m_replacement"));
        // Makes the edit differ from the reported word. After the change of language the
        // suggestions have to be for "teh", the text in the edit, and not for "wrod".
        edit->setText(QStringLiteral("teh"));

        // The user picks German in the combo box, with the keyboard.
        auto *combo = run.widget<DictionaryComboBox>(QStringLiteral("m_language"));
        const int german = combo->findData(QStringLiteral("de_DE"));
        QVERIFY(german >= 0);
        combo->setFocus();
        // Goes to the entry step by step in whichever direction it lies. Every step chooses an
        // entry as a user would, so the single languageChanged in the log means that German is
        // right next to English.
        while (combo->currentIndex() != german) {
            QTest::keyClick(combo, combo->currentIndex() < german ? Qt::Key_Down : Qt::Key_Up);
        }
        QCOMPARE(run.log, (QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("languageChanged de_DE")}));
        QCOMPARE(run.checker->speller().language(), QStringLiteral("de_DE"));
        QCOMPARE(run.suggestions(), (QStringList{QStringLiteral("the"), QStringLiteral("ten")}));
        QCOMPARE(run.replacement(), QStringLiteral("teh"));
        // The same misspelling is still waiting: a new language renews the suggestions but does
        // not answer it or start the check again.
        QVERIFY(run.waitingForUser());
    }

    // The checker may switch language between misspellings (as language detection
    // does at each sentence); the choice shown follows it.
    void languageChoice_followsTheChecker()
    {
        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The wrod. A teh."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        auto *combo = run.widget<DictionaryComboBox>(QStringLiteral("m_language"));
        QCOMPARE(combo->currentDictionary(), QStringLiteral("en_US"));
        // Changed at the checker and not through the combo, so the dialog gets to know of it with
        // the next report. The log has no languageChanged, as that signal belongs to a choice made
        // by the user. The next word, teh, starts at 12.
        run.checker->changeLanguage(QStringLiteral("de_DE"));
        run.click(QStringLiteral("m_skipBtn"));
        QTRY_VERIFY(run.waitingForUser());
        QCOMPARE(combo->currentDictionary(), QStringLiteral("de_DE"));
        QCOMPARE(run.log, (QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("misspelling teh 12")}));
    }

    void unknownLanguageName_changesNothing()
    {
        DialogRun run;
        run.dialog.setBuffer(QStringLiteral("The wrod."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        auto *combo = run.widget<DictionaryComboBox>(QStringLiteral("m_language"));
        // The new entry is added to this combo alone, so its name belongs to no dictionary. The
        // signal is then emitted by hand, which takes the same way as a choice by the user.
        combo->addItem(QStringLiteral("Klingon"), QStringLiteral("tlh"));
        Q_EMIT combo->textActivated(QStringLiteral("Klingon"));
        QCOMPARE(run.log, QStringList{QStringLiteral("misspelling wrod 4")});
        QCOMPARE(run.checker->speller().language(), QStringLiteral("en_US"));
    }

    void autoCorrect()
    {
        DialogRun run;
        run.dialog.activeAutoCorrect(true);
        run.dialog.setBuffer(QStringLiteral("The wrod."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        QVERIFY(run.widget(QStringLiteral("m_autoCorrect"))->isVisible());
        run.click(QStringLiteral("m_autoCorrect"));
        QTRY_VERIFY(!run.dialog.isVisible());
        // autoCorrect comes before replace: the pair is offered for remembering first, then the
        // button acts like Replace and the check goes on.
        QCOMPARE(run.log,
            (QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("autoCorrect wrod world"), QStringLiteral("replace wrod 4 world"),
                QStringLiteral("done The world."), QStringLiteral("status Spell check complete.")}));
    }

    // Without going on after a replacement the checker halts; the form stays disabled.
    void replacementWithoutContinuing_halts()
    {
        DialogRun run;
        run.dialog.setSpellCheckContinuedAfterReplacement(false);
        run.dialog.setBuffer(QStringLiteral("The wrod and teh."));
        run.dialog.show();
        QTRY_VERIFY(run.waitingForUser());
        run.click(QStringLiteral("m_replaceBtn"));
        // Nothing should happen, so there is no condition to wait for. The pause gives a checker
        // that goes on by mistake the time to report teh.
        QTest::qWait(50);
        QVERIFY(!run.form()->isEnabled());
        QCOMPARE(run.log, (QStringList{QStringLiteral("misspelling wrod 4"), QStringLiteral("replace wrod 4 world")}));
        // The replacement was announced but the dialog's buffer still has the old word; it is up
        // to the receiver of replace to act on it.
        QCOMPARE(run.dialog.buffer(), QStringLiteral("The wrod and teh."));
    }

    void progressDialog_data()
    {
        QTest::addColumn<int>("delay");
        // The delay also serves as the switch: 0 shows the progress dialog at once, and a negative
        // value means there is none.
        QTest::newRow("at once") << 0;
        QTest::newRow("never") << -1;
    }

    // The progress dialog exists exactly while the checker works.
    void progressDialog()
    {
        QFETCH(int, delay);
        DialogRun run;
        run.dialog.showProgressDialog(delay);
        run.dialog.setBuffer(QStringLiteral("The wrod and teh."));
        run.dialog.show();
        // Looked up right after show(), before the event loop runs, so the progress dialog has to
        // be created within that call.
        auto *progress = run.dialog.findChild<QProgressDialog *>();
        QCOMPARE(progress != nullptr, delay >= 0);
        if (progress) {
            QCOMPARE(progress->labelText(), QStringLiteral("Spell checking in progress…"));
            QCOMPARE(progress->windowTitle(), QStringLiteral("Check Spelling"));
            QVERIFY(progress->isModal());
            // Minimum and maximum both at 0 make a busy indicator without a percentage. Closing
            // and resetting by itself are off, so it is the dialog that decides when the indicator
            // goes.
            QCOMPARE(progress->minimum(), 0);
            QCOMPARE(progress->maximum(), 0);
            QCOMPARE(progress->minimumDuration(), 0);
            QVERIFY(!progress->autoClose());
            QVERIFY(!progress->autoReset());
        }
        QTRY_VERIFY(run.waitingForUser());
        QVERIFY(!run.dialog.findChild<QProgressDialog *>());
        run.click(QStringLiteral("m_skipBtn"));
        // Created anew within the click that lets the checker go on, and gone again when the next
        // misspelling waits.
        QCOMPARE(run.dialog.findChild<QProgressDialog *>() != nullptr, delay >= 0);
        QTRY_VERIFY(run.waitingForUser());
        QVERIFY(!run.dialog.findChild<QProgressDialog *>());
        run.click(QStringLiteral("m_skipBtn"));
        QTRY_VERIFY(run.log.contains(QStringLiteral("status Spell check complete.")));
        QVERIFY(!run.dialog.findChild<QProgressDialog *>());
    }

    // A checker that keeps working shows the busy indicator; its Cancel cancels the check.
    void progressDialog_cancelWhileWorking()
    {
        // With a checker that neither reports nor ends, the progress dialog cannot be taken away
        // by the check itself, which leaves the time to click its button.
        DialogRun run(std::make_unique<StalledChecker>(nullptr));
        run.dialog.showProgressDialog(0);
        run.dialog.show();
        auto *progress = run.dialog.findChild<QProgressDialog *>();
        QVERIFY(progress);
        QTRY_VERIFY(progress->isVisible());
        // Found by type alone, as the progress dialog has a single push button, its Cancel.
        auto *cancelButton = progress->findChild<QPushButton *>();
        QVERIFY(cancelButton);
        QTest::mouseClick(cancelButton, Qt::LeftButton);
        // The same two entries as for the Cancel of the main dialog, with no text delivered.
        QCOMPARE(run.log, (QStringList{QStringLiteral("cancel"), QStringLiteral("status Spell check canceled.")}));
        QVERIFY(!progress->isVisible());
        QCOMPARE(run.dialog.result(), int(QDialog::Rejected));
        // Hidden at once but removed later through the event loop, hence the wait here and none
        // for the visibility above.
        QTRY_VERIFY(!run.dialog.findChild<QProgressDialog *>());
    }
};

QTEST_MAIN(DialogTest)

#include "tst_dialog.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_DIALOG_H
#define ORTHEL_DIALOG_H

#include "orthelui_export.h"

#include <QDialog>

class QModelIndex;

namespace Orthel
{
class BackgroundChecker;
class DialogPrivate;

/**
 * The interactive spell-check dialog: it walks the user through the misspellings
 * of a text one at a time, showing each word in its context with suggestions, and
 * lets the user replace it once or everywhere, ignore it once or for the rest of
 * the session, add it to the personal dictionary, change the language, or stop.
 *
 * The dialog never edits the application's document. It reports each replacement
 * with replace() and, at the end, the corrected text with spellCheckDone():
 *
 * \code
 * auto *checker = new Orthel::BackgroundChecker(this);
 * auto *dialog = new Orthel::Dialog(checker, this);
 * connect(dialog, &Orthel::Dialog::replace, this, &Editor::replaceWord);
 * dialog->setBuffer(editor->toPlainText());
 * dialog->show();
 * \endcode
 *
 * show() starts the check; the window itself appears at the first misspelling, so
 * a text without misspellings never shows it. While the checker looks for the next
 * misspelling the form is disabled, and a progress dialog can appear
 * (showProgressDialog()).
 *
 * The dialog does not own the checker; the checker must outlive the dialog's use.
 * Its thread must run an event loop, since every step of the check is queued.
 *
 * \since 0.1
 * \sa BackgroundChecker
 */
class ORTHELUI_EXPORT Dialog : public QDialog
{
    Q_OBJECT
public:
    /**
     * A modal dialog driving @p checker, with its form disabled and the language
     * choice showing the checker's language. @p checker must not be null.
     */
    Dialog(BackgroundChecker *checker, QWidget *parent);
    /// Leaves the checker alone; it is not owned.
    ~Dialog() override;

    /// The text last given with setBuffer(); empty when none was given.
    QString originalBuffer() const;
    /// The checker's text, with every replacement made so far.
    QString buffer() const;

    /**
     * Starts the check: over the text given with setBuffer(), or, when that is
     * empty, over what the checker's fetchMoreText() supplies. The window is not
     * shown here; it appears at the first misspelling. (This hides QWidget::show().)
     */
    void show();
    /// Shows or hides the "Autocorrect" button, which is hidden at first.
    void activeAutoCorrect(bool active);
    /**
     * Shows a busy indicator once the checker has worked for @p timeout
     * milliseconds without finding a misspelling; 0 shows it at once, a negative
     * value (the initial setting) never.
     */
    void showProgressDialog(int timeout);
    /// Whether a message box tells the user that the check is complete; off at first.
    void showSpellCheckCompletionMessage(bool b);
    /**
     * Whether the check goes on after a replacement (the initial setting). When
     * off, the checker is stopped after each replace() and the form stays disabled
     * until the application makes the checker report something again.
     */
    void setSpellCheckContinuedAfterReplacement(bool b);

public Q_SLOTS:
    /**
     * The text of the next check. Called from a receiver of spellCheckDone(), it
     * makes the dialog start over with @p buf at once instead of finishing.
     */
    void setBuffer(const QString &buf);

Q_SIGNALS:
    /// At the end of a check and when the user presses Ok, with the checker's text.
    void spellCheckDone(const QString &newBuffer);
    /// For each misspelling the checker reports, before anything else is done with it.
    void misspelling(const QString &word, int start);
    /// Before each replacement of @p oldWord at @p start (as reported) by @p newWord.
    void replace(const QString &oldWord, int start, const QString &newWord);
    /// The user pressed Ok.
    void stop();
    /// The user cancelled.
    void cancel();
    /// The user pressed "Autocorrect", before the replacement is made.
    void autoCorrect(const QString &currentWord, const QString &replaceWord);
    /// "Spell check complete.", "Spell check stopped." or "Spell check canceled.", translated.
    void spellCheckStatus(const QString &status);
    /// The user picked another language; @p language is its dictionary code.
    void languageChanged(const QString &language);

private Q_SLOTS:
    void slotMisspelling(const QString &word, int start);
    void slotDone();
    void slotFinished();
    void slotCancel();
    void slotAddWord();
    void slotReplaceWord();
    void slotReplaceAll();
    void slotSkip();
    void slotSkipAll();
    void slotSuggest();
    void slotChangeLanguage(const QString &name);
    void slotSelectionChanged(const QModelIndex &index);
    void slotAutocorrect();
    void setGuiEnabled(bool b);
    void setProgressDialogVisible(bool b);

private:
    void fillLanguageChoice();
    void beginWork();

    DialogPrivate *const d;
    Q_DISABLE_COPY(Dialog)
};
}

#endif

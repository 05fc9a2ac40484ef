// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dialog.h"

#include "backgroundchecker.h"
#include "loader.h"
#include "readonlystringlistmodel.h"
#include "settingsimpl.h"
#include "speller.h"
#include "suggestionlabeldelegate.h"
#include "ui_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QVBoxLayout>

namespace Orthel
{
class DialogPrivate
{
public:
    // Shows the suggestions for @p word. When some come from another of the user's
    // languages than the one the word was checked in, every row names its language.
    void showSuggestions(const QString &word)
    {
        const QList<LabelledSuggestion> suggestions = checker->labelledSuggestions(word);
        const QString checkedLanguage = checker->speller().language();
        QStringList words;
        bool otherLanguages = false;
        for (const LabelledSuggestion &suggestion : suggestions) {
            words << suggestion.word;
            otherLanguages = otherLanguages || suggestion.language != checkedLanguage;
        }
        QStringList labels;
        if (const Loader *loader = Loader::openLoader(); loader && otherLanguages) {
            for (const LabelledSuggestion &suggestion : suggestions) {
                labels << loader->languageNameForCode(suggestion.language);
            }
        }
        suggestionModel->setLabelledStrings(words, labels);
    }

    // With all of the user's languages counting, the add button says which one the word
    // goes to: the language it was checked in, its sentence's.
    void nameAddedLanguage()
    {
        const Loader *loader = Loader::openLoader();
        if (loader && loader->settings()->checkAllLanguages()) {
            form.m_addBtn->setText(Dialog::tr("<< Add to Dictionary (%1)", "%1 = the name of the dictionary's language")
                                       .arg(loader->languageNameForCode(checker->speller().language())));
        } else {
            form.m_addBtn->setText(QCoreApplication::translate("OrthelUi", "<< Add to Dictionary"));
        }
    }

    Ui::OrthelUi form;
    ReadOnlyStringListModel *suggestionModel = nullptr;
    QWidget *formWidget = nullptr;
    QDialogButtonBox *buttons = nullptr;
    QProgressDialog *progress = nullptr;
    QString originalBuffer;
    BackgroundChecker *checker = nullptr;
    QString pendingWord;
    int pendingStart = -1;
    // Lives as long as the dialog, so a word chosen for "Replace All" is replaced in
    // later checks too.
    QMap<QString, QString> replaceAllTable;
    // Set by setBuffer() from a receiver of spellCheckDone(): the check starts over.
    bool restartRequested = false;
    // Display name to code; the combo box reports the user's choice by display name.
    QMap<QString, QString> dictionaryCodes;
    int progressDelay = -1;
    bool completionMessageEnabled = false;
    bool continueAfterReplacement = true;
    bool cancelled = false;
    // The form's widget that had the keyboard focus when the user's last action began.
    QPointer<QWidget> focusBeforeWork;
};

Dialog::Dialog(BackgroundChecker *checker, QWidget *parent)
    : QDialog(parent)
    , d(new DialogPrivate)
{
    setModal(true);
    setWindowTitle(tr("Check Spelling", "@title:window"));
    d->checker = checker;

    auto *layout = new QVBoxLayout(this);
    d->formWidget = new QWidget(this);
    d->form.setupUi(d->formWidget);
    d->formWidget->setEnabled(false);
    d->buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(d->formWidget);
    layout->addWidget(d->buttons);
    // Otherwise Ok would be the default button: the Return that replaces from the
    // edit would reach the dialog as well and stop the check.
    d->form.m_replaceBtn->setDefault(true);
    // The excerpt marks the word up; guessing the format would show the markup as
    // text when the excerpt holds a '<' before the word.
    d->form.m_contextLabel->setTextFormat(Qt::RichText);
    // Keeps the excerpt off its frame; a long excerpt (wide script, long words) wraps
    // instead of being cut at both ends.
    d->form.m_contextLabel->setMargin(d->form.m_contextLabel->fontMetrics().height() / 4);
    d->form.m_contextLabel->setWordWrap(true);
    // The form's fixed minimum would win over what its widgets need, and longer
    // translations of the captions and buttons would be clipped.
    d->form.gridLayout->setSizeConstraint(QLayout::SetMinimumSize);

    fillLanguageChoice();

    d->suggestionModel = new ReadOnlyStringListModel(this);
    d->form.m_suggestions->setModel(d->suggestionModel);
    d->form.m_suggestions->setItemDelegate(new SuggestionLabelDelegate(d->form.m_suggestions));

    connect(d->form.m_addBtn, &QPushButton::clicked, this, &Dialog::slotAddWord);
    connect(d->form.m_replaceBtn, &QPushButton::clicked, this, &Dialog::slotReplaceWord);
    connect(d->form.m_replaceAllBtn, &QPushButton::clicked, this, &Dialog::slotReplaceAll);
    connect(d->form.m_skipBtn, &QPushButton::clicked, this, &Dialog::slotSkip);
    connect(d->form.m_skipAllBtn, &QPushButton::clicked, this, &Dialog::slotSkipAll);
    connect(d->form.m_suggestBtn, &QPushButton::clicked, this, &Dialog::slotSuggest);
    connect(d->form.m_language, &QComboBox::textActivated, this, &Dialog::slotChangeLanguage);
    connect(d->form.m_suggestions, &QListView::clicked, this, &Dialog::slotSelectionChanged);
    // Keyboard users walk the list with the arrow keys and never click.
    connect(d->form.m_suggestions->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid()) {
            slotSelectionChanged(current);
        }
    });
    connect(d->checker, &BackgroundChecker::misspelling, this, &Dialog::slotMisspelling);
    connect(d->checker, &BackgroundChecker::done, this, &Dialog::slotDone);
    // The click that precedes a double click has already copied the suggestion.
    connect(d->form.m_suggestions, &QListView::doubleClicked, this, &Dialog::slotReplaceWord);
    connect(d->buttons, &QDialogButtonBox::accepted, this, &Dialog::slotFinished);
    connect(d->buttons, &QDialogButtonBox::rejected, this, &Dialog::slotCancel);
    connect(d->form.m_replacement, &QLineEdit::returnPressed, this, &Dialog::slotReplaceWord);
    connect(d->form.m_autoCorrect, &QPushButton::clicked, this, &Dialog::slotAutocorrect);
    d->form.m_autoCorrect->hide();
}

Dialog::~Dialog()
{
    delete d;
}

QString Dialog::originalBuffer() const
{
    return d->originalBuffer;
}

QString Dialog::buffer() const
{
    return d->checker->text();
}

void Dialog::show()
{
    d->cancelled = false;
    fillLanguageChoice();
    if (!d->originalBuffer.isEmpty()) {
        d->checker->setText(d->originalBuffer);
    } else {
        d->checker->start();
    }
    setProgressDialogVisible(true);
}

void Dialog::activeAutoCorrect(bool active)
{
    d->form.m_autoCorrect->setVisible(active);
}

void Dialog::showProgressDialog(int timeout)
{
    d->progressDelay = timeout;
}

void Dialog::showSpellCheckCompletionMessage(bool b)
{
    d->completionMessageEnabled = b;
}

void Dialog::setSpellCheckContinuedAfterReplacement(bool b)
{
    d->continueAfterReplacement = b;
}

void Dialog::setBuffer(const QString &buf)
{
    d->originalBuffer = buf;
    d->restartRequested = true;
}

void Dialog::fillLanguageChoice()
{
    const Speller speller = d->checker->speller();
    d->dictionaryCodes = speller.availableDictionaries();
    d->form.m_language->setCurrentByDictionary(speller.language());
}

void Dialog::beginWork()
{
    // Disabling the form takes the keyboard focus away, and nothing would give it back.
    if (QWidget *focused = QApplication::focusWidget(); focused && d->formWidget->isAncestorOf(focused)) {
        d->focusBeforeWork = focused;
    }
    setGuiEnabled(false);
    setProgressDialogVisible(true);
}

void Dialog::slotMisspelling(const QString &word, int start)
{
    setGuiEnabled(true);
    setProgressDialogVisible(false);
    Q_EMIT misspelling(word, start);
    // An application that froze the dialog handles the word itself.
    if (!updatesEnabled()) {
        return;
    }
    d->pendingWord = word;
    d->pendingStart = start;

    const auto replacement = d->replaceAllTable.constFind(word);
    if (replacement != d->replaceAllTable.cend()) {
        d->form.m_replacement->setText(replacement.value());
        slotReplaceWord();
        return;
    }

    // The label tells assistive technology of a new text itself; another occurrence of
    // the same word is news for the user as well.
    const bool sameWord = d->form.m_unknownWord->text() == word;
    d->form.m_unknownWord->setText(word);
    if (sameWord) {
        QAccessibleEvent wordShown(d->form.m_unknownWord, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&wordShown);
    }
    // With language detection the checker switches language sentence by sentence.
    d->form.m_language->setCurrentByDictionary(d->checker->speller().language());
    d->form.m_contextLabel->setText(d->checker->currentContext());
    d->showSuggestions(word);
    const QStringList suggestions = d->suggestionModel->stringList();
    if (suggestions.isEmpty()) {
        d->form.m_replacement->clear();
    } else {
        d->form.m_replacement->setText(suggestions.first());
    }
    d->nameAddedLanguage();
    QWidget::show();
    // Back where the user was: on the word (where the dialog opens) a screen reader reads
    // the new one out; on a button the next press acts on the next word.
    if (d->focusBeforeWork && d->focusBeforeWork->isEnabled() && !QApplication::focusWidget()) {
        d->focusBeforeWork->setFocus(Qt::OtherFocusReason);
    }
}

void Dialog::slotDone()
{
    d->restartRequested = false;
    Q_EMIT spellCheckDone(d->checker->text());
    if (d->restartRequested) {
        d->form.m_language->setCurrentByDictionary(d->checker->speller().language());
        d->checker->setText(d->originalBuffer);
        d->restartRequested = false;
        return;
    }
    setProgressDialogVisible(false);
    Q_EMIT spellCheckStatus(tr("Spell check complete."));
    accept();
    if (!d->cancelled && d->completionMessageEnabled) {
        QMessageBox::information(this, tr("Check Spelling", "@title:window"), tr("Spell check complete."));
    }
}

void Dialog::slotFinished()
{
    setProgressDialogVisible(false);
    Q_EMIT stop();
    Q_EMIT spellCheckDone(d->checker->text());
    Q_EMIT spellCheckStatus(tr("Spell check stopped."));
    accept();
}

void Dialog::slotCancel()
{
    d->cancelled = true;
    // The call may come from the progress dialog's own signal, so it must not be
    // deleted under its feet.
    if (d->progress) {
        d->progress->hide();
        d->progress->deleteLater();
        d->progress = nullptr;
    }
    Q_EMIT cancel();
    Q_EMIT spellCheckStatus(tr("Spell check canceled."));
    reject();
}

void Dialog::slotAddWord()
{
    beginWork();
    d->checker->addWordToPersonal(d->pendingWord);
    d->checker->continueChecking();
}

void Dialog::slotReplaceWord()
{
    beginWork();
    const QString replacement = d->form.m_replacement->text();
    Q_EMIT replace(d->pendingWord, d->pendingStart, replacement);
    if (d->continueAfterReplacement) {
        d->checker->replace(d->pendingStart, d->pendingWord, replacement);
        d->checker->continueChecking();
    } else {
        d->checker->stop();
    }
}

void Dialog::slotReplaceAll()
{
    d->replaceAllTable.insert(d->pendingWord, d->form.m_replacement->text());
    slotReplaceWord();
}

void Dialog::slotSkip()
{
    beginWork();
    d->checker->continueChecking();
}

void Dialog::slotSkipAll()
{
    beginWork();
    // Ignoring is not adding: the word is accepted until the process ends, and the
    // personal dictionary stays as it is.
    d->checker->addWordToSession(d->pendingWord);
    d->checker->continueChecking();
}

void Dialog::slotSuggest()
{
    d->showSuggestions(d->form.m_replacement->text());
}

void Dialog::slotChangeLanguage(const QString &name)
{
    const QString code = d->dictionaryCodes.value(name);
    if (code.isEmpty()) {
        return;
    }
    d->checker->changeLanguage(code);
    slotSuggest();
    d->nameAddedLanguage();
    Q_EMIT languageChanged(code);
}

void Dialog::slotSelectionChanged(const QModelIndex &index)
{
    d->form.m_replacement->setText(index.data().toString());
}

void Dialog::slotAutocorrect()
{
    Q_EMIT autoCorrect(d->pendingWord, d->form.m_replacement->text());
    slotReplaceWord();
}

void Dialog::setGuiEnabled(bool b)
{
    d->formWidget->setEnabled(b);
}

void Dialog::setProgressDialogVisible(bool b)
{
    if (!b) {
        if (d->progress) {
            d->progress->hide();
            delete d->progress;
            d->progress = nullptr;
        }
        return;
    }
    if (d->progressDelay < 0 || d->progress) {
        return;
    }
    d->progress = new QProgressDialog(this);
    d->progress->setLabelText(tr("Spell checking in progress…", "@info:progress"));
    d->progress->setWindowTitle(tr("Check Spelling", "@title:window"));
    d->progress->setModal(true);
    d->progress->setAutoClose(false);
    d->progress->setAutoReset(false);
    d->progress->reset();
    // The checker reports no progress: an empty range makes a busy indicator.
    d->progress->setRange(0, 0);
    d->progress->setValue(0);
    connect(d->progress, &QProgressDialog::canceled, this, &Dialog::slotCancel);
    d->progress->setMinimumDuration(d->progressDelay);
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "personalwordswidget.h"

#include "dictionarycombobox.h"
#include "loader.h"
#include "personalwords.h"
#include "searchfolding.h"
#include "settingsimpl.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Orthel
{
// Shows the personal and the excluded words of one language and lets the user filter, remove,
// exclude, import and export them. The combo box determines the language, and PersonalWords holds
// the words; the two list widgets are only views, cleared and refilled from it after a change, a
// new language or, for the personal words, a new filter text. User actions run through this
// object's methods, with import and export going back to the public widget, which reports the
// outcome in the status label. Button states follow from the language, the selections and the
// typed text.
class PersonalWordsWidgetPrivate : public QObject
{
public:
    explicit PersonalWordsWidgetPrivate(PersonalWordsWidget *owner);

    // The code of the language shown; empty without dictionaries.
    QString language() const
    {
        return languageCombo->count() > 0 ? languageCombo->currentDictionary() : QString();
    }
    // Sets every text, again when the application's language changes.
    void retranslate();
    void showWords();
    void showExcludedWords();
    void updateButtons();

    // Takes the words selected in @p list off their list with @p remove.
    void removeSelected(const QListWidget *list, bool (PersonalWords::*remove)(const QString &, const QString &));
    void exclude();
    void askImport();
    void askExport();

    bool eventFilter(QObject *watched, QEvent *event) override;

    PersonalWordsWidget *const q;
    PersonalWords *const words;
    QLabel *languageLabel;
    DictionaryComboBox *languageCombo;
    QGroupBox *wordsBox;
    QLineEdit *wordFilter;
    QListWidget *wordList;
    QPushButton *removeWordsButton;
    QPushButton *importButton;
    QPushButton *exportButton;
    QGroupBox *excludedBox;
    QLineEdit *newExcludedEdit;
    QPushButton *excludeButton;
    QListWidget *excludedList;
    QPushButton *removeExcludedButton;
    // Outcome of the last import, export or failed exclusion; cleared when another language is
    // picked or an exclusion succeeds.
    QLabel *status;
};

namespace
{
// Copies the texts instead of handing out items, because refilling a list deletes its items while
// the caller may still be working through the words.
QStringList selectedTexts(const QListWidget *list)
{
    QStringList texts;
    const QList<QListWidgetItem *> items = list->selectedItems();
    for (const QListWidgetItem *item : items) {
        texts << item->text();
    }
    return texts;
}

// Returns the object with its own type, so that a widget can be created and named within a member
// initializer.
template<typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}
}

// Members are initialized in the order of their declaration, so each group box must stay declared
// before the widgets that take it as parent. The owner's d is not set until this constructor
// returns; nothing here may call a method of q that uses d.
PersonalWordsWidgetPrivate::PersonalWordsWidgetPrivate(PersonalWordsWidget *owner)
    : q(owner)
    , words(new PersonalWords(this))
    , languageLabel(named(new QLabel(q), "m_languageLabel"))
    , languageCombo(named(new DictionaryComboBox(q), "m_languageCombo"))
    , wordsBox(named(new QGroupBox(q), "m_wordsBox"))
    , wordFilter(named(new QLineEdit(wordsBox), "m_wordFilter"))
    , wordList(named(new QListWidget(wordsBox), "m_wordList"))
    , removeWordsButton(named(new QPushButton(wordsBox), "m_removeWordsBtn"))
    , importButton(named(new QPushButton(wordsBox), "m_importBtn"))
    , exportButton(named(new QPushButton(wordsBox), "m_exportBtn"))
    , excludedBox(named(new QGroupBox(q), "m_excludedBox"))
    , newExcludedEdit(named(new QLineEdit(excludedBox), "m_newExcludedEdit"))
    , excludeButton(named(new QPushButton(excludedBox), "m_excludeBtn"))
    , excludedList(named(new QListWidget(excludedBox), "m_excludedList"))
    , removeExcludedButton(named(new QPushButton(excludedBox), "m_removeExcludedBtn"))
    , status(named(new QLabel(q), "m_status"))
{
    // Makes the mnemonic in the label's text move the focus to the combo box.
    languageLabel->setBuddy(languageCombo);
    wordFilter->setClearButtonEnabled(true);
    wordList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    excludedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *top = new QGridLayout(q);
    top->addWidget(languageLabel, 0, 0);
    top->addWidget(languageCombo, 0, 1);
    top->setColumnStretch(1, 1);

    auto *wordsLayout = new QGridLayout(wordsBox);
    wordsLayout->addWidget(wordFilter, 0, 0);
    wordsLayout->addWidget(wordList, 1, 0);
    auto *wordButtons = new QVBoxLayout;
    wordButtons->addWidget(removeWordsButton);
    wordButtons->addWidget(importButton);
    wordButtons->addWidget(exportButton);
    wordButtons->addStretch();
    wordsLayout->addLayout(wordButtons, 1, 1);
    top->addWidget(wordsBox, 1, 0, 1, 2);

    auto *excludedLayout = new QGridLayout(excludedBox);
    excludedLayout->addWidget(newExcludedEdit, 0, 0);
    excludedLayout->addWidget(excludeButton, 0, 1);
    excludedLayout->addWidget(excludedList, 1, 0);
    auto *excludedButtons = new QVBoxLayout;
    excludedButtons->addWidget(removeExcludedButton);
    excludedButtons->addStretch();
    excludedLayout->addLayout(excludedButtons, 1, 1);
    top->addWidget(excludedBox, 2, 0, 1, 2);
    top->addWidget(status, 3, 0, 1, 2);
    // Extra height is shared 2 to 1 between the personal and the excluded words.
    top->setRowStretch(1, 2);
    top->setRowStretch(2, 1);

    // Without a loader the combo box keeps the entry it chose itself.
    if (const Loader *loader = Loader::openLoader()) {
        languageCombo->setCurrentByDictionary(loader->settings()->defaultLanguage());
    }
    // The selection above was made before any signal was connected, so texts, lists and buttons
    // need this first fill by hand.
    retranslate();
    showWords();
    showExcludedWords();
    updateButtons();

    // The status text speaks of the former language, so it goes before the lists are refilled.
    connect(languageCombo, &DictionaryComboBox::dictionaryChanged, this, [this] {
        status->clear();
        showWords();
        showExcludedWords();
    });
    connect(words, &PersonalWords::changed, this, [this](const QString &changed) {
        // A change to another language's words leaves the shown lists, and with them the user's
        // selection, alone.
        if (changed == language()) {
            showWords();
            showExcludedWords();
        }
    });
    connect(wordFilter, &QLineEdit::textChanged, this, &PersonalWordsWidgetPrivate::showWords);
    connect(wordList, &QListWidget::itemSelectionChanged, this, &PersonalWordsWidgetPrivate::updateButtons);
    connect(excludedList, &QListWidget::itemSelectionChanged, this, &PersonalWordsWidgetPrivate::updateButtons);
    connect(newExcludedEdit, &QLineEdit::textChanged, this, &PersonalWordsWidgetPrivate::updateButtons);
    // Return works even while the button is disabled, which is why exclude() tests the word and
    // the language again.
    connect(newExcludedEdit, &QLineEdit::returnPressed, this, &PersonalWordsWidgetPrivate::exclude);
    connect(removeWordsButton, &QPushButton::clicked, this, [this] {
        removeSelected(wordList, &PersonalWords::removeWord);
    });
    connect(importButton, &QPushButton::clicked, this, &PersonalWordsWidgetPrivate::askImport);
    connect(exportButton, &QPushButton::clicked, this, &PersonalWordsWidgetPrivate::askExport);
    connect(excludeButton, &QPushButton::clicked, this, &PersonalWordsWidgetPrivate::exclude);
    connect(removeExcludedButton, &QPushButton::clicked, this, [this] {
        removeSelected(excludedList, &PersonalWords::removeExcludedWord);
    });
    // LanguageChange is delivered to the public widget; the filter lets this object react to it.
    q->installEventFilter(this);
}

// The mnemonics must stay distinct within the widget: L, R, I, X, D and M in the untranslated
// texts. The status label is left out, so a message already shown keeps its old language until the
// next one.
void PersonalWordsWidgetPrivate::retranslate()
{
    languageLabel->setText(PersonalWordsWidget::tr("&Language:"));
    wordsBox->setTitle(PersonalWordsWidget::tr("Personal Words"));
    wordsBox->setToolTip(PersonalWordsWidget::tr("Words you added to the dictionary; every application that checks spelling with Orthel accepts them."));
    wordFilter->setPlaceholderText(PersonalWordsWidget::tr("Filter words"));
    removeWordsButton->setText(PersonalWordsWidget::tr("&Remove"));
    importButton->setText(PersonalWordsWidget::tr("&Import..."));
    exportButton->setText(PersonalWordsWidget::tr("E&xport..."));
    excludedBox->setTitle(PersonalWordsWidget::tr("Excluded Words"));
    excludedBox->setToolTip(PersonalWordsWidget::tr("Words always marked as misspelled, even where the dictionary knows them."));
    newExcludedEdit->setPlaceholderText(PersonalWordsWidget::tr("A word never to accept"));
    excludeButton->setText(PersonalWordsWidget::tr("Exclu&de"));
    removeExcludedButton->setText(PersonalWordsWidget::tr("Re&move"));
}

// Rebuilds the list from the store and so drops the selection. Runs on each change of the filter
// text as well.
void PersonalWordsWidgetPrivate::showWords()
{
    const QStringList shown = words->words(language());
    const QString filter = wordFilter->text();
    wordList->clear();
    for (const QString &word : shown) {
        if (matchesFilter(word, filter)) {
            wordList->addItem(word);
        }
    }
    // Needed even without a change of selection, since the language may have become empty or
    // ceased to be so.
    updateButtons();
}

// The filter field does not apply here: excluded words are listed in full.
void PersonalWordsWidgetPrivate::showExcludedWords()
{
    excludedList->clear();
    excludedList->addItems(words->excludedWords(language()));
    updateButtons();
}

void PersonalWordsWidgetPrivate::updateButtons()
{
    const bool hasLanguage = !language().isEmpty();
    removeWordsButton->setEnabled(!wordList->selectedItems().isEmpty());
    importButton->setEnabled(hasLanguage);
    exportButton->setEnabled(hasLanguage);
    // Trimmed as in exclude(), so that a field holding only spaces does not enable the button.
    excludeButton->setEnabled(hasLanguage && !newExcludedEdit->text().trimmed().isEmpty());
    removeExcludedButton->setEnabled(!excludedList->selectedItems().isEmpty());
}

// Serves both lists: the caller passes the list together with the PersonalWords method that
// matches it.
void PersonalWordsWidgetPrivate::removeSelected(const QListWidget *list, bool (PersonalWords::*remove)(const QString &, const QString &))
{
    // Language and words are copied before the first removal, because a removal may emit
    // changed(), which refills the list being read.
    const QString shown = language();
    const QStringList selected = selectedTexts(list);
    for (const QString &word : selected) {
        (words->*remove)(shown, word);
    }
    // Single results are not looked at; the refilled lists show what is left in the store.
    showWords();
    showExcludedWords();
}

void PersonalWordsWidgetPrivate::exclude()
{
    const QString word = newExcludedEdit->text().trimmed();
    if (word.isEmpty() || language().isEmpty()) {
        return;
    }
    // On failure the typed text stays in the field, so that the user can correct it.
    if (!words->excludeWord(language(), word)) {
        status->setText(PersonalWordsWidget::tr("\"%1\" cannot be stored as a word.").arg(word));
        return;
    }
    status->clear();
    // Emits textChanged(), through which updateButtons() disables the exclude button again.
    newExcludedEdit->clear();
    showWords();
    showExcludedWords();
}

void PersonalWordsWidgetPrivate::askImport()
{
    const QString path = QFileDialog::getOpenFileName(
        q, PersonalWordsWidget::tr("Import Personal Words", "@title:window"), QString(), PersonalWordsWidget::tr("Word lists (*.txt *.dic);;All files (*)"));
    // The dialog returns an empty path when the user cancels; nothing changes then, not even the
    // status.
    if (!path.isEmpty()) {
        q->importFrom(path);
    }
}

void PersonalWordsWidgetPrivate::askExport()
{
    // Proposes a file in the home directory named after the language code: "en_US" gives
    // "en_US.txt".
    const QString path = QFileDialog::getSaveFileName(q, PersonalWordsWidget::tr("Export Personal Words", "@title:window"),
        QDir::home().filePath(language() + QLatin1String(".txt")), PersonalWordsWidget::tr("Word lists (*.txt *.dic);;All files (*)"));
    if (!path.isEmpty()) {
        q->exportTo(path);
    }
}

bool PersonalWordsWidgetPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == q && event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    // The base implementation returns false, so the widget receives the event as well.
    return QObject::eventFilter(watched, event);
}

PersonalWordsWidget::PersonalWordsWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<PersonalWordsWidgetPrivate>(this))
{
}

// Defined here, where PersonalWordsWidgetPrivate is a complete type, as deleting it requires. As a
// member, d goes before the QWidget base deletes the child widgets, so their signals no longer
// reach it.
PersonalWordsWidget::~PersonalWordsWidget() = default;

QString PersonalWordsWidget::language() const
{
    return d->language();
}

void PersonalWordsWidget::setLanguage(const QString &language)
{
    // When this changes the entry, the combo box emits dictionaryChanged(), which refills both
    // lists. An empty or unlisted code leaves everything as it is.
    d->languageCombo->setCurrentByDictionary(language);
}

bool PersonalWordsWidget::importFrom(const QString &filePath)
{
    const PersonalWords::ImportResult result = d->words->importWords(language(), filePath);
    if (!result.ok) {
        d->status->setText(tr("%1 could not be read.").arg(QDir::toNativeSeparators(filePath)));
        return false;
    }
    QString report = tr("%n word(s) added.", nullptr, result.added);
    if (result.duplicates > 0) {
        report += QLatin1Char(' ') + tr("%n word(s) already listed.", nullptr, result.duplicates);
    }
    if (!result.invalidLines.isEmpty()) {
        QStringList lines;
        for (const int line : result.invalidLines) {
            lines << QString::number(line);
        }
        // The number of lines only selects the plural form of the translation; the text itself
        // shows the joined line numbers.
        report += QLatin1Char(' ') + tr("Skipped, as no word: line(s) %1.", nullptr, int(lines.size())).arg(lines.join(QLatin1String(", ")));
    }
    d->status->setText(report);
    d->showWords();
    return true;
}

bool PersonalWordsWidget::exportTo(const QString &filePath)
{
    // The native form is for the messages; the store gets the path as passed in.
    const QString path = QDir::toNativeSeparators(filePath);
    if (!d->words->exportWords(language(), filePath)) {
        d->status->setText(tr("%1 could not be written.").arg(path));
        return false;
    }
    // Counts all words of the language, whatever the filter hides: with 2 of 10 words shown, the
    // message says 10. tr() fills in %n first, then arg() puts the path in place of %1.
    d->status->setText(tr("%n word(s) written to %1.", nullptr, int(d->words->words(language()).size())).arg(path));
    return true;
}
}

#include "moc_personalwordswidget.cpp"

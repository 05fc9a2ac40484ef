// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configform.h"

#include "searchfolding.h"

#include <QEvent>
#include <QVBoxLayout>

#include <utility>

namespace Orthel
{
namespace
{
// Beyond this many dictionaries people search for their language rather than scroll.
constexpr int LanguagesWithoutFilter = 15;

// Sets texts again when the application's language changes (a catalog was
// installed), as Qt sends every widget a LanguageChange event then.
class Retranslator : public QObject
{
public:
    // The watched widget is also the parent and deletes the filter with itself, so callers need
    // not keep the pointer.
    Retranslator(QWidget *widget, std::function<void()> retranslate)
        : QObject(widget)
        , m_retranslate(std::move(retranslate))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            m_retranslate();
        }
        // The base returns false, so the widget still receives the LanguageChange event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    const std::function<void()> m_retranslate;
};
}

ConfigForm::ConfigForm(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setObjectName(QStringLiteral("OrthelConfigUILayout"));
    // The form gets a container of its own rather than the owner, so that addPage() can later move
    // it into a tab as a whole.
    formWidget = new QWidget(owner);
    ui.setupUi(formWidget);
    // Styles that draw list views frameless inside group boxes keep a frame here.
    ui.languageList->setProperty("_zephon_force_frame", true);
    new Retranslator(formWidget, [this] {
        ui.retranslateUi(formWidget);
    });
    QObject::connect(ui.languageFilter, &QLineEdit::textChanged, formWidget, [this](const QString &text) {
        filterLanguages(text);
    });
    layout->addWidget(formWidget);
}

void ConfigForm::addPage(QWidget *page, const std::function<QString()> &formTitle, const std::function<QString()> &pageTitle)
{
    // Needs the form to sit directly in the owner. addTab() below gives it a new parent inside the
    // tab widget, so this works once per form.
    QLayout *layout = formWidget->parentWidget()->layout();
    pages = new QTabWidget(formWidget->parentWidget());
    pages->setObjectName(QStringLiteral("OrthelConfigPages"));
    // The item that held the form is the caller's to delete.
    delete layout->replaceWidget(formWidget, pages);
    // The order of these two calls fixes the tab indexes 0 and 1 that the retranslation below
    // relies on.
    pages->addTab(formWidget, formTitle());
    pages->addTab(page, pageTitle());
    // The title functions are captured by copy, as the references end with this call but the
    // callback lives as long as the tabs.
    new Retranslator(pages, [this, formTitle, pageTitle] {
        pages->setTabText(0, formTitle());
        pages->setTabText(1, pageTitle());
    });
}

void ConfigForm::fillLanguageList(const std::optional<QStringList> &preferred)
{
    const DictionaryComboBox *combo = ui.m_langCombo;
    for (int i = 0; i < combo->count(); ++i) {
        const QString code = combo->itemData(i).toString();
        // Entries without a code get no item, so rows can differ from the combo's: if entry 1 of
        // three has none, entry 2 becomes list row 1. The code is therefore kept in the item's
        // Qt::UserRole.
        if (code.isEmpty()) {
            continue;
        }
        // Passing the list as parent appends the item at once, so the calls below already emit
        // itemChanged(). Fill the list before forwardChanges() to keep that from being announced
        // as an edit.
        auto *item = new QListWidgetItem(combo->itemText(i), ui.languageList);
        item->setData(Qt::UserRole, code);
        if (preferred) {
            item->setCheckState(preferred->contains(code) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // 15 languages still show no filter, 16 do.
    ui.languageFilter->setVisible(ui.languageList->count() > LanguagesWithoutFilter);
}

void ConfigForm::filterLanguages(const QString &text)
{
    for (int i = 0; i < ui.languageList->count(); ++i) {
        QListWidgetItem *item = ui.languageList->item(i);
        const bool found = matchesFilter(item->text(), text) || matchesFilter(item->data(Qt::UserRole).toString(), text);
        item->setHidden(!found);
    }
}

QStringList ConfigForm::checkedLanguages() const
{
    QStringList codes;
    for (int i = 0; i < ui.languageList->count(); ++i) {
        const QListWidgetItem *item = ui.languageList->item(i);
        // An item that never got a check state reports Qt::Unchecked, so a list without check
        // boxes gives no codes.
        if (item->checkState() != Qt::Unchecked) {
            codes << item->data(Qt::UserRole).toString();
        }
    }
    return codes;
}

void ConfigForm::checkLanguages(const QStringList &codes)
{
    for (int i = 0; i < ui.languageList->count(); ++i) {
        QListWidgetItem *item = ui.languageList->item(i);
        // itemChanged() comes only for an item whose stored state differs. An item without a check
        // box gets one here, which counts as a change even when it ends up unchecked.
        item->setCheckState(codes.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
}

QString ConfigForm::language() const
{
    return ui.m_langCombo->count() > 0 ? ui.m_langCombo->currentDictionary() : QString();
}

void ConfigForm::showIgnoreList(const QStringList &words)
{
    // Clearing also drops the selection, so work out what depends on it, as withoutSelectedWords()
    // does, before calling this.
    ui.ignoreListWidget->clear();
    ui.ignoreListWidget->addItems(words);
}

QString ConfigForm::takeNewIgnoreWord()
{
    const QString word = ui.newIgnoreEdit->text();
    ui.newIgnoreEdit->clear();
    return word;
}

QStringList ConfigForm::withoutSelectedWords(QStringList words) const
{
    const QList<QListWidgetItem *> selected = ui.ignoreListWidget->selectedItems();
    for (const QListWidgetItem *item : selected) {
        // Removes every copy of the word: from "a, b, a" with one "a" selected, only "b" remains.
        words.removeAll(item->text());
    }
    return words;
}

void ConfigForm::updateAddButton(const QString &text)
{
    ui.addButton->setEnabled(!text.isEmpty());
}

void ConfigForm::updateRemoveButton()
{
    ui.removeButton->setEnabled(!ui.ignoreListWidget->selectedItems().isEmpty());
}

bool ConfigForm::backgroundCheckingButtonShown() const
{
    // Asks isHidden() rather than isVisible(), which would be false for a switch that is to be
    // shown as long as its window is not.
    return !ui.vcfg_backgroundCheckerEnabled->isHidden();
}

void ConfigForm::setBackgroundCheckingButtonShown(bool shown)
{
    ui.vcfg_backgroundCheckerEnabled->setVisible(shown);
}
}

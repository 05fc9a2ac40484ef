// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_CONFIGFORM_H
#define ORTHEL_CONFIGFORM_H

#include "dictionarycombobox.h"
#include "ui_configui.h"

#include <QStringList>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace Orthel
{
// The configuration form as ConfigView and ConfigWidget both show it: built into a
// container widget that fills its owner, with the language list taken from the
// form's combo box. The owners differ in where the values come from and go to; what
// they do with the form's widgets is here once.
class ConfigForm
{
public:
    // Lays the form out in @p owner, which gets a margin-less vertical layout.
    explicit ConfigForm(QWidget *owner);

    // One item per combo entry that carries a dictionary code, in combo order. With
    // @p preferred every item gets a check box, checked for the listed codes
    // (case-sensitive); without, the items have no check box.
    void fillLanguageList(const std::optional<QStringList> &preferred);
    // Shows only the language items whose name or code holds @p text, ignoring case
    // and accents ("oster" finds "Österreichisches Deutsch"); hidden items keep their
    // check state.
    void filterLanguages(const QString &text);
    // The codes of the items whose check state is not unchecked, in list order.
    QStringList checkedLanguages() const;
    // Checks exactly the items whose code @p codes lists.
    void checkLanguages(const QStringList &codes);

    // The combo's current code; empty when there are no dictionaries.
    QString language() const;

    void showIgnoreList(const QStringList &words);
    // The edit's text; the edit is cleared.
    QString takeNewIgnoreWord();
    // @p words without every word that is selected in the list widget.
    QStringList withoutSelectedWords(QStringList words) const;

    void updateAddButton(const QString &text);
    void updateRemoveButton();

    bool backgroundCheckingButtonShown() const;
    void setBackgroundCheckingButtonShown(bool shown);

    // Forwards the user's edits of the combo, the language list and the switches to
    // @p changed of @p owner. Switches set from code stay silent: only clicks count.
    template<typename Owner>
    void forwardChanges(Owner *owner, void (Owner::*changed)())
    {
        QObject::connect(ui.m_langCombo, &DictionaryComboBox::dictionaryChanged, owner, changed);
        QObject::connect(ui.languageList, &QListWidget::itemChanged, owner, changed);
        for (QCheckBox *box : {ui.vcfg_backgroundCheckerEnabled, ui.vcfg_skipUppercase, ui.vcfg_skipRunTogether, ui.vcfg_checkerEnabledByDefault,
                 ui.vcfg_autodetectLanguage, ui.vcfg_checkAllLanguages}) {
            QObject::connect(box, &QCheckBox::clicked, owner, changed);
        }
    }

    // Shows the form as the first of the owner's pages, titled @p formTitle, and
    // @p page as the next, titled @p pageTitle; the titles are asked for again when
    // the application's language changes.
    void addPage(QWidget *page, const std::function<QString()> &formTitle, const std::function<QString()> &pageTitle);

    Ui::OrthelConfigUI ui;
    // The container the form is built into, a child of the owner.
    QWidget *formWidget = nullptr;
    // The owner's pages, once addPage() made them.
    QTabWidget *pages = nullptr;
};
}

#endif

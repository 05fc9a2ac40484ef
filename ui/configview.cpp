// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configview.h"

#include "configform.h"

#include <algorithm>

namespace Orthel
{
// Connects the form's widgets to a view that keeps its values in memory. The ignored words live in
// ignoreList, and each change to them is made there first, then shown through the form, then
// announced with configChanged(). The other values are kept by the widgets themselves and read
// from them on request. Edits of the combo, the language list and the switches reach
// configChanged() through forwardChanges().
class ConfigViewPrivate
{
public:
    explicit ConfigViewPrivate(ConfigView *view)
        : form(view)
        , q(view)
    {
    }

    void slotIgnoreWordAdded()
    {
        const QString word = form.takeNewIgnoreWord();
        // The edit is already cleared at this point, also for a word that is then turned down. The
        // comparison is case-sensitive, so "Word" is added next to "word".
        if (word.isEmpty() || ignoreList.contains(word)) {
            return;
        }
        ignoreList.append(word);
        form.showIgnoreList(ignoreList);
        Q_EMIT q->configChanged();
    }

    void slotIgnoreWordRemoved()
    {
        // The selection has to be read before showIgnoreList() rebuilds the list and loses it.
        ignoreList = form.withoutSelectedWords(ignoreList);
        form.showIgnoreList(ignoreList);
        Q_EMIT q->configChanged();
    }

    ConfigForm form;
    // The list widget always shows exactly these words.
    QStringList ignoreList;
    ConfigView *const q;
};

ConfigView::ConfigView(QWidget *parent)
    : QWidget(parent)
    , d(new ConfigViewPrivate(this))
{
    Ui::OrthelConfigUI &ui = d->form.ui;
    d->form.fillLanguageList(std::nullopt);
    ui.vcfg_backgroundCheckerEnabled->hide();
    connect(ui.addButton, &QPushButton::clicked, this, [this] {
        d->slotIgnoreWordAdded();
    });
    connect(ui.removeButton, &QPushButton::clicked, this, [this] {
        d->slotIgnoreWordRemoved();
    });
    connect(ui.newIgnoreEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        d->form.updateAddButton(text);
    });
    connect(ui.ignoreListWidget, &QListWidget::itemSelectionChanged, this, [this] {
        d->form.updateRemoveButton();
    });
    // Both handlers above run only on a change, so the state for an empty edit and no selection is
    // set by hand.
    ui.addButton->setEnabled(false);
    ui.removeButton->setEnabled(false);
    // Connected after the list is filled, so that building the items emits no configChanged().
    d->form.forwardChanges(this, &ConfigView::configChanged);
}

ConfigView::~ConfigView()
{
    delete d;
}

bool ConfigView::backgroundCheckingButtonShown() const
{
    return d->form.backgroundCheckingButtonShown();
}

void ConfigView::setBackgroundCheckingButtonShown(bool shown)
{
    d->form.setBackgroundCheckingButtonShown(shown);
}

bool ConfigView::noBackendFoundVisible() const
{
    return d->form.ui.nobackendfound->isVisible();
}

void ConfigView::setNoBackendFoundVisible(bool show)
{
    d->form.ui.nobackendfound->setVisible(show);
}

QStringList ConfigView::preferredLanguages() const
{
    return d->form.checkedLanguages();
}

void ConfigView::setPreferredLanguages(const QStringList &ignoreList)
{
    // With three dictionaries, the first call gives three items a check state and so emits
    // configChanged() three times, plus once below.
    d->form.checkLanguages(ignoreList);
    Q_EMIT configChanged();
}

QString ConfigView::language() const
{
    return d->form.language();
}

void ConfigView::setLanguage(const QString &language)
{
    d->form.ui.m_langCombo->setCurrentByDictionary(language);
}

bool ConfigView::checkAllLanguages() const
{
    return d->form.ui.vcfg_checkAllLanguages->isChecked();
}

void ConfigView::setCheckAllLanguages(bool checkAll)
{
    d->form.ui.vcfg_checkAllLanguages->setChecked(checkAll);
}

QStringList ConfigView::ignoreList() const
{
    return d->ignoreList;
}

void ConfigView::setIgnoreList(const QStringList &ignoreList)
{
    d->ignoreList = ignoreList;
    // Sorting keeps duplicates, and "Zebra" comes before "apple". The signal follows last, so a
    // slot that calls ignoreList() gets the new words.
    std::sort(d->ignoreList.begin(), d->ignoreList.end());
    d->form.showIgnoreList(d->ignoreList);
    Q_EMIT configChanged();
}
}

#include "moc_configview.cpp"

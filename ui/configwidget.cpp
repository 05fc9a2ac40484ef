// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configwidget.h"

#include "configform.h"
#include "settings.h"

#include <algorithm>

namespace Orthel
{
class ConfigWidgetPrivate
{
public:
    explicit ConfigWidgetPrivate(ConfigWidget *widget)
        : settings(new Settings(widget))
        , form(widget)
    {
    }

    // The words as the store holds them now, written back at once.
    void setIgnoreList(const QStringList &words)
    {
        settings->setCurrentIgnoreList(words);
        form.showIgnoreList(words);
    }

    Settings *const settings;
    ConfigForm form;
};

ConfigWidget::ConfigWidget(QWidget *parent)
    : QWidget(parent)
    , d(new ConfigWidgetPrivate(this))
{
    Ui::OrthelConfigUI &ui = d->form.ui;
    const Settings *settings = d->settings;
    ui.m_langCombo->setCurrentByDictionary(settings->defaultLanguage());
    d->form.fillLanguageList(settings->preferredLanguages());
    ui.vcfg_skipUppercase->setChecked(settings->skipUppercase());
    ui.vcfg_skipRunTogether->setChecked(settings->skipRunTogether());
    ui.vcfg_checkerEnabledByDefault->setChecked(settings->checkerEnabledByDefault());
    ui.vcfg_autodetectLanguage->setChecked(settings->autodetectLanguage());
    QStringList ignored = settings->currentIgnoreList();
    std::sort(ignored.begin(), ignored.end());
    d->form.showIgnoreList(ignored);
    ui.vcfg_backgroundCheckerEnabled->setChecked(settings->backgroundCheckerEnabled());
    ui.vcfg_backgroundCheckerEnabled->hide();

    // Everything above is in place before these connections, so building emits nothing.
    connect(ui.addButton, &QPushButton::clicked, this, &ConfigWidget::slotIgnoreWordAdded);
    connect(ui.removeButton, &QPushButton::clicked, this, &ConfigWidget::slotIgnoreWordRemoved);
    d->form.forwardChanges(this, &ConfigWidget::configChanged);
    connect(ui.newIgnoreEdit, &QLineEdit::textChanged, this, &ConfigWidget::slotUpdateButton);
    connect(ui.ignoreListWidget, &QListWidget::itemSelectionChanged, this, &ConfigWidget::slotSelectionChanged);

    ui.nobackendfound->setVisible(settings->clients().isEmpty());
    ui.addButton->setEnabled(false);
    ui.removeButton->setEnabled(false);
}

ConfigWidget::~ConfigWidget()
{
    delete d;
}

void ConfigWidget::save()
{
    const Ui::OrthelConfigUI &ui = d->form.ui;
    Settings *settings = d->settings;
    if (ui.m_langCombo->count() > 0) {
        settings->setDefaultLanguage(ui.m_langCombo->currentDictionary());
    }
    settings->setPreferredLanguages(d->form.checkedLanguages());
    settings->setSkipUppercase(ui.vcfg_skipUppercase->isChecked());
    settings->setSkipRunTogether(ui.vcfg_skipRunTogether->isChecked());
    settings->setBackgroundCheckerEnabled(ui.vcfg_backgroundCheckerEnabled->isChecked());
    settings->setCheckerEnabledByDefault(ui.vcfg_checkerEnabledByDefault->isChecked());
    settings->setAutodetectLanguage(ui.vcfg_autodetectLanguage->isChecked());
    if (settings->modified()) {
        settings->save();
    }
}

bool ConfigWidget::backgroundCheckingButtonShown() const
{
    return d->form.backgroundCheckingButtonShown();
}

void ConfigWidget::setBackgroundCheckingButtonShown(bool shown)
{
    d->form.setBackgroundCheckingButtonShown(shown);
}

void ConfigWidget::slotDefault()
{
    const Ui::OrthelConfigUI &ui = d->form.ui;
    ui.vcfg_autodetectLanguage->setChecked(Settings::defaultAutodetectLanguage());
    ui.vcfg_skipUppercase->setChecked(Settings::defaultSkipUppercase());
    ui.vcfg_skipRunTogether->setChecked(Settings::defauktSkipRunTogether());
    ui.vcfg_checkerEnabledByDefault->setChecked(Settings::defaultCheckerEnabledByDefault());
    ui.vcfg_backgroundCheckerEnabled->setChecked(Settings::defaultBackgroundCheckerEnabled());
    ui.ignoreListWidget->clear();
    ui.m_langCombo->setCurrentByDictionary(d->settings->defaultLanguage());
}

void ConfigWidget::slotIgnoreWordAdded()
{
    QStringList words = d->settings->currentIgnoreList();
    const QString word = d->form.takeNewIgnoreWord();
    if (word.isEmpty() || words.contains(word)) {
        return;
    }
    words.append(word);
    d->setIgnoreList(words);
    Q_EMIT configChanged();
}

void ConfigWidget::slotIgnoreWordRemoved()
{
    d->setIgnoreList(d->form.withoutSelectedWords(d->settings->currentIgnoreList()));
    Q_EMIT configChanged();
}

void ConfigWidget::slotUpdateButton(const QString &text)
{
    d->form.updateAddButton(text);
}

void ConfigWidget::slotSelectionChanged()
{
    d->form.updateRemoveButton();
}

void ConfigWidget::setLanguage(const QString &language)
{
    d->form.ui.m_langCombo->setCurrentByDictionary(language);
}

QString ConfigWidget::language() const
{
    return d->form.language();
}
}

#include "moc_configwidget.cpp"

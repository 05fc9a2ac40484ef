// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configwidget.h"

#include "configform.h"
#include "loader.h"
#include "personalwordswidget.h"
#include "settings.h"
#include "settingsimpl.h"

#include <QMap>

namespace Orthel
{
class ConfigWidgetPrivate
{
public:
    explicit ConfigWidgetPrivate(ConfigWidget *widget)
        : settings(new Settings(widget))
        , form(widget)
        , storeLanguage(settings->defaultLanguage())
    {
    }

    // The language whose ignore list the form shows and edits: the one chosen in the
    // combo box, or the store's when there are no dictionaries to choose from.
    QString shownLanguage() const
    {
        const QString language = form.language();
        return language.isEmpty() ? storeLanguage : language;
    }

    // The store holds the ignore list of one language and takes its edits at once; the
    // lists of other languages are read from storage and kept here until save().
    QStringList ignoreList(const QString &language) const
    {
        if (language == storeLanguage) {
            return settings->currentIgnoreList();
        }
        if (const auto edited = otherIgnoreLists.constFind(language); edited != otherIgnoreLists.cend()) {
            return *edited;
        }
        const SettingsImpl *stored = store();
        return stored ? stored->storedIgnoreList(language) : sortedOnce(Settings::defaultIgnoreList());
    }

    void setIgnoreList(const QString &language, const QStringList &words)
    {
        if (language == storeLanguage) {
            settings->setCurrentIgnoreList(words);
        } else {
            otherIgnoreLists.insert(language, words);
        }
        form.showIgnoreList(words);
    }

    void showSortedIgnoreList()
    {
        form.showIgnoreList(sortedOnce(ignoreList(shownLanguage())));
    }

    // Writes the lists edited for other languages, before the store saves, so that a
    // store whose default language changed reads its new language's list as edited
    // here. An emptied list is removed, as the store does.
    void saveOtherIgnoreLists()
    {
        if (SettingsImpl *stored = store()) {
            for (auto it = otherIgnoreLists.cbegin(); it != otherIgnoreLists.cend(); ++it) {
                stored->storeIgnoreList(it.key(), *it);
            }
        }
        otherIgnoreLists.clear();
    }

    // As the store keeps its list: ascending, case-sensitive, each word once.
    static QStringList sortedOnce(QStringList words)
    {
        words.sort();
        words.removeDuplicates();
        return words;
    }

    // The process's store, which also reads and writes the lists of other languages;
    // none once the loader is gone.
    static SettingsImpl *store()
    {
        Loader *loader = Loader::openLoader();
        return loader ? loader->settings() : nullptr;
    }

    Settings *const settings;
    ConfigForm form;
    // The language whose ignore list the store holds: its default language when it
    // was last restored or saved.
    QString storeLanguage;
    QMap<QString, QStringList> otherIgnoreLists;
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
    ui.vcfg_checkAllLanguages->setChecked(settings->checkAllLanguages());
    d->showSortedIgnoreList();
    ui.vcfg_backgroundCheckerEnabled->setChecked(settings->backgroundCheckerEnabled());
    ui.vcfg_backgroundCheckerEnabled->hide();
    d->form.addPage(
        new PersonalWordsWidget(this),
        [] {
            return ConfigWidget::tr("Spelling");
        },
        [] {
            return ConfigWidget::tr("Personal Words");
        });

    // Everything above is in place before these connections, so building emits nothing.
    connect(ui.addButton, &QPushButton::clicked, this, &ConfigWidget::slotIgnoreWordAdded);
    connect(ui.removeButton, &QPushButton::clicked, this, &ConfigWidget::slotIgnoreWordRemoved);
    // The list is switched before configChanged() goes out, so receivers see the new one.
    connect(ui.m_langCombo, &DictionaryComboBox::dictionaryChanged, this, [this] {
        d->showSortedIgnoreList();
    });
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
    settings->setCheckAllLanguages(ui.vcfg_checkAllLanguages->isChecked());
    d->saveOtherIgnoreLists();
    if (settings->modified()) {
        settings->save();
    }
    d->storeLanguage = settings->defaultLanguage();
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
    ui.vcfg_checkAllLanguages->setChecked(Settings::defaultCheckAllLanguages());
    ui.m_langCombo->setCurrentByDictionary(d->settings->defaultLanguage());
    // Defaults change no ignore list, so the form keeps showing the one it edits.
    d->showSortedIgnoreList();
}

void ConfigWidget::slotIgnoreWordAdded()
{
    const QString language = d->shownLanguage();
    QStringList words = d->ignoreList(language);
    const QString word = d->form.takeNewIgnoreWord();
    if (word.isEmpty() || words.contains(word)) {
        return;
    }
    words.append(word);
    d->setIgnoreList(language, words);
    Q_EMIT configChanged();
}

void ConfigWidget::slotIgnoreWordRemoved()
{
    const QString language = d->shownLanguage();
    d->setIgnoreList(language, d->form.withoutSelectedWords(d->ignoreList(language)));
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

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configdialog.h"

#include "configwidget.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QVBoxLayout>

namespace Orthel
{
// Puts one ConfigWidget into a modal dialog with OK and Cancel and hands the language calls on to
// it. A change in the form reaches slotConfigChanged(), which reads the language back from the
// form. Of the two buttons, OK saves through slotOk(), while Cancel goes straight to reject().
class ConfigDialogPrivate
{
public:
    void retranslate()
    {
        q->setWindowTitle(ConfigDialog::tr("Spell Checking Configuration", "@title:window"));
    }

    ConfigWidget *ui = nullptr;
    ConfigDialog *const q;
};

ConfigDialog::ConfigDialog(QWidget *parent)
    : QDialog(parent)
    , d(new ConfigDialogPrivate{nullptr, this})
{
    setObjectName(QStringLiteral("OrthelConfigDialog"));
    setModal(true);
    // Can run before the form exists: it sets the window title through q and leaves ui, still null
    // here, alone.
    d->retranslate();

    auto *layout = new QVBoxLayout(this);
    d->ui = new ConfigWidget(this);
    layout->addWidget(d->ui);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &ConfigDialog::slotOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &ConfigDialog::reject);
    // Qt calls slots in the order they were connected, so languageChanged() goes out before
    // configChanged(); keep these two lines in this order.
    connect(d->ui, &ConfigWidget::configChanged, this, &ConfigDialog::slotConfigChanged);
    connect(d->ui, &ConfigWidget::configChanged, this, &ConfigDialog::configChanged);
}

ConfigDialog::~ConfigDialog()
{
    delete d;
}

void ConfigDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
    }
    QDialog::changeEvent(event);
}

void ConfigDialog::slotOk()
{
    // Saves first, because accept() ends exec() and callers may then read the settings.
    d->ui->save();
    accept();
}

void ConfigDialog::slotApply()
{
    d->ui->save();
}

void ConfigDialog::slotConfigChanged()
{
    Q_EMIT languageChanged(d->ui->language());
}

void ConfigDialog::setLanguage(const QString &language)
{
    d->ui->setLanguage(language);
}

QString ConfigDialog::language() const
{
    return d->ui->language();
}
}

#include "moc_configdialog.cpp"

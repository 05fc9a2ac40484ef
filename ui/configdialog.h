// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_CONFIGDIALOG_H
#define ORTHEL_CONFIGDIALOG_H

#include "orthelui_export.h"

#include <QDialog>

namespace Orthel
{
class ConfigDialogPrivate;

/**
 * A modal dialog for editing the user's spell-checking configuration.
 *
 * It shows one ConfigWidget with OK and Cancel: OK saves the form and accepts,
 * Cancel rejects and saves nothing. Ignored words added or removed meanwhile are
 * already in the process's settings store either way (see ConfigWidget) and are
 * persisted by the next save.
 *
 * \code
 * Orthel::ConfigDialog dialog(this);
 * dialog.exec();
 * \endcode
 *
 * \since 0.1
 * \sa ConfigWidget
 */
class ORTHELUI_EXPORT ConfigDialog : public QDialog
{
    Q_OBJECT
public:
    /// A dialog over the user's stored configuration, a child of @p parent.
    explicit ConfigDialog(QWidget *parent);
    ~ConfigDialog() override;

    /// Chooses the dictionary with the code @p language in the form; an unknown or empty code changes nothing.
    void setLanguage(const QString &language);
    /// The code of the language chosen in the form; empty when no dictionary is installed.
    QString language() const;

protected:
    /// Translates the dialog's own texts again when the application's language changes.
    void changeEvent(QEvent *event) override;

protected Q_SLOTS:
    /// Saves the form and accepts the dialog.
    virtual void slotOk();
    /// Saves the form; the dialog has no Apply button, this is for applications and subclasses.
    virtual void slotApply();

private Q_SLOTS:
    void slotConfigChanged();

Q_SIGNALS:
    /// After every change in the form, with the language chosen in it; followed by configChanged().
    void languageChanged(const QString &language);
    /// After every change in the form.
    void configChanged();

private:
    ConfigDialogPrivate *const d;
    Q_DISABLE_COPY(ConfigDialog)
};
}

#endif

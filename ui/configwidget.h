// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_CONFIGWIDGET_H
#define ORTHEL_CONFIGWIDGET_H

#include "orthelui_export.h"

#include <QWidget>

namespace Orthel
{
class ConfigWidgetPrivate;

/**
 * The spell-checking configuration form bound to the user's stored configuration.
 *
 * The widget reads the configuration once, when it is built (later changes made
 * elsewhere are not shown). The ignore list shown is the one of the language chosen
 * in the combo box. Ignored words the user adds to or removes from the list of the
 * stored default language go to the process's settings store at once, to be
 * persisted by the next save; edits of other languages' lists, and everything else,
 * stay in the form until save(), which writes each list under its own language.
 * Embed it in an application's settings page, or use ConfigDialog.
 *
 * When no backend is installed the form says so, and the language choices are empty.
 *
 * \since 0.1
 * \sa ConfigDialog, ConfigView, Settings
 */
class ORTHELUI_EXPORT ConfigWidget : public QWidget
{
    Q_OBJECT
public:
    /// A form over the user's stored configuration, a child of @p parent.
    explicit ConfigWidget(QWidget *parent);
    ~ConfigWidget() override;

    /// Whether the switch for checking as you type is shown; false unless setBackgroundCheckingButtonShown(true).
    bool backgroundCheckingButtonShown() const;

    /// Chooses the dictionary with the code @p language in the form; an unknown or empty code changes nothing.
    void setLanguage(const QString &language);
    /// The code of the language chosen in the form; empty when no dictionary is installed.
    QString language() const;

public Q_SLOTS:
    /**
     * Writes the form's default language (when there are dictionaries), preferred
     * languages (the checked ones, in list order), switches (checking against all of
     * the user's languages among them) and the ignore lists edited for languages other
     * than the stored default to the configuration, and saves it when anything changed.
     */
    void save();
    /// Shows or hides the switch for checking as you type; a hidden switch is saved too.
    void setBackgroundCheckingButtonShown(bool);
    /**
     * Puts the default switches into the form and chooses the stored default language
     * again, showing its ignore list. Nothing is written, the preferred languages stay
     * checked as they are, and the switches set emit no configChanged().
     */
    void slotDefault();

protected Q_SLOTS:
    /// Removes the ignored words selected in the list from the ignore list being edited.
    void slotIgnoreWordRemoved();
    /// Adds the word typed in the line edit to the ignore list being edited.
    void slotIgnoreWordAdded();

private Q_SLOTS:
    void slotUpdateButton(const QString &text);
    void slotSelectionChanged();

Q_SIGNALS:
    /// The user changed something in the form.
    void configChanged();

private:
    ConfigWidgetPrivate *const d;
    Q_DISABLE_COPY(ConfigWidget)
};
}

#endif

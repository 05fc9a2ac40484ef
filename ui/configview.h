// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_CONFIGVIEW_H
#define ORTHEL_CONFIGVIEW_H

#include "orthelui_export.h"

#include <QStringList>
#include <QWidget>

namespace Orthel
{
class ConfigViewPrivate;

/**
 * The spell-checking configuration form as a plain view.
 *
 * The application puts values in (default language, preferred languages, ignored
 * words, whether the background-checking switch and the notice that no backend is
 * installed are shown), the user edits them, and the application reads them back.
 * The view reads and writes no settings; it announces every change with
 * configChanged(). To edit the user's stored configuration directly, use
 * ConfigWidget or ConfigDialog instead.
 *
 * The language list holds every installed dictionary; its items get check boxes
 * with the first setPreferredLanguages(). The switches start unchecked, the ignore
 * list empty, the background-checking switch hidden. The notice that no backend is
 * installed is shown until setNoBackendFoundVisible(false).
 *
 * \since 0.1
 * \sa ConfigWidget, DictionaryComboBox
 */
class ORTHELUI_EXPORT ConfigView : public QWidget
{
    Q_OBJECT
    /// The code of the language chosen in the combo box.
    Q_PROPERTY(QString language READ language WRITE setLanguage)
    /// The ignored words shown.
    Q_PROPERTY(QStringList ignoreList READ ignoreList WRITE setIgnoreList)
    /// The codes of the checked languages.
    Q_PROPERTY(QStringList preferredLanguages READ preferredLanguages WRITE setPreferredLanguages)
    /// Whether the switch for checking as you type is shown.
    Q_PROPERTY(bool backgroundCheckingButtonShown READ backgroundCheckingButtonShown WRITE setBackgroundCheckingButtonShown)
    /// Whether the notice that no backend is installed is shown.
    Q_PROPERTY(bool showNoBackendFound READ noBackendFoundVisible WRITE setNoBackendFoundVisible)
    /// Whether the switch to check against all of the user's languages is checked. \since 0.2
    Q_PROPERTY(bool checkAllLanguages READ checkAllLanguages WRITE setCheckAllLanguages)

public:
    /// An empty view, a child of @p parent.
    explicit ConfigView(QWidget *parent = nullptr);
    ~ConfigView() override;

    /// Whether the switch for checking as you type is shown; false after construction.
    bool backgroundCheckingButtonShown() const;
    /// Whether the notice that no backend is installed is actually visible (false while the view is not shown).
    bool noBackendFoundVisible() const;
    /// The codes of the checked languages, in list order; empty before the first setPreferredLanguages().
    QStringList preferredLanguages() const;
    /// The code of the language chosen in the combo box; empty when no dictionary is installed.
    QString language() const;
    /// The ignored words, sorted as setIgnoreList() left them, words added later at the end.
    QStringList ignoreList() const;
    /// Whether the switch to check against all of the user's languages is checked.
    bool checkAllLanguages() const;
    /// Sets the switch from code, which emits no configChanged() (only the user's clicks do).
    void setCheckAllLanguages(bool checkAll);

public Q_SLOTS:
    /// Shows (@p show true) or hides the notice that no backend is installed.
    void setNoBackendFoundVisible(bool show);
    /// Shows or hides the switch for checking as you type.
    void setBackgroundCheckingButtonShown(bool);
    /**
     * Checks exactly the languages whose codes are listed (case-sensitive) and
     * unchecks all others; codes without a dictionary are ignored. Emits
     * configChanged() for every item that changes and once at the end.
     */
    void setPreferredLanguages(const QStringList &ignoreList);
    /// Chooses the dictionary with the code @p language; an unknown or empty code changes nothing.
    void setLanguage(const QString &language);
    /// Shows @p ignoreList sorted (case-sensitive, upper case first) and emits configChanged().
    void setIgnoreList(const QStringList &ignoreList);

Q_SIGNALS:
    /// The user changed something, or a setter changed the lists.
    void configChanged();

private:
    ConfigViewPrivate *const d;
    Q_DISABLE_COPY(ConfigView)
};
}

#endif

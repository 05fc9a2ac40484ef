// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SUGGESTIONMENU_H
#define ORTHEL_SUGGESTIONMENU_H

#include <QMenu>

namespace Orthel
{
/**
 * The context menu offered for a misspelled word: one entry per suggestion (or a disabled
 * entry saying there is none), a separator, "Ignore" and "Add to Dictionary". The texts
 * belong to the context of SpellCheckDecorator, which shows the menu.
 */
class SuggestionMenu : public QMenu
{
public:
    SuggestionMenu(const QString &word, const QStringList &suggestions);

    QAction *ignoreAction() const;
    QAction *addToDictionaryAction() const;

    /// The suggestion @p action stands for, or an empty string for the other entries.
    static QString suggestion(const QAction *action);

private:
    QAction *m_ignoreAction;
    QAction *m_addToDictionaryAction;
};
}

#endif

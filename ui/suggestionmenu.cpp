// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "suggestionmenu.h"

#include <QCoreApplication>

namespace Orthel
{
namespace
{
// Words are shown as they are: an ampersand in them is no shortcut marker.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
}

SuggestionMenu::SuggestionMenu(const QString &word, const QStringList &suggestions)
{
    for (const QString &suggestion : suggestions) {
        QAction *action = addAction(menuText(suggestion));
        action->setData(suggestion);
    }
    if (suggestions.isEmpty()) {
        addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "No suggestions for %1").arg(menuText(word)))->setEnabled(false);
    }
    addSeparator();
    m_ignoreAction = addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Ignore"));
    m_addToDictionaryAction = addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Add to Dictionary"));
}

QAction *SuggestionMenu::ignoreAction() const
{
    return m_ignoreAction;
}

QAction *SuggestionMenu::addToDictionaryAction() const
{
    return m_addToDictionaryAction;
}

QString SuggestionMenu::suggestion(const QAction *action)
{
    return action ? action->data().toString() : QString();
}
}

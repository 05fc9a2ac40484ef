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

SuggestionMenu::SuggestionMenu(const QString &word)
    : m_word(word)
    , m_waiting(addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Looking for suggestions…")))
{
    m_waiting->setEnabled(false);
    addSeparator();
    m_ignoreAction = addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Ignore"));
    m_addToDictionaryAction = addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Add to Dictionary"));
}

SuggestionMenu::SuggestionMenu(const QString &word, const QStringList &suggestions)
    : SuggestionMenu(word)
{
    setSuggestions(suggestions);
}

void SuggestionMenu::setSuggestions(const QStringList &suggestions)
{
    if (!m_waiting) {
        return;
    }
    for (const QString &suggestion : suggestions) {
        auto *action = new QAction(menuText(suggestion), this);
        action->setData(suggestion);
        insertAction(m_waiting, action);
    }
    if (suggestions.isEmpty()) {
        auto *none = new QAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "No suggestions for %1").arg(menuText(m_word)), this);
        none->setEnabled(false);
        insertAction(m_waiting, none);
    }
    delete m_waiting;
    m_waiting = nullptr;
}

bool SuggestionMenu::hasSuggestions() const
{
    return !m_waiting;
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

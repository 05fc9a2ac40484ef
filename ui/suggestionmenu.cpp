// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "suggestionmenu.h"

#include "loader.h"

#include <QActionGroup>
#include <QCoreApplication>

namespace Orthel
{
namespace
{
// Words are shown as they are: an ampersand in them is no shortcut marker.
QString menuText(QString text)
{
    // Qt shows a doubled ampersand as a single one, so "R&D" is passed on as "R&&D" and reads
    // "R&D" in the menu.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
}

SuggestionMenu::SuggestionMenu(const QString &word)
    : m_word(word)
    , m_waiting(addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Looking for suggestions…")))
{
    // Disabled, so that it cannot be chosen; it also marks the place above the separator where
    // setSuggestions() inserts its entries.
    m_waiting->setEnabled(false);
    addSeparator();
    m_ignoreAction = addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Ignore"));
    m_addToDictionaryAction = addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Add to Dictionary"));
}

SuggestionMenu::SuggestionMenu(const QString &word, const QStringList &suggestions)
    : SuggestionMenu(word)
{
    // The delegated constructor has already made the waiting entry, which this call needs and
    // replaces at once.
    setSuggestions(suggestions);
}

void SuggestionMenu::setSuggestions(const QStringList &suggestions)
{
    QList<LabelledSuggestion> labelled;
    for (const QString &suggestion : suggestions) {
        // The empty language equals the one passed below, so all words fall into the first group
        // and no section title appears.
        labelled.append({suggestion, QString()});
    }
    setSuggestions(labelled, QString());
}

void SuggestionMenu::setSuggestions(const QList<LabelledSuggestion> &suggestions, const QString &language)
{
    // A null waiting entry means the menu is already filled, and there is no place left to insert
    // at.
    if (!m_waiting) {
        return;
    }
    // The word's own language first, then the others in the order they came.
    QStringList languages{language};
    for (const LabelledSuggestion &suggestion : suggestions) {
        // Each language is listed once: for a word in "de" with suggestions from en, de, fr and
        // en, the groups are de, en, fr.
        if (!languages.contains(suggestion.language)) {
            languages.append(suggestion.language);
        }
    }
    const Loader *loader = Loader::openLoader();
    for (const QString &group : std::as_const(languages)) {
        // The word's own group counts as titled from the start, so its suggestions stand at the
        // top without a heading.
        bool sectionShown = group == language;
        for (const LabelledSuggestion &suggestion : suggestions) {
            if (suggestion.language != group) {
                continue;
            }
            if (!sectionShown) {
                insertSection(m_waiting, loader ? loader->languageNameForCode(group) : group);
                sectionShown = true;
            }
            auto *action = new QAction(menuText(suggestion.word), this);
            // The data keeps the plain word, since the entry's text may hold doubled ampersands;
            // suggestion() reads it from here.
            action->setData(suggestion.word);
            insertAction(m_waiting, action);
        }
    }
    if (suggestions.isEmpty()) {
        auto *none = new QAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "No suggestions for %1").arg(menuText(m_word)), this);
        none->setEnabled(false);
        insertAction(m_waiting, none);
    }
    // Deleted only now, because the insertions above use it as their anchor; deleting an action
    // also takes it out of the menu.
    delete m_waiting;
    m_waiting = nullptr;
}

void SuggestionMenu::setAddedLanguageName(const QString &name)
{
    m_addToDictionaryAction->setText(
        QCoreApplication::translate("Orthel::SpellCheckDecorator", "Add to Dictionary (%1)", "%1 = the name of the dictionary's language").arg(menuText(name)));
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

void SuggestionMenu::addLanguageMenu(const QStringList &languages, const QString &current, bool detecting)
{
    QMenu *languageMenu = addMenu(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Spelling Language"));
    // An action group is exclusive by default, so checking one entry unchecks the others,
    // detection included.
    auto *group = new QActionGroup(languageMenu);
    m_detectLanguageAction = languageMenu->addAction(QCoreApplication::translate("Orthel::SpellCheckDecorator", "Detect for Each Sentence"));
    m_detectLanguageAction->setCheckable(true);
    m_detectLanguageAction->setChecked(detecting);
    group->addAction(m_detectLanguageAction);
    languageMenu->addSeparator();
    const Loader *loader = Loader::openLoader();
    for (const QString &code : languages) {
        QAction *action = languageMenu->addAction(menuText(loader ? loader->languageNameForCode(code) : code));
        action->setCheckable(true);
        // While detecting, no language is checked, even the current one; the detection entry holds
        // the mark instead.
        action->setChecked(!detecting && code == current);
        action->setData(code);
        group->addAction(action);
        m_languageActions.append(action);
    }
}

QAction *SuggestionMenu::detectLanguageAction() const
{
    return m_detectLanguageAction;
}

QString SuggestionMenu::languageOf(const QAction *action) const
{
    // Suggestions carry data too, so membership in the list, not the data, tells a language entry
    // apart; null is not in it and gives an empty string.
    return m_languageActions.contains(const_cast<QAction *>(action)) ? action->data().toString() : QString();
}

QString SuggestionMenu::suggestion(const QAction *action)
{
    // "Ignore" and "Add to Dictionary" have no data set, which converts to an empty string.
    return action ? action->data().toString() : QString();
}
}

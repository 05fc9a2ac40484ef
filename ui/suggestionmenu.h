// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SUGGESTIONMENU_H
#define ORTHEL_SUGGESTIONMENU_H

#include "multilanguagespeller.h"

#include <QMenu>

namespace Orthel
{
/**
 * The context menu offered for a misspelled word: one entry per suggestion (or a disabled
 * entry saying there is none), a separator, "Ignore" and "Add to Dictionary". The texts
 * belong to the context of SpellCheckDecorator, which shows the menu.
 *
 * Suggestions may take the engine a while: a menu made without them says it is looking
 * for them until setSuggestions() fills them in, even while it is shown. Suggestions from
 * another language than the word's come after its own, under that language's name.
 */
class SuggestionMenu : public QMenu
{
public:
    /// A menu for @p word that is still waiting for its suggestions.
    explicit SuggestionMenu(const QString &word);
    SuggestionMenu(const QString &word, const QStringList &suggestions);

    /// Replaces the waiting entry with @p suggestions; only the first call counts.
    void setSuggestions(const QStringList &suggestions);
    /**
     * As the former; those of another language than @p language, the word's, follow
     * under a section named after theirs.
     */
    void setSuggestions(const QList<LabelledSuggestion> &suggestions, const QString &language);
    /// Names the language "Add to Dictionary" adds the word to, such as "German".
    void setAddedLanguageName(const QString &name);
    /// Whether setSuggestions() was called.
    bool hasSuggestions() const;

    QAction *ignoreAction() const;
    QAction *addToDictionaryAction() const;

    /**
     * Adds the "Spelling language" submenu: "Detect for Each Sentence", then one entry per
     * code of @p languages, named after its language. The entry of @p current is checked,
     * or the detection entry when @p detecting.
     */
    void addLanguageMenu(const QStringList &languages, const QString &current, bool detecting);
    /// The entry that turns detection back on; null without the language submenu.
    QAction *detectLanguageAction() const;
    /// The code @p action of the language submenu stands for; empty for every other entry.
    QString languageOf(const QAction *action) const;

    /// The suggestion @p action stands for, or an empty string for the other entries.
    static QString suggestion(const QAction *action);

private:
    const QString m_word;
    // The disabled entry shown until the suggestions come; null afterwards.
    QAction *m_waiting;
    QAction *m_ignoreAction;
    QAction *m_addToDictionaryAction;
    QAction *m_detectLanguageAction = nullptr;
    QList<QAction *> m_languageActions;
};
}

#endif

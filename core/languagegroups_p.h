// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_LANGUAGEGROUPS_P_H
#define ORTHEL_LANGUAGEGROUPS_P_H

#include <QChar>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

// The installed dictionaries grouped by the language and script they write. Internal to
// OrthelCore.

namespace Orthel
{
/**
 * The installed dictionaries, grouped by language and script: es_AR, es_ES and es_MX are
 * one group (Spanish in Latin), sr_RS and sr_Latn_RS two (Serbian in Cyrillic and in Latin).
 * Language guessing ranks and votes on groups, so that the variants of one language do not
 * crowd out the other languages, and only then picks the dictionary of the winner.
 *
 * Groups are numbered from 0 in the order of their first dictionary by name.
 */
class LanguageGroups
{
public:
    /// Groups @p dictionaries; those whose name is no locale of a known script are left out, with a warning.
    void build(const QStringList &dictionaries);

    /// Whether @p dictionary was among those built from.
    bool isInstalled(const QString &dictionary) const;
    /// The group of @p dictionary, or -1.
    int groupOf(const QString &dictionary) const;
    /// The groups that write @p script, in group order.
    QList<int> groupsOfScript(QChar::Script script) const;
    /// The first Unicode script @p group writes.
    QChar::Script scriptOf(int group) const;
    /// The name of @p group's trigram model (see hasTrigramModel()), or an empty string when it has none.
    QString modelOf(int group) const;
    /// The model name of every group ("de_Latn"), for the diagnostic of missing models.
    QSet<QString> modelNames() const;

    /**
     * The dictionary that stands for @p group: the first of @p preferred in the group (the
     * user's own variant), else the one named after the language's usual locale (de_DE for
     * German, en_US for English, sr_Latn_RS for Serbian in Latin), else the first named exactly after a locale (de_AT before
     * de_AT-neu), else the first by name.
     */
    QString dictionaryFor(int group, const QStringList &preferred) const;

private:
    struct Group
    {
        QLocale::Language language;
        QLocale::Script script;
        QList<QChar::Script> unicodeScripts;
        // Ascending.
        QStringList dictionaries;
        QString defaultDictionary;
        QString usualLocaleName;
        // Where the model may be stored, best first: the language and script ("sr_Cyrl"),
        // then the locale names of the language and its dictionaries.
        QStringList modelNames;
    };

    QSet<QString> m_installed;
    QList<Group> m_groups;
    QHash<QString, int> m_groupOfDictionary;
    QHash<QChar::Script, QList<int>> m_groupsOfScript;
};
}

#endif

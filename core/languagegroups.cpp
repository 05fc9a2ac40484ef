// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "languagegroups_p.h"

#include "logging.h"
#include "textscripts_p.h"
#include "trigrammodels_p.h"

#include <QRegularExpression>

#include <algorithm>

namespace Orthel
{
namespace
{
// The locale of @p dictionary. Some dictionaries are named with a language code that the
// locale database does not know, for a language it knows under another code.
QLocale localeOf(const QString &dictionary)
{
    static const QHash<QString, QString> aliases{
        // Paraguayan Guarani.
        {QStringLiteral("gug"), QStringLiteral("gn")},
        // Northern Kurdish (Kurmanji).
        {QStringLiteral("kmr"), QStringLiteral("ku")},
    };
    const QLocale locale(dictionary);
    if (locale.language() != QLocale::C) {
        return locale;
    }
    const qsizetype end = dictionary.indexOf(QLatin1Char('_'));
    const auto alias = aliases.constFind(dictionary.left(end));
    return alias == aliases.cend() ? locale : QLocale(*alias + (end < 0 ? QString() : dictionary.mid(end)));
}

// Whether the name of @p dictionary spells out a script ("sr_Latn_RS", "kmr_Latn").
bool namesScript(const QString &dictionary)
{
    const QStringList parts = dictionary.split(QRegularExpression(QStringLiteral("[_-]")));
    return std::any_of(parts.cbegin() + 1, parts.cend(), [](const QString &part) {
        return part.size() == 4 && QLocale::codeToScript(part) != QLocale::AnyScript;
    });
}

// The script @p dictionary writes. Dictionaries name a script only where it is not the
// language's usual one, so where a language has such a name (sr_Latn_RS), its names without
// a script write the usual script, whatever the locale database gives the territory: Qt
// writes sr_ME in Latin letters, Debian's sr_ME is the Cyrillic dictionary.
QLocale::Script scriptWritten(const QString &dictionary, const QLocale &locale, const QSet<QLocale::Language> &languagesWithNamedScripts)
{
    if (languagesWithNamedScripts.contains(locale.language()) && !namesScript(dictionary)) {
        return QLocale(locale.language()).script();
    }
    return locale.script();
}
}

void LanguageGroups::build(const QStringList &dictionaries)
{
    m_installed = QSet<QString>(dictionaries.cbegin(), dictionaries.cend());
    m_groups.clear();
    m_groupOfDictionary.clear();
    m_groupsOfScript.clear();

    QHash<QLocale::Script, QList<QChar::Script>> unicodeScripts;
    for (int number = 0; number < QChar::ScriptCount; ++number) {
        const auto script = QChar::Script(number);
        if (script > QChar::Script_SignWriting) {
            qCDebug(ORTHEL_CORE_LOG) << "Unhandled script" << number;
        }
        for (const QLocale::Script localeScript : localeScriptsOf(script)) {
            unicodeScripts[localeScript].append(script);
        }
    }

    QStringList sorted = dictionaries;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QSet<QLocale::Language> languagesWithNamedScripts;
    for (const QString &dictionary : std::as_const(sorted)) {
        if (namesScript(dictionary)) {
            languagesWithNamedScripts.insert(localeOf(dictionary).language());
        }
    }
    QHash<QPair<int, int>, int> groupOfLocale;
    for (const QString &dictionary : std::as_const(sorted)) {
        const QLocale locale = localeOf(dictionary);
        const QLocale::Script script = scriptWritten(dictionary, locale, languagesWithNamedScripts);
        const QList<QChar::Script> scripts = unicodeScripts.value(script);
        if (locale.language() == QLocale::C || scripts.isEmpty()) {
            qCWarning(ORTHEL_CORE_LOG) << "Unable to handle language from dictionary" << dictionary << locale.name();
            continue;
        }
        const QPair<int, int> key(locale.language(), script);
        auto known = groupOfLocale.constFind(key);
        if (known == groupOfLocale.cend()) {
            known = groupOfLocale.insert(key, int(m_groups.size()));
            m_groups.append({locale.language(), script, scripts, {}, {}, {}, {}});
        }
        m_groups[*known].dictionaries.append(dictionary);
        m_groupOfDictionary.insert(dictionary, *known);
    }

    for (int index = 0; index < m_groups.size(); ++index) {
        Group &group = m_groups[index];
        const QLocale usual(group.language, group.script, QLocale::AnyTerritory);
        group.usualLocaleName = usual.name();
        // The locale's name leaves out a script that is not the language's first: Serbian in
        // Latin letters is "sr_RS" to it, and its dictionary "sr_Latn_RS".
        const QString usualWithScript = QLocale::languageToCode(group.language) + QLatin1Char('_') + QLocale::scriptToCode(group.script) + QLatin1Char('_')
            + QLocale::territoryToCode(usual.territory());
        const auto exactLocale = std::find_if(group.dictionaries.cbegin(), group.dictionaries.cend(), [](const QString &dictionary) {
            return localeOf(dictionary).name() == dictionary;
        });
        if (group.dictionaries.contains(group.usualLocaleName)) {
            group.defaultDictionary = group.usualLocaleName;
        } else if (group.dictionaries.contains(usualWithScript)) {
            group.defaultDictionary = usualWithScript;
        } else if (exactLocale != group.dictionaries.cend()) {
            group.defaultDictionary = *exactLocale;
        } else {
            group.defaultDictionary = group.dictionaries.constFirst();
        }
        group.modelNames.append(QLocale::languageToCode(group.language) + QLatin1Char('_') + QLocale::scriptToCode(group.script));
        group.modelNames.append(group.usualLocaleName);
        for (const QString &dictionary : std::as_const(group.dictionaries)) {
            group.modelNames.append(localeOf(dictionary).name());
        }
        group.modelNames.removeDuplicates();
        for (const QChar::Script script : std::as_const(group.unicodeScripts)) {
            m_groupsOfScript[script].append(index);
        }
    }
}

bool LanguageGroups::isInstalled(const QString &dictionary) const
{
    return m_installed.contains(dictionary);
}

int LanguageGroups::groupOf(const QString &dictionary) const
{
    return m_groupOfDictionary.value(dictionary, -1);
}

QList<int> LanguageGroups::groupsOfScript(QChar::Script script) const
{
    return m_groupsOfScript.value(script);
}

QChar::Script LanguageGroups::scriptOf(int group) const
{
    return group >= 0 && group < m_groups.size() ? m_groups.at(group).unicodeScripts.constFirst() : QChar::Script_Unknown;
}

QString LanguageGroups::modelOf(int group) const
{
    for (const QString &name : m_groups.at(group).modelNames) {
        if (hasTrigramModel(name)) {
            return name;
        }
    }
    return {};
}

QSet<QString> LanguageGroups::modelNames() const
{
    QSet<QString> names;
    for (const Group &group : m_groups) {
        names.insert(group.modelNames.constFirst());
    }
    return names;
}

QString LanguageGroups::dictionaryFor(int group, const QStringList &preferred) const
{
    const Group &g = m_groups.at(group);
    for (const QString &dictionary : preferred) {
        if (g.dictionaries.contains(dictionary)) {
            return dictionary;
        }
    }
    return g.defaultDictionary;
}
}

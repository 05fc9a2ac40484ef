// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "guesslanguage.h"

#include "dictionaryvote_p.h"
#include "loader.h"
#include "logging.h"
#include "textscripts_p.h"
#include "trigrammodels_p.h"

#include <QHash>
#include <QLocale>
#include <QMultiHash>
#include <QSet>

namespace Orthel
{
namespace
{
// Shared by every guesser of the process; built by the first identification (see
// buildTables()), so that a program that never detects languages never builds them.
struct GuessTables
{
    bool built = false;
    // The installed dictionaries when the tables were built.
    QSet<QString> dictionaryNames;
    // Locale names, per script, of the locales written in it that have a dictionary.
    QMultiHash<QChar::Script, QString> languagesByScript;
    // Locale name to dictionary, for dictionaries not named by a locale ("de" under "de_DE").
    QHash<QString, QString> dictionaryForLocale;
};

GuessTables &tables()
{
    static GuessTables instance;
    return instance;
}

QStringList localeNamesOf(QChar::Script script)
{
    QStringList names;
    const QList<QLocale::Script> localeScripts = localeScriptsOf(script);
    for (const QLocale::Script localeScript : localeScripts) {
        const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, localeScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            names.append(locale.name());
        }
    }
    return names;
}

void buildTables()
{
    GuessTables &t = tables();
    if (t.built) {
        return;
    }
    Loader *loader = Loader::openLoader();
    if (!loader) {
        return;
    }
    // Once per process, also when no dictionary has a script: the warnings below come once.
    t.built = true;
    const QStringList installed = loader->languages();
    t.dictionaryNames = QSet<QString>(installed.cbegin(), installed.cend());

    QSet<QString> dictionaryLocales;
    for (const QString &dictionary : std::as_const(t.dictionaryNames)) {
        const QString name = QLocale(dictionary).name();
        if (name.isEmpty()) {
            qCWarning(ORTHEL_CORE_LOG) << "Unable to parse name for dictionary" << dictionary;
        } else {
            dictionaryLocales.insert(name);
        }
    }

    QSet<QString> allLocales;
    for (int number = 0; number < QChar::ScriptCount; ++number) {
        const auto script = QChar::Script(number);
        if (script > QChar::Script_SignWriting) {
            qCDebug(ORTHEL_CORE_LOG) << "Unhandled script" << number;
        }
        const QStringList names = localeNamesOf(script);
        for (const QString &name : names) {
            allLocales.insert(name);
            if (dictionaryLocales.contains(name)) {
                t.languagesByScript.insert(script, name);
            }
        }
    }

    const QList<QString> listed = t.languagesByScript.values();
    const QSet<QString> localesWithScript(listed.cbegin(), listed.cend());
    for (const QString &dictionary : std::as_const(t.dictionaryNames)) {
        if (allLocales.contains(dictionary)) {
            continue;
        }
        const QString localeName = QLocale(dictionary).name();
        if (localeName.isEmpty()) {
            qCWarning(ORTHEL_CORE_LOG) << "Unable to parse language name" << dictionary;
            continue;
        }
        t.dictionaryForLocale.insert(localeName, dictionary);
        if (!localesWithScript.contains(localeName)) {
            qCWarning(ORTHEL_CORE_LOG) << "Unable to handle language from dictionary" << dictionary << localeName;
        }
    }
}
}

class GuessLanguagePrivate
{
public:
    QStringList trigramCandidates(const QString &text, const QList<QChar::Script> &scripts) const;

    // Shorter texts have too few trigrams to tell languages apart.
    const int minimumLength = 5;
    int maxResults = 1;
    double gapLimit = 0.0;
};

QStringList GuessLanguagePrivate::trigramCandidates(const QString &text, const QList<QChar::Script> &scripts) const
{
    if (text.size() < minimumLength) {
        return {};
    }
    QStringList candidates;
    for (const QChar::Script script : scripts) {
        candidates += rankByTrigrams(text, tables().languagesByScript.values(script), maxResults, gapLimit);
    }
    return candidates;
}

GuessLanguage::GuessLanguage()
    : d(new GuessLanguagePrivate)
{
}

GuessLanguage::~GuessLanguage()
{
    delete d;
}

void GuessLanguage::setLimits(int maxResults, double gapLimit)
{
    d->maxResults = maxResults;
    d->gapLimit = gapLimit;
}

QString GuessLanguage::identify(const QString &text, const QStringList &suggestions) const
{
    if (text.isEmpty()) {
        return {};
    }
    buildTables();
    const GuessTables &t = tables();
    QStringList supported;
    for (const QString &suggestion : suggestions) {
        if (t.dictionaryNames.contains(suggestion) && !supported.contains(suggestion)) {
            supported.append(suggestion);
        }
    }

    if (trigramModels().isEmpty()) {
        const QList<QString> listed = t.languagesByScript.values();
        loadTrigramModels(QSet<QString>(listed.cbegin(), listed.cend()));
    }
    const TrigramModels &models = trigramModels();

    const QList<QChar::Script> scripts = dominantScripts(text);
    QStringList candidates = d->trigramCandidates(text, scripts);
    if (candidates.isEmpty()) {
        // Without a ranking, only the languages that trigrams cannot judge stay in the race.
        for (const QChar::Script script : scripts) {
            const QStringList languages = t.languagesByScript.values(script);
            for (const QString &language : languages) {
                if (!models.contains(language)) {
                    candidates.append(language);
                }
            }
        }
    }
    for (QString &candidate : candidates) {
        candidate = t.dictionaryForLocale.value(candidate, candidate);
    }
    if (candidates.size() == 1) {
        return candidates.constFirst();
    }

    candidates += supported;
    candidates.removeDuplicates();
    const QString best = bestDictionaryMatch(text, candidates, supported);
    if (!best.isEmpty()) {
        return best;
    }
    qCDebug(ORTHEL_CORE_LOG) << "Unable to identify string with dictionaries:" << text;
    if (!supported.isEmpty()) {
        return supported.constFirst();
    }
    qCDebug(ORTHEL_CORE_LOG) << "Unable to find any suggestion for" << text;
    return {};
}
}

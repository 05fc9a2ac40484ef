// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "aspellclient.h"

#include "aspellengine.h"
#include "backendlogging.h"

#include <aspell.h>

#include <algorithm>

namespace Orthel
{
namespace
{
// Aspell's variants that only choose how large the word list is.
bool isSizeVariant(QStringView jargon)
{
    return jargon == QLatin1String("sml") || jargon == QLatin1String("med") || jargon == QLatin1String("lrg");
}

bool isSpellingVariant(QStringView jargon)
{
    if (jargon.isEmpty() || isSizeVariant(jargon)) {
        return false;
    }
    for (const QChar c : jargon) {
        if (c < QLatin1Char('a') || c > QLatin1Char('z')) {
            return false;
        }
    }
    return true;
}

QStringList installedDictionaries()
{
    AspellConfig *config = new_aspell_config();
    AspellDictInfoList *list = get_aspell_dict_info_list(config);
    AspellDictInfoEnumeration *dictionaries = aspell_dict_info_list_elements(list);
    QStringList names;
    while (const AspellDictInfo *info = aspell_dict_info_enumeration_next(dictionaries)) {
        const QString name = QString::fromUtf8(info->name);
        const QString code = QString::fromUtf8(info->code);
        const QString jargon = QString::fromUtf8(info->jargon);
        // A name that carries a size ("fr-40") is neither the plain code nor code-jargon.
        const bool plain = jargon.isEmpty() && name == code;
        const bool variant = isSpellingVariant(jargon) && name == code + QLatin1Char('-') + jargon;
        if ((plain || variant) && !names.contains(name)) {
            names.append(name);
        }
    }
    delete_aspell_dict_info_enumeration(dictionaries);
    delete_aspell_config(config);
    // A bare language ("en", "de-neu") beside dictionaries of that language for a country
    // ("en_US", "de_DE-neu") adds nothing but a name the language guesser could pick for a
    // country's text. Keep it only where no country dictionary of the language exists.
    const QStringList all = names;
    names.removeIf([&all](const QString &name) {
        const QStringView language = QStringView(name).left(name.indexOf(QLatin1Char('-')));
        if (language.contains(QLatin1Char('_'))) {
            return false;
        }
        const QString countryPrefix = language + QLatin1Char('_');
        return std::any_of(all.cbegin(), all.cend(), [&countryPrefix](const QString &other) {
            return other.startsWith(countryPrefix);
        });
    });
    names.sort();
    return names;
}
}

AspellClient::AspellClient(QObject *parent)
    : EngineClient(parent)
    , m_languages(installedDictionaries())
{
    qCDebug(ORTHEL_BACKEND_LOG) << "Aspell dictionaries:" << m_languages;
}

int AspellClient::priority() const
{
    // The fastest engine by far, but its dictionaries take fewer correct words than the
    // .aff/.dic ones (of edited prose it rejects 25 to 60 % more words than Hunspell),
    // so it serves by default only the languages it alone has; a user picks it as the
    // default client for speed.
    return 80;
}

QString AspellClient::dictionaryKey(const QString &language) const
{
    // Aspell resolves its own aliases; each name it offers is a dictionary of its own.
    return m_languages.contains(language) ? language : QString();
}

std::shared_ptr<Engine> AspellClient::loadEngine(const QString &language, QString &error)
{
    return AspellEngine::load(language, error);
}

QStringList AspellClient::languages() const
{
    return m_languages;
}

QString AspellClient::name() const
{
    return QStringLiteral("Aspell");
}
}

#include "moc_aspellclient.cpp"

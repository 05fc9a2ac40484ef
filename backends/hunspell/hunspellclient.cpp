// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hunspellclient.h"

#include "hunspelllogging.h"
#include "hunspellspeller.h"

namespace Orthel
{
HunspellClient::HunspellClient(QObject *parent)
    : Client(parent)
    , m_dictionaries(DictionaryFinder::find(DictionaryFinder::standardDirectories()))
{
    qCDebug(ORTHEL_HUNSPELL_LOG) << "Hunspell dictionaries:" << m_dictionaries.keys();
}

int HunspellClient::priority() const
{
    // Hunspell is the reference engine of the .aff/.dic dictionaries: other engines that
    // read them rank below it, and a backend with dictionaries of its own can outrank it.
    return 100;
}

SpellerPlugin *HunspellClient::createSpeller(const QString &language)
{
    const auto it = m_dictionaries.constFind(language);
    if (it == m_dictionaries.cend()) {
        qCWarning(ORTHEL_HUNSPELL_LOG) << "No Hunspell dictionary for" << language;
        return nullptr;
    }
    return HunspellSpeller::create(language, it->affix, it->dictionary);
}

QStringList HunspellClient::languages() const
{
    return m_dictionaries.keys();
}

QString HunspellClient::name() const
{
    return QStringLiteral("Hunspell");
}
}

#include "moc_hunspellclient.cpp"

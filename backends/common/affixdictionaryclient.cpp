// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "affixdictionaryclient.h"

#include "backendlogging.h"

namespace Orthel
{
AffixDictionaryClient::AffixDictionaryClient(QObject *parent)
    : Client(parent)
    , m_dictionaries(DictionaryFinder::find(DictionaryFinder::standardDirectories()))
{
}

SpellerPlugin *AffixDictionaryClient::createSpeller(const QString &language)
{
    const auto it = m_dictionaries.constFind(language);
    if (it == m_dictionaries.cend()) {
        qCWarning(ORTHEL_BACKEND_LOG) << "No dictionary for" << language << "in" << name();
        return nullptr;
    }
    return createEngineSpeller(language, *it);
}

QStringList AffixDictionaryClient::languages() const
{
    return m_dictionaries.keys();
}
}

#include "moc_affixdictionaryclient.cpp"

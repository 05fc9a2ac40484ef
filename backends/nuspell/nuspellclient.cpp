// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "nuspellclient.h"

#include "nuspellspeller.h"

namespace Orthel
{
NuspellClient::NuspellClient(QObject *parent)
    : AffixDictionaryClient(parent)
{
}

int NuspellClient::priority() const
{
    // Below Hunspell, which reads the same dictionaries and is right more often on their edge
    // cases (see HunspellClient::priority()), although Nuspell checks about twice as fast;
    // above Aspell, whose dictionaries flag more correct words.
    return 100;
}

QString NuspellClient::name() const
{
    return QStringLiteral("Nuspell");
}

SpellerPlugin *NuspellClient::createEngineSpeller(const QString &language, const DictionaryFinder::Files &files)
{
    return NuspellSpeller::create(language, files.affix);
}
}

#include "moc_nuspellclient.cpp"

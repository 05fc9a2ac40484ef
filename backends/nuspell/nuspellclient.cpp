// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "nuspellclient.h"

#include "nuspellengine.h"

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

std::shared_ptr<Engine> NuspellClient::loadFiles(const DictionaryFinder::Files &files, QString &error)
{
    return NuspellEngine::load(files.affix, error);
}
}

#include "moc_nuspellclient.cpp"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hunspellclient.h"

#include "hunspelllogging.h"
#include "hunspellengine.h"

namespace Orthel
{
HunspellClient::HunspellClient(QObject *parent)
    : AffixDictionaryClient(parent)
{
    qCDebug(ORTHEL_HUNSPELL_LOG) << "Hunspell dictionaries:" << languages();
}

int HunspellClient::priority() const
{
    // Below Nuspell, which gives the same answers from the same files faster, and above
    // Aspell, which flags more correct words (see NuspellClient::priority()).
    return 100;
}

QString HunspellClient::name() const
{
    return QStringLiteral("Hunspell");
}

std::shared_ptr<Engine> HunspellClient::loadFiles(const DictionaryFinder::Files &files, QString &error)
{
    return HunspellEngine::load(files.affix, files.dictionary, error);
}
}

#include "moc_hunspellclient.cpp"

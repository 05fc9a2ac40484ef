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
    // First where it has the dictionary. Nuspell reads the same files and checks about twice
    // as fast, but differs from Hunspell's expected answers on Hunspell's own fixtures (26
    // verdicts, 188 suggestion lists), cannot load some dictionaries Hunspell loads (Debian's
    // da_DK) and can take minutes over one long word that Hunspell answers in seconds; a
    // checker is first of all to be right. Aspell flags more correct words (see
    // AspellClient::priority()).
    return 110;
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

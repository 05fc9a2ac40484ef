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
    // Measured on the same texts (bench_engines, en_US, de_DE, fr_FR): Nuspell accepts the
    // same words as Hunspell and ranks the intended word as well, since both read the same
    // dictionaries, but checks about twice as fast. Checking is the hot path (every word as
    // the user types, the background checker, the dictionary vote of the language guesser);
    // its suggestions take 1.2 to 1.5 times as long, paid once per misspelling shown.
    return 110;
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

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_HUNSPELLCLIENT_H
#define ORTHEL_HUNSPELLCLIENT_H

#include "affixdictionaryclient.h"

namespace Orthel
{
/// The Hunspell backend, over the .aff/.dic dictionaries of AffixDictionaryClient.
class HunspellClient : public AffixDictionaryClient
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.nuvo.orthel.Hunspell/1.0" FILE "hunspell.json")
    Q_INTERFACES(Orthel::Client)
public:
    explicit HunspellClient(QObject *parent = nullptr);

    int priority() const override;
    QString name() const override;

protected:
    std::shared_ptr<Engine> loadFiles(const DictionaryFinder::Files &files, QString &error) override;
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_NUSPELLCLIENT_H
#define ORTHEL_NUSPELLCLIENT_H

#include "affixdictionaryclient.h"

namespace Orthel
{
/// The Nuspell backend, over the same .aff/.dic dictionaries as Hunspell (AffixDictionaryClient).
class NuspellClient : public AffixDictionaryClient
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.nuvo.orthel.Nuspell/1.0" FILE "nuspell.json")
    Q_INTERFACES(Orthel::Client)
public:
    explicit NuspellClient(QObject *parent = nullptr);

    int priority() const override;
    QString name() const override;

protected:
    std::shared_ptr<Engine> loadFiles(const DictionaryFinder::Files &files, QString &error) override;
};
}

#endif

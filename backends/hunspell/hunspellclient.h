// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_HUNSPELLCLIENT_H
#define ORTHEL_HUNSPELLCLIENT_H

#include "client.h"
#include "dictionaryfinder.h"

namespace Orthel
{
/**
 * The Hunspell backend: serves every .aff/.dic dictionary that DictionaryFinder finds in
 * the standard directories. The directories are listed once, when the plugin is loaded;
 * a dictionary is read only when a speller for its language is created.
 */
class HunspellClient : public Client
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.nuvo.orthel.Hunspell/1.0" FILE "hunspell.json")
    Q_INTERFACES(Orthel::Client)
public:
    explicit HunspellClient(QObject *parent = nullptr);

    int priority() const override;
    SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

private:
    const QMap<QString, DictionaryFinder::Files> m_dictionaries;
};
}

#endif

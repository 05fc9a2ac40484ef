// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_AFFIXDICTIONARYCLIENT_H
#define ORTHEL_AFFIXDICTIONARYCLIENT_H

#include "client.h"
#include "dictionaryfinder.h"

namespace Orthel
{
/**
 * A backend over the .aff/.dic dictionaries: serves every dictionary that DictionaryFinder
 * finds in the standard directories, so that all engines reading this format offer the
 * same languages from the same files. The directories are listed once, when the plugin
 * is made; a dictionary is read only when a speller for its language is created.
 */
class AffixDictionaryClient : public Client
{
    Q_OBJECT
public:
    /// A speller of @p language, or null (with a warning) when no dictionary of that code was found or it cannot be used.
    SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;

protected:
    explicit AffixDictionaryClient(QObject *parent);

    /// A speller of @p language reading @p files; null when the engine cannot use them.
    virtual SpellerPlugin *createEngineSpeller(const QString &language, const DictionaryFinder::Files &files) = 0;

private:
    const QMap<QString, DictionaryFinder::Files> m_dictionaries;
};
}

#endif

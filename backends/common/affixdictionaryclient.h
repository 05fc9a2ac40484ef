// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_AFFIXDICTIONARYCLIENT_H
#define ORTHEL_AFFIXDICTIONARYCLIENT_H

#include "dictionaryfinder.h"
#include "engineclient.h"

namespace Orthel
{
/**
 * A backend over the .aff/.dic dictionaries: serves every dictionary that DictionaryFinder
 * finds in the standard directories, so that all engines reading this format offer the
 * same languages from the same files. The directories are listed once, when the plugin
 * is made; a dictionary is read only when a speller for its language is created, and
 * codes whose files are the same (links, or one path) share one engine.
 */
class AffixDictionaryClient : public EngineClient
{
    Q_OBJECT
public:
    QStringList languages() const override;

protected:
    explicit AffixDictionaryClient(QObject *parent);

    QString dictionaryKey(const QString &language) const override;
    std::shared_ptr<Engine> loadEngine(const QString &language, QString &error) override;

    /// The engine over @p files; null, with @p error set, when it cannot use them.
    virtual std::shared_ptr<Engine> loadFiles(const DictionaryFinder::Files &files, QString &error) = 0;

private:
    const QMap<QString, DictionaryFinder::Files> m_dictionaries;
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ASPELLCLIENT_H
#define ORTHEL_ASPELLCLIENT_H

#include "engineclient.h"

namespace Orthel
{
/**
 * The Aspell backend: serves Aspell's installed dictionaries under their Aspell names,
 * which are codes of the kind the other backends use ("en_US", "de_DE", "en_GB-ize"), so
 * that one language is served by several backends.
 *
 * Of the many names Aspell installs for each language only those that pick a spelling
 * are offered: a language with an optional country, and a variant for spellings such as
 * "ize", "ise" or German "neu". The names that choose a word-list size ("fr-80", "fr-lrg"),
 * a level of variant spellings ("en-variant_1") or the treatment of accents
 * ("en_US-w_accents") are left out. The list is read once, when the plugin is made.
 */
class AspellClient : public EngineClient
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.nuvo.orthel.Aspell/1.0" FILE "aspell.json")
    Q_INTERFACES(Orthel::Client)
public:
    explicit AspellClient(QObject *parent = nullptr);

    int priority() const override;
    QStringList languages() const override;
    QString name() const override;

protected:
    QString dictionaryKey(const QString &language) const override;
    std::shared_ptr<Engine> loadEngine(const QString &language, QString &error) override;

private:
    const QStringList m_languages;
};
}

#endif

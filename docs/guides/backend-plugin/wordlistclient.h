// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef WORDLISTCLIENT_H
#define WORDLISTCLIENT_H

#include <Orthel/client.h>

// A backend that knows one language, Latin, from a short word list. The loader finds
// the plugin in <plugin dir>/vf6/orthel/, instantiates this class once and asks it for
// spellers.
class WordListClient : public Orthel::Client
{
    Q_OBJECT
    // The IID names this backend; the loader loads one plugin per IID.
    Q_PLUGIN_METADATA(IID "org.example.WordList/1.0" FILE "wordlist.json")
    Q_INTERFACES(Orthel::Client)
public:
    explicit WordListClient(QObject *parent = nullptr);

    int priority() const override;
    Orthel::SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;
};

#endif

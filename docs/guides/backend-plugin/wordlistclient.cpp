// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wordlistclient.h"
#include "wordlistspeller.h"

WordListClient::WordListClient(QObject *parent)
    : Orthel::Client(parent)
{
}

int WordListClient::priority() const
{
    // Below the engines that ship with Orthel, so a real dictionary wins where both exist.
    return 10;
}

Orthel::SpellerPlugin *WordListClient::createSpeller(const QString &language)
{
    return languages().contains(language) ? new WordListSpeller(language) : nullptr;
}

QStringList WordListClient::languages() const
{
    return {QStringLiteral("la")};
}

QString WordListClient::name() const
{
    return QStringLiteral("WordList");
}

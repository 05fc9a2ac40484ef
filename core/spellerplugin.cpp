// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "spellerplugin.h"

namespace Orthel
{
// Stores the language code behind a private pointer and builds the combined and negated checks on
// the virtual isCorrect() and suggest(), so what a backend implements there decides their answers
// as well.
class SpellerPluginPrivate
{
public:
    QString language;
};

SpellerPlugin::SpellerPlugin(const QString &language)
    : d(new SpellerPluginPrivate{language})
{
}

SpellerPlugin::~SpellerPlugin()
{
    delete d;
}

bool SpellerPlugin::checkAndSuggest(const QString &word, QStringList &suggestions) const
{
    if (isCorrect(word)) {
        return true;
    }
    suggestions = suggest(word);
    return false;
}

QString SpellerPlugin::language() const
{
    return d->language;
}

bool SpellerPlugin::isMisspelled(const QString &word) const
{
    return !isCorrect(word);
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef WORDLISTSPELLER_H
#define WORDLISTSPELLER_H

#include <Orthel/spellerplugin.h>

#include <QSet>

// Checks words against a fixed list; words the user adds are kept for the session.
class WordListSpeller : public Orthel::SpellerPlugin
{
public:
    explicit WordListSpeller(const QString &language);

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    QSet<QString> m_words;
};

#endif

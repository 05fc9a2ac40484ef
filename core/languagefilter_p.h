// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_LANGUAGEFILTER_P_H
#define ORTHEL_LANGUAGEFILTER_P_H

#include "abstracttokenizer.h"
#include "guesslanguage.h"
#include "languagefilter.h"
#include "speller.h"

#include <QStringList>

#include <memory>
#include <utility>

namespace Orthel
{
class LanguageFilterPrivate
{
public:
    explicit LanguageFilterPrivate(std::shared_ptr<AbstractTokenizer> source)
        : tokenizer(std::move(source))
    {
        // The language filter's guesses rank up to five languages per script by trigrams.
        guesser.setLimits(5, 0.1);
    }

    static LanguageFilterPrivate *get(LanguageFilter &filter)
    {
        return filter.d;
    }

    // Forgets the sentence returned last and its language: the sentence after it is
    // identified as the first of a text, with no language of a sentence before to go on.
    void forgetSentence()
    {
        currentToken = Token();
        currentLanguage = QString();
        resolved = false;
        installed = false;
    }

    // The installed dictionary that stands for @p guess: the guess itself when installed,
    // else the first of @p available (ascending) that begins with it. The guess stays when
    // nothing is installed or nothing begins with it, and an empty guess stays empty: it is
    // no prefix of a language, and the first dictionary by name is no answer.
    static QString installedDictionary(const QString &guess, const QStringList &available)
    {
        if (guess.isEmpty() || available.isEmpty() || available.contains(guess)) {
            return guess;
        }
        for (const QString &dictionary : available) {
            if (dictionary.startsWith(guess)) {
                return dictionary;
            }
        }
        return guess;
    }

    // Shared with the filter's copies, so that the tokenizer is deleted exactly once.
    std::shared_ptr<AbstractTokenizer> tokenizer;
    Token currentToken;
    // Null until language() is first asked for the current token.
    QString currentLanguage;
    QString previousLanguage;
    // Whether previousLanguage was guessed for the sentence before, not configured.
    bool previousGuessed = false;
    // Whether previousLanguage names an installed dictionary, as found for the sentence before.
    bool previousInstalled = false;
    // Whether currentLanguage is final for currentToken, and names an installed dictionary.
    bool resolved = false;
    bool installed = false;
    GuessLanguage guesser;
    Speller availabilitySpeller;
};
}

#endif

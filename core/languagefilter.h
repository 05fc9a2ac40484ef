// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_LANGUAGEFILTER_H
#define ORTHEL_LANGUAGEFILTER_H

#include "abstracttokenizer.h"

namespace Orthel
{
class LanguageFilterPrivate;

/**
 * A tokenizer that tells the language of each token of another tokenizer.
 *
 * The filter passes the tokens of the tokenizer it wraps (in practice a SentenceTokenizer)
 * through unchanged and answers, for the token last returned, which installed dictionary
 * it is written in (language()) and whether it can be checked at all (isSpellcheckable()).
 * The language is guessed lazily, once per token and only when asked, with GuessLanguage;
 * the previous token's language and the configured default language are its suggestions.
 *
 * \code
 * Orthel::LanguageFilter sentences(new Orthel::SentenceTokenizer(text));
 * while (sentences.hasNext()) {
 *     const Orthel::Token sentence = sentences.next();
 *     if (sentences.isSpellcheckable()) {
 *         speller.setLanguage(sentences.language());
 *         ...
 *     }
 * }
 * \endcode
 *
 * \since 0.1
 * \sa SentenceTokenizer, GuessLanguage
 */
class ORTHELCORE_EXPORT LanguageFilter : public AbstractTokenizer
{
public:
    /**
     * Wraps @p source and takes ownership of it; a null @p source is replaced by an empty
     * SentenceTokenizer. The language suggested for the first token is the configured
     * default language.
     */
    explicit LanguageFilter(AbstractTokenizer *source);

    /**
     * A filter over the same tokenizer object as @p other, at the same token and with the
     * same languages. The copies share the tokenizer: it is deleted with the last of them,
     * and walking one of them moves the others' tokenizer too.
     */
    LanguageFilter(const LanguageFilter &other);
    LanguageFilter &operator=(const LanguageFilter &) = delete;
    ~LanguageFilter() override;

    /// Starts the wrapped tokenizer on @p buffer; the last language found stays the first suggestion.
    void setBuffer(const QString &buffer) override;
    bool hasNext() const override;
    /// The wrapped tokenizer's next token; its language is guessed when first asked for.
    Token next() override;
    QString buffer() const override;
    /// Replaces text through the wrapped tokenizer; the next language() guesses again.
    void replace(int position, int len, const QString &newWord) override;

    /**
     * The dictionary the token last returned is written in. When the guess names no
     * installed dictionary, the first installed dictionary (in ascending order) whose name
     * begins with the guess stands in (an "en" guess becomes "en_GB" when en_GB and en_US
     * are installed); a guess of nothing gives the first installed dictionary. Empty only
     * when no dictionary is installed. Before the first next() the token is empty.
     */
    QString language() const;

    /// Whether language() names an installed dictionary; false when none is installed.
    bool isSpellcheckable() const;

private:
    friend class LanguageFilterPrivate;
    LanguageFilterPrivate *const d;
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_WORDTOKENIZER_H
#define ORTHEL_WORDTOKENIZER_H

#include "abstracttokenizer.h"

namespace Orthel
{
class BoundaryTokenizerPrivate;

/**
 * Walks a buffer word by word and tells whether the word just returned should be
 * spell-checked.
 *
 * The words are those of TextBreaks::wordBreaks(), computed once on the first
 * hasNext() or next() after a new buffer and kept while the buffer is walked and
 * while words in it are replaced. Walking copies no text.
 *
 * \code
 * WordTokenizer words(sentence);
 * while (words.hasNext()) {
 *     const Token word = words.next();
 *     if (words.isSpellcheckable() && !speller.isCorrect(word.toString()))
 *         ...
 * }
 * \endcode
 *
 * The tokenizer notices e-mail addresses and URLs: a word directly followed by "@"
 * or by "://" starts address mode, and every word up to, not including, the first
 * one preceded by white space is then not spell-checkable. The mode is kept across
 * setBuffer(), so a buffer that ends inside an address carries it into the next; one
 * that ends in white space after the address has ended it.
 *
 * \since 0.1
 * \sa SentenceTokenizer, TextBreaks
 */
class ORTHELCORE_EXPORT WordTokenizer : public AbstractTokenizer
{
public:
    /// Walks @p buffer; an empty buffer has no words.
    explicit WordTokenizer(const QString &buffer = QString());
    ~WordTokenizer() override;

    /// Starts over on @p buffer; address mode and setIgnoreUppercase() are kept.
    void setBuffer(const QString &buffer) override;
    bool hasNext() const override;
    /// The next word, or the null token after the last (address mode is then left as it is).
    Token next() override;
    QString buffer() const override;
    void replace(int position, int len, const QString &newWord) override;

    /**
     * Whether the word last returned by next() should be checked. False before the
     * first next(), after the end, and for a word that
     * - does not start with a letter (_3rd_, _-x_),
     * - lies inside an e-mail address or URL,
     * - is all uppercase while setIgnoreUppercase(true) is in effect (_NASA_, _ÉTÉ_,
     *   _MP3_; titlecase letters do not count as uppercase, so _ǅemal_ is checked).
     * Any other word is checkable, one letter long or with digits after its start.
     * Call it after next(); replace() and setBuffer() do not change the word it judges.
     */
    bool isSpellcheckable() const;

    /// Whether words written in capitals only are exempt from checking; off by default.
    void setIgnoreUppercase(bool ignore);

private:
    BoundaryTokenizerPrivate *const d;
    Q_DISABLE_COPY(WordTokenizer)
};
}

#endif

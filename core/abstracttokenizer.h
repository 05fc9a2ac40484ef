// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ABSTRACTTOKENIZER_H
#define ORTHEL_ABSTRACTTOKENIZER_H

#include "orthelcore_export.h"

#include <QString>
#include <QStringView>

namespace Orthel
{
/**
 * A word or sentence returned by a tokenizer: its characters and the index of its
 * first UTF-16 code unit in the tokenizer's buffer.
 *
 * A plain value with two public fields, `text` and `position`. A token returned by a
 * tokenizer also keeps the buffer it was cut from by implicit sharing (a reference
 * count, no copy of the characters), so `text` stays valid as long as the token lives:
 * after the tokenizer moved on to another buffer, replaced words or was destroyed it
 * still shows the text as it was when next() returned it. While a token is kept, a
 * replacement in the tokenizer's buffer copies the buffer once, so consumers keep
 * tokens only as long as they need them.
 *
 * The null token (default-constructed, or returned by next() at the end of a
 * buffer) has `position` -1 and a null, empty `text`.
 *
 * \code
 * for (Orthel::WordTokenizer words(text); words.hasNext();) {
 *     const Orthel::Token word = words.next();
 *     qDebug() << word.position << word.text;
 * }
 * \endcode
 *
 * \since 0.1
 * \sa AbstractTokenizer
 */
class Token
{
public:
    /// The null token.
    Token() = default;

    /**
     * A token over @p text at @p position that does not keep the characters alive:
     * @p text must stay valid as long as the token is read.
     */
    Token(QStringView text, int position)
        : text(text)
        , position(position)
    {
    }

    /**
     * The @p length code units of @p buffer from @p position, keeping @p buffer alive by
     * implicit sharing. A span that reaches past the end of @p buffer is cut at the end;
     * one that starts at or past the end, or at a negative position, has an empty text.
     * `position` is kept as given.
     */
    Token(const QString &buffer, int position, int length)
        : text(spanOf(buffer, position, length))
        , position(position)
        , m_buffer(buffer)
    {
    }

    /// The token's characters; a null view for the null token or a span outside the buffer.
    QStringView text;

    /// Index of the token's first code unit in the buffer; -1 for the null token.
    int position = -1;

    /// text as a string of its own, for consumers that keep or pass on the word.
    QString toString() const
    {
        return text.toString();
    }

    /// The number of code units of text.
    int length() const
    {
        return int(text.size());
    }

    /// Whether this is the null token that marks the end of a buffer.
    bool isNull() const
    {
        return position < 0;
    }

private:
    static QStringView spanOf(const QString &buffer, int position, int length)
    {
        if (position < 0 || position >= buffer.size() || length <= 0) {
            return QStringView();
        }
        return QStringView(buffer.constData() + position, qMin(length, int(buffer.size()) - position));
    }

    // The buffer text points into; empty for tokens made over a bare view. Copies of the
    // token share it, so the view of each copy stays valid as long as that copy lives.
    QString m_buffer;
};

/**
 * The interface of everything that walks a text buffer one token at a time: the
 * word and sentence tokenizers and the language filter that wraps them.
 *
 * Typical use: construct on a buffer (or call setBuffer()), then call next() while
 * hasNext() is true. replace() changes the buffer under the walk and keeps the
 * walk in step, so a checker can correct the word it was just given and go on.
 *
 * Implementations are deleted through this class.
 *
 * \since 0.1
 * \sa WordTokenizer, SentenceTokenizer
 */
class ORTHELCORE_EXPORT AbstractTokenizer
{
public:
    virtual ~AbstractTokenizer();

    /// Starts over on @p buffer; the next next() returns its first token.
    virtual void setBuffer(const QString &buffer) = 0;

    /// Whether next() would return a token; false on an empty buffer.
    virtual bool hasNext() const = 0;

    /// The next token, or the null token when the buffer has no further token (as often as it is called).
    virtual Token next() = 0;

    /// The current text, with all replacements applied.
    virtual QString buffer() const = 0;

    /**
     * Replaces @p len code units at @p position of the buffer by @p newWord. The tokens
     * after @p position move with the change, so the walk continues with the token
     * that followed the replaced one, at its new position. A position outside the
     * buffer changes nothing; a length reaching past the end is cut at the end.
     * Tokens that lay wholly inside the removed text leave the walk; of a token the
     * removal cut into, the part after it is walked, right after @p newWord.
     */
    virtual void replace(int position, int len, const QString &newWord) = 0;

protected:
    AbstractTokenizer() = default;

private:
    Q_DISABLE_COPY(AbstractTokenizer)
};
}

Q_DECLARE_TYPEINFO(Orthel::Token, Q_RELOCATABLE_TYPE);

#endif

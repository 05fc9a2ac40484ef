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
 * A token never reads released text. It keeps the buffer it was cut from by
 * implicit sharing (a reference count, no copy of the characters) together with
 * its start and length, and builds text() from that buffer on demand. A token thus
 * stays readable after the tokenizer moved on to another buffer, replaced words
 * or was destroyed, and then still shows the text as it was when next() returned
 * it. While a token is kept, a replacement in the tokenizer's buffer copies the
 * buffer once, so consumers keep tokens only as long as they need them.
 *
 * The null token (default-constructed, or returned by next() at the end of a
 * buffer) has position() -1 and a null, empty text().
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
     * The @p length code units of @p buffer from @p position. A span that reaches past
     * the end of @p buffer is cut at the end; one that starts at or past the end, or
     * at a negative position, has an empty text(). position() is kept as given.
     */
    Token(const QString &buffer, int position, int length)
        : m_buffer(buffer)
        , m_position(position)
        , m_length(position < 0 || position >= buffer.size() ? 0 : qMin(qMax(length, 0), int(buffer.size()) - position))
    {
    }

    /// The token's characters; a null view when the token is null or its span lies outside the buffer.
    QStringView text() const
    {
        return m_length > 0 ? QStringView(m_buffer.constData() + m_position, m_length) : QStringView();
    }

    /// text() as a string of its own, for consumers that keep or pass on the word.
    QString toString() const
    {
        return text().toString();
    }

    /// Index of the token's first code unit in the buffer; -1 for the null token.
    int position() const
    {
        return m_position;
    }

    /// The number of code units of text().
    int length() const
    {
        return m_length;
    }

    /// Whether this is the null token that marks the end of a buffer.
    bool isNull() const
    {
        return m_position < 0;
    }

private:
    QString m_buffer;
    int m_position = -1;
    int m_length = 0;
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

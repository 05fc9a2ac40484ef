// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SENTENCETOKENIZER_H
#define ORTHEL_SENTENCETOKENIZER_H

#include "abstracttokenizer.h"

namespace Orthel
{
class BoundaryTokenizerPrivate;

/**
 * Walks a buffer sentence by sentence.
 *
 * The sentences are those of TextBreaks::sentenceBreaks(): they cover the buffer
 * without gaps, and the white space after a sentence's final punctuation belongs to
 * that sentence (_One. Two._ gives "One. " at 0 and "Two." at 5). They are computed
 * once on the first hasNext() or next() after a new buffer and kept while the
 * buffer is walked and while text in it is replaced. Walking copies no text.
 *
 * \since 0.1
 * \sa WordTokenizer, TextBreaks
 */
class ORTHELCORE_EXPORT SentenceTokenizer : public AbstractTokenizer
{
public:
    /// Walks @p buffer; an empty buffer has no sentences.
    explicit SentenceTokenizer(const QString &buffer = QString());
    ~SentenceTokenizer() override;

    void setBuffer(const QString &buffer) override;
    bool hasNext() const override;
    Token next() override;
    QString buffer() const override;
    void replace(int position, int len, const QString &newWord) override;

private:
    BoundaryTokenizerPrivate *const d;
    Q_DISABLE_COPY(SentenceTokenizer)
};
}

#endif

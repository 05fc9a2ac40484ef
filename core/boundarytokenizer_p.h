// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BOUNDARYTOKENIZER_P_H
#define ORTHEL_BOUNDARYTOKENIZER_P_H

#include "abstracttokenizer.h"
#include "textbreaks.h"

#include <memory>

namespace Orthel
{
// The walk shared by the word and the sentence tokenizer: the spans of the buffer,
// computed once on first use, and the index of the token last returned.
class BoundaryTokenizerPrivate
{
public:
    enum Mode {
        Words = 0,
        Sentences = 1,
    };

    explicit BoundaryTokenizerPrivate(Mode mode);

    void setBuffer(const QString &text);
    bool hasNext();
    Token next();
    void replace(int position, int len, const QString &newWord);
    // The token last returned by next(), cut from the buffer as it is now.
    Token currentToken() const;

    const std::unique_ptr<TextBreaks> boundaries;
    QString buffer;
    int cursor = -1;
    bool spansValid = false;
    // The span of the token last returned, not a Token: a token shares the buffer,
    // and a share held here would make every replace() copy the whole buffer.
    TextSpan current{-1, 0};
    const Mode mode;
    // Inside an e-mail address or URL; kept across buffers (word tokenizer only).
    bool withinAddress = false;
    bool ignoreUppercase = false;
    TextSpans spans;

private:
    void fillSpans();
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "boundarytokenizer_p.h"

#include <algorithm>

namespace Orthel
{
BoundaryTokenizerPrivate::BoundaryTokenizerPrivate(Mode mode)
    : boundaries(std::make_unique<TextBreaks>())
    , mode(mode)
{
}

void BoundaryTokenizerPrivate::setBuffer(const QString &text)
{
    spansValid = false;
    cursor = -1;
    buffer = text;
}

bool BoundaryTokenizerPrivate::hasNext()
{
    if (!spansValid) {
        fillSpans();
    }
    return cursor < spans.size() - 1;
}

Token BoundaryTokenizerPrivate::next()
{
    if (!hasNext()) {
        current = {-1, 0};
        return Token();
    }
    ++cursor;
    current = spans.at(cursor);
    return currentToken();
}

void BoundaryTokenizerPrivate::replace(int position, int len, const QString &newWord)
{
    if (position < 0 || position > buffer.size()) {
        return;
    }
    // Shift by what QString::replace really removes, or the spans would drift from the text.
    len = qBound(0, len, int(buffer.size()) - position);
    buffer.replace(position, len, newWord);
    if (!spansValid) {
        return;
    }
    const int delta = len - int(newWord.size());
    auto first = std::upper_bound(spans.begin(), spans.end(), position, [](int pos, const TextSpan &span) {
        return pos < span.start;
    });
    for (; first != spans.end(); ++first) {
        first->start -= delta;
    }
}

Token BoundaryTokenizerPrivate::currentToken() const
{
    return Token(buffer, current.start, current.length);
}

void BoundaryTokenizerPrivate::fillSpans()
{
    boundaries->setText(buffer);
    spans = mode == Words ? boundaries->wordBreaks() : boundaries->sentenceBreaks();
    // The boundary object would otherwise share the buffer and make the next replace() copy it.
    boundaries->setText(QString());
    spansValid = true;
}
}

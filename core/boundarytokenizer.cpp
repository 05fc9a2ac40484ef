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
    const int removedEnd = position + len;
    const auto first = std::upper_bound(spans.begin(), spans.end(), position, [](int pos, const TextSpan &span) {
        return pos < span.start;
    });
    // A span that began inside the removed text lost its start with it; shifted by
    // delta it would begin before the replacement, even before the buffer. What is
    // left of it begins right after the new text; a span removed whole leaves the walk.
    qsizetype index = first - spans.begin();
    while (index < spans.size() && spans.at(index).start < removedEnd) {
        TextSpan &span = spans[index];
        const int left = span.start + span.length - removedEnd;
        if (left > 0) {
            span = {position + int(newWord.size()), left};
            ++index;
            continue;
        }
        spans.removeAt(index);
        if (index <= cursor) {
            --cursor;
        }
    }
    for (; index < spans.size(); ++index) {
        spans[index].start -= delta;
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

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEXTBREAKS_H
#define ORTHEL_TEXTBREAKS_H

#include "orthelcore_export.h"

#include <QList>
#include <QString>

namespace Orthel
{
class TextBreaksPrivate;

/**
 * One piece of a text: the index of its first UTF-16 code unit and its length in
 * code units. Every span in a result of TextBreaks has a length of at least 1.
 *
 * \since 0.1
 */
struct TextSpan
{
    /// Index of the span's first UTF-16 code unit in the text.
    int start = 0;
    /// Number of code units of the span.
    int length = 0;

    friend constexpr bool operator==(const TextSpan &a, const TextSpan &b) noexcept
    {
        return a.start == b.start && a.length == b.length;
    }
    friend constexpr bool operator!=(const TextSpan &a, const TextSpan &b) noexcept
    {
        return !(a == b);
    }
};

/// Spans in ascending order of start; they never overlap.
using TextSpans = QList<TextSpan>;

/**
 * Cuts a text into words or sentences by the Unicode text-segmentation rules
 * (those of QTextBoundaryFinder) and tells where each piece starts and how long it is.
 *
 * Words are the pieces the word segmentation marks as items: letters, digits and
 * the characters that join them (_can't_, _3.14_, a run of katakana). Spaces,
 * punctuation and, in Qt 6.4, single ideographs are not items and yield no span.
 * Scripts written without spaces (Thai, a Latin word followed directly by
 * katakana) give one span for every word the segmentation finds, even where a
 * word begins exactly where the previous one ends.
 *
 * Sentences cover the text without gaps; the white space after a sentence's final
 * punctuation belongs to that sentence (_One. Two._ gives {0, 5} and {5, 4}).
 *
 * Nothing is kept between calls. Sentences come from one boundary finder over the text.
 * Words of plain ASCII are found in one pass without it, and only the stretches around
 * other characters go to a boundary finder, with the same result as one finder over the
 * whole text.
 * All positions count UTF-16 code units, so a character outside the Basic
 * Multilingual Plane counts as 2. Odd text (lone surrogates, control characters)
 * is segmented like any other; an empty text gives an empty list.
 *
 * \since 0.1
 * \sa WordTokenizer, SentenceTokenizer
 */
class ORTHELCORE_EXPORT TextBreaks
{
public:
    /// Stores @p text for the member forms of wordBreaks() and sentenceBreaks().
    explicit TextBreaks(const QString &text = QString());
    virtual ~TextBreaks();

    /// The stored text.
    QString text() const;
    /// Replaces the stored text.
    void setText(const QString &text);

    /// The words of @p text; empty for an empty text or one without words.
    static TextSpans wordBreaks(const QString &text);
    /// The sentences of @p text, covering it without gaps; empty for an empty text.
    static TextSpans sentenceBreaks(const QString &text);

    /// wordBreaks(text()).
    virtual TextSpans wordBreaks() const;
    /// sentenceBreaks(text()).
    virtual TextSpans sentenceBreaks() const;

private:
    TextBreaksPrivate *const d;
    Q_DISABLE_COPY(TextBreaks)
};
}

Q_DECLARE_TYPEINFO(Orthel::TextSpan, Q_PRIMITIVE_TYPE);

#endif

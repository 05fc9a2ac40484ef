// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "textbreaks.h"

#include "asciiwordbreaks_p.h"

#include <QTextBoundaryFinder>

namespace Orthel
{
namespace
{
// The stretches between consecutive boundaries of @p type. For words only the
// stretches whose first boundary starts an item count, and each of them ends at the
// very next boundary, which may itself open the following word: in Thai, or where a
// Latin word runs straight into katakana, nothing separates two words. Sentences
// take every stretch, so they cover the text without gaps. Words of plain ASCII text
// are found without a boundary finder.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x85);
}

// @p text with every line break that does not end a paragraph turned into a space. Plain
// text is wrapped by hand: a single line break inside a paragraph is a space for sentence
// purposes, and only a blank line (two breaks with nothing but spaces between) ends it.
// The Unicode sentence rules break at every line feed, which cut a hard-wrapped sentence
// into fragments too short to tell their language. The length stays, and so the positions.
QString joinWrappedLines(const QString &text)
{
    QString joined;
    for (qsizetype i = 0; i < text.size();) {
        if (!isLineBreak(text.at(i))) {
            ++i;
            continue;
        }
        // The run of line breaks and horizontal space from here.
        qsizetype end = i;
        int breaks = 0;
        while (end < text.size() && (isLineBreak(text.at(end)) || text.at(end) == u' ' || text.at(end) == u'\t')) {
            if (isLineBreak(text.at(end)) && !(text.at(end) == u'\n' && end > 0 && text.at(end - 1) == u'\r')) {
                ++breaks;
            }
            ++end;
        }
        if (breaks == 1) {
            if (joined.isNull()) {
                joined = text;
            }
            for (qsizetype k = i; k < end; ++k) {
                if (isLineBreak(text.at(k))) {
                    joined[k] = u' ';
                }
            }
        }
        i = end;
    }
    return joined.isNull() ? text : joined;
}

TextSpans pieces(QTextBoundaryFinder::BoundaryType type, const QString &text)
{
    TextSpans spans;
    if (text.isEmpty()) {
        return spans;
    }
    const bool itemsOnly = type == QTextBoundaryFinder::Word;
    if (itemsOnly) {
        if (std::optional<TextSpans> words = asciiWordBreaks(text)) {
            return *std::move(words);
        }
    }
    const QString segmented = itemsOnly ? text : joinWrappedLines(text);
    QTextBoundaryFinder finder(type, segmented);
    int position = 0;
    while (position < text.size()) {
        const bool opensPiece = !itemsOnly || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        const int next = int(finder.toNextBoundary());
        if (next < 0) {
            break;
        }
        if (opensPiece) {
            spans.append({position, next - position});
        }
        position = next;
    }
    return spans;
}
}

class TextBreaksPrivate
{
public:
    QString text;
};

TextBreaks::TextBreaks(const QString &text)
    : d(new TextBreaksPrivate{text})
{
}

TextBreaks::~TextBreaks()
{
    delete d;
}

QString TextBreaks::text() const
{
    return d->text;
}

void TextBreaks::setText(const QString &text)
{
    d->text = text;
}

TextSpans TextBreaks::wordBreaks(const QString &text)
{
    return pieces(QTextBoundaryFinder::Word, text);
}

TextSpans TextBreaks::sentenceBreaks(const QString &text)
{
    return pieces(QTextBoundaryFinder::Sentence, text);
}

TextSpans TextBreaks::wordBreaks() const
{
    return wordBreaks(d->text);
}

TextSpans TextBreaks::sentenceBreaks() const
{
    return sentenceBreaks(d->text);
}
}

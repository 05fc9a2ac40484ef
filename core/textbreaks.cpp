// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "textbreaks.h"

#include "asciiwordbreaks_p.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace Orthel
{
namespace
{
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

// The stretches between consecutive boundaries of @p type. For words only the
// stretches whose first boundary starts an item count, and each of them ends at the
// very next boundary, which may itself open the following word: in Thai, or where a
// Latin word runs straight into katakana, nothing separates two words. Sentences
// take every stretch, so they cover the text without gaps. The pieces of the
// @p length characters at @p chars are appended to @p spans, moved by @p offset.
void appendFinderPieces(QTextBoundaryFinder::BoundaryType type, const QChar *chars, int length, int offset, TextSpans &spans)
{
    const bool itemsOnly = type == QTextBoundaryFinder::Word;
    QTextBoundaryFinder finder(type, chars, length);
    int position = 0;
    while (position < length) {
        const bool opensPiece = !itemsOnly || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        const int next = int(finder.toNextBoundary());
        if (next < 0) {
            break;
        }
        if (opensPiece) {
            spans.append({offset + position, next - position});
        }
        position = next;
    }
}

bool isAscii(QChar c)
{
    return c.unicode() < 0x80;
}

// Whether every word boundary rule breaks between the characters at @p i - 1 and @p i
// whatever surrounds them, and no rule looks across that boundary: after a line feed, and
// between a space or a tab and an ASCII character that is not a space (no extending
// character follows, and spaces are not held together).
bool isSureWordBoundary(const QString &text, qsizetype i)
{
    if (i <= 0 || i >= text.size()) {
        return false;
    }
    const QChar before = text.at(i - 1);
    if (before == u'\n') {
        return true;
    }
    const QChar after = text.at(i);
    return (before == u' ' || before == u'\t') && isAscii(after) && after != u' ';
}

// Qt segments Thai words with a dictionary, over the whole run of the script and the
// punctuation and spaces around it, so that text holding Thai goes to one finder whole.
bool isSegmentedByDictionary(QChar c)
{
    return c.unicode() >= 0x0e00 && c.unicode() < 0x0e80;
}

qsizetype firstNonAscii(const QString &text, qsizetype from)
{
    while (from < text.size() && isAscii(text.at(from))) {
        ++from;
    }
    return from;
}

// ASCII text that separates two stretches of other characters by at least this much is
// segmented without a boundary finder; closer ones share one.
constexpr qsizetype asciiGapForOwnFinder = 32;

// Words: the stretches of plain ASCII by asciiWordBreaks, the rest by a boundary finder
// that sees only the text from the sure boundary before a non-ASCII character to the
// sure boundary after it. A document that is English but for some quotation marks,
// dashes or accented names then costs little more than plain ASCII, and the words are
// those a finder over the whole text gives.
TextSpans wordPieces(const QString &text)
{
    TextSpans spans;
    const qsizetype n = text.size();
    qsizetype position = 0;
    while (position < n) {
        const qsizetype other = firstNonAscii(text, position);
        if (other == n) {
            appendAsciiWordBreaks(QStringView(text).sliced(position), int(position), spans);
            break;
        }
        qsizetype start = other;
        while (start > position && !isSureWordBoundary(text, start)) {
            --start;
        }
        if (start > position) {
            appendAsciiWordBreaks(QStringView(text).sliced(position, start - position), int(position), spans);
        }
        qsizetype end = other + 1;
        for (;;) {
            while (end < n && !isSureWordBoundary(text, end)) {
                ++end;
            }
            const qsizetype next = firstNonAscii(text, end);
            if (next == n || next - end >= asciiGapForOwnFinder) {
                break;
            }
            end = next + 1;
        }
        if (std::any_of(text.cbegin() + other, text.cbegin() + end, isSegmentedByDictionary)) {
            spans.clear();
            appendFinderPieces(QTextBoundaryFinder::Word, text.constData(), int(n), 0, spans);
            break;
        }
        appendFinderPieces(QTextBoundaryFinder::Word, text.constData() + start, int(end - start), int(start), spans);
        position = end;
    }
    return spans;
}

TextSpans pieces(QTextBoundaryFinder::BoundaryType type, const QString &text)
{
    TextSpans spans;
    if (text.isEmpty()) {
        return spans;
    }
    if (type == QTextBoundaryFinder::Word) {
        return wordPieces(text);
    }
    const QString segmented = joinWrappedLines(text);
    appendFinderPieces(type, segmented.constData(), int(segmented.size()), 0, spans);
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

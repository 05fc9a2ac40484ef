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
    QTextBoundaryFinder finder(type, text);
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

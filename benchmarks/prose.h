// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BENCH_PROSE_H
#define ORTHEL_BENCH_PROSE_H

#include <QString>
#include <QStringList>

// The documents the highlighter benchmarks type into: prose in English and German.
namespace Prose
{
// Paragraphs of two or three sentences, English and German, with a few misspellings; the
// paragraph number keeps neighbouring paragraphs from being identical.
inline QString paragraph(int number)
{
    static const QStringList sentences{
        QStringLiteral("The quick brown fox jumps over the lazy dog."),
        QStringLiteral("This paragraph has a few mistaks that a real dictionary catches."),
        QStringLiteral("Der folgende Satz ist auf Deutsch geschrieben und wird erkannt."),
        QStringLiteral("Spelling is checked as you type, one sentence at a time."),
        QStringLiteral("Ein Fehller in diesem Satz wird mit dem deutschen Wörterbuch gefunden."),
        QStringLiteral("Common errors such as recieve and seperate are underlined."),
    };
    QString text = QStringLiteral("Paragraph %1: ").arg(number);
    const int count = 2 + number % 2;
    for (int i = 0; i < count; ++i) {
        text += sentences.at((number + i) % sentences.size()) + QLatin1Char(' ');
    }
    return text;
}

inline QString document(int paragraphs)
{
    QStringList lines;
    lines.reserve(paragraphs);
    for (int i = 0; i < paragraphs; ++i) {
        lines << paragraph(i);
    }
    return lines.join(QLatin1Char('\n'));
}

// The misspelled words of paragraph(), one of which most paragraphs hold.
inline const QStringList &misspellings()
{
    static const QStringList words{QStringLiteral("mistaks"), QStringLiteral("Fehller"), QStringLiteral("recieve"), QStringLiteral("seperate")};
    return words;
}
}

#endif

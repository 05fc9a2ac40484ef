// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "asciiwordbreaks_p.h"

#include <QVarLengthArray>

#include <algorithm>

namespace Orthel
{
namespace
{
// Word-boundary classes of the ASCII characters.
enum class AsciiClass : quint8 { Other, Letter, Digit, MidNum, MidNumLet, SingleQuote, ExtendNumLet, CR, LF, Newline, Space };

AsciiClass asciiClass(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
        return AsciiClass::Letter;
    }
    if (c >= u'0' && c <= u'9') {
        return AsciiClass::Digit;
    }
    switch (c) {
    case u',':
    case u';':
        return AsciiClass::MidNum;
    case u'.':
        return AsciiClass::MidNumLet;
    case u'\'':
        return AsciiClass::SingleQuote;
    case u'_':
        return AsciiClass::ExtendNumLet;
    case u'\r':
        return AsciiClass::CR;
    case u'\n':
        return AsciiClass::LF;
    case u'\v':
    case u'\f':
        return AsciiClass::Newline;
    case u' ':
        return AsciiClass::Space;
    default:
        return AsciiClass::Other;
    }
}

// The class of every ASCII character, looked up once per character of a text.
struct AsciiClassTable
{
    AsciiClass classes[128];
    AsciiClassTable()
    {
        for (char16_t c = 0; c < 128; ++c) {
            classes[c] = asciiClass(c);
        }
    }
};
}

bool appendAsciiWordBreaks(QStringView text, int offset, TextSpans &spans)
{
    const qsizetype n = text.size();
    static const AsciiClassTable table;
    QVarLengthArray<AsciiClass, 256> classes(n);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80) {
            return false;
        }
        classes[i] = table.classes[c];
    }
    const auto at = [&classes, n](qsizetype i) {
        return i >= 0 && i < n ? classes[i] : AsciiClass::Other;
    };
    const auto isLetter = [](AsciiClass c) {
        return c == AsciiClass::Letter;
    };
    // Qt breaks at a full stop or a colon between letters ("e.g", "example.org" and
    // "a:b" are two words each); only the apostrophe holds letters together.
    const auto isMidLetterLike = [](AsciiClass c) {
        return c == AsciiClass::SingleQuote;
    };
    const auto isMidNumLike = [](AsciiClass c) {
        return c == AsciiClass::MidNum || c == AsciiClass::MidNumLet || c == AsciiClass::SingleQuote;
    };
    const auto isLineBreak = [](AsciiClass c) {
        return c == AsciiClass::CR || c == AsciiClass::LF || c == AsciiClass::Newline;
    };
    // Whether there is a boundary between the characters at i - 1 and i.
    const auto breaksBefore = [&](qsizetype i) {
        const AsciiClass a = classes[i - 1];
        const AsciiClass b = classes[i];
        // Inside a word, by far the most frequent case.
        if ((a == AsciiClass::Letter || a == AsciiClass::Digit) && (b == AsciiClass::Letter || b == AsciiClass::Digit)) {
            return false;
        }
        if (a == AsciiClass::CR && b == AsciiClass::LF) {
            return false;
        }
        if (isLineBreak(a) || isLineBreak(b)) {
            return true;
        }
        if (a == AsciiClass::Space && b == AsciiClass::Space) {
            return false;
        }
        if (isLetter(a) && isMidLetterLike(b) && isLetter(at(i + 1))) {
            return false;
        }
        if (isMidLetterLike(a) && isLetter(b) && isLetter(at(i - 2))) {
            return false;
        }
        if (isMidNumLike(a) && b == AsciiClass::Digit && at(i - 2) == AsciiClass::Digit) {
            return false;
        }
        if (a == AsciiClass::Digit && isMidNumLike(b) && at(i + 1) == AsciiClass::Digit) {
            return false;
        }
        if ((isLetter(a) || a == AsciiClass::Digit || a == AsciiClass::ExtendNumLet) && b == AsciiClass::ExtendNumLet) {
            return false;
        }
        if (a == AsciiClass::ExtendNumLet && (isLetter(b) || b == AsciiClass::Digit)) {
            return false;
        }
        return true;
    };

    const auto isAlphanumeric = [](AsciiClass c) {
        return c == AsciiClass::Letter || c == AsciiClass::Digit;
    };

    // A word is the stretch from a boundary before a letter or a digit to the next
    // boundary; boundaries elsewhere do not matter. Collected where appending is cheap.
    QVarLengthArray<TextSpan, 1024> words;
    qsizetype i = 0;
    while (i < n) {
        if (!isAlphanumeric(classes[i]) || (i > 0 && !breaksBefore(i))) {
            ++i;
            continue;
        }
        const qsizetype start = i++;
        for (;;) {
            if (isAlphanumeric(classes[i - 1])) {
                while (i < n && isAlphanumeric(classes[i])) {
                    ++i;
                }
            }
            if (i >= n || breaksBefore(i)) {
                break;
            }
            ++i;
        }
        words.append({offset + int(start), int(i - start)});
    }
    const qsizetype before = spans.size();
    spans.resize(before + words.size());
    std::copy(words.cbegin(), words.cend(), spans.begin() + before);
    return true;
}
}

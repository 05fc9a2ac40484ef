// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "escapedtext.h"

#include "localname.h"

#include <cstdio>

namespace
{
// The ranges are inclusive: embeddings and overrides end at U+202E, isolates at U+2069.
bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool needsEscape(char32_t c, EscapeStyle style)
{
    // Each of these is at most U+FFFF, which appendEscape() relies on for its cast and its four
    // hex digits. A surrogate here has no partner, since appendEscaped() joins pairs first.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || isBidiControl(c) || (c >= 0xD800 && c <= 0xDFFF)) {
        return true;
    }
    // Escaping the backslash keeps a typed "\n", written "\\n", apart from an escaped line feed.
    return c == '\\' || (style == EscapeStyle::Json && c == '"');
}

// The first byte carries the length and the top bits, each later byte six more: U+20AC becomes E2
// 82 AC.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void appendEscape(QByteArray &out, char32_t c, EscapeStyle style)
{
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\\':
        out += "\\\\";
        return;
    // Reached in JSON style alone, as needsEscape() lets a quote pass in plain style.
    case '"':
        out += "\\\"";
        return;
    default:
        break;
    }
    char escape[12];
    const int byte = escapedByte(char16_t(c));
    // JSON style goes first: there a file name's byte stays the surrogate that holds it.
    if (style == EscapeStyle::Json) {
        std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
    } else if (byte >= 0) {
        std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(byte));
    } else {
        std::snprintf(escape, sizeof escape, "\\u{%04x}", unsigned(c));
    }
    out += escape;
}
}

void appendEscaped(QByteArray &out, QStringView text, EscapeStyle style)
{
    // A lower bound: every UTF-16 unit yields at least one byte.
    out.reserve(out.size() + text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (c < 0x80 && c >= 0x20 && c != '\\' && c != '"' && c != 0x7F) {
            out += char(c);
            continue;
        }
        // A high surrogate without a low one after it stays single and is escaped below.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        }
        if (needsEscape(c, style)) {
            appendEscape(out, c, style);
        } else {
            appendUtf8(out, c);
        }
    }
}

QByteArray escaped(QStringView text)
{
    QByteArray out;
    appendEscaped(out, text, EscapeStyle::Plain);
    return out;
}

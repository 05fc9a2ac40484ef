// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "affixnumbers.h"

#include <QByteArrayList>
#include <QIODevice>

#include <limits>

namespace Orthel
{
namespace
{
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The whitespace-separated words of @p line; the first two are all that is needed.
QByteArrayList firstWords(const QByteArray &line)
{
    QByteArrayList words;
    qsizetype i = 0;
    while (words.size() < 2) {
        while (i < line.size() && isBlank(line.at(i))) {
            ++i;
        }
        if (i == line.size()) {
            break;
        }
        const qsizetype start = i;
        while (i < line.size() && !isBlank(line.at(i))) {
            ++i;
        }
        words.append(line.mid(start, i - start));
    }
    return words;
}

bool isNumericDirective(const QByteArray &word)
{
    static const QByteArrayList directives{"COMPOUNDMIN", "COMPOUNDWORDMAX", "MAXCPDSUGS", "MAXNGRAMSUGS", "MAXDIFF"};
    const QByteArray upper = word.toUpper();
    return directives.contains(upper);
}

// As a stream reads an unsigned short: an optional sign, then digits up to the first
// other byte, whose value fits 16 bits (a minus sign wraps it round, as the stream does).
// Trailing bytes ("3x") are left to the next read.
bool startsWithNumber(const QByteArray &word)
{
    qsizetype i = 0;
    if (i < word.size() && (word.at(i) == '+' || word.at(i) == '-')) {
        ++i;
    }
    if (i == word.size() || word.at(i) < '0' || word.at(i) > '9') {
        return false;
    }
    long value = 0;
    for (; i < word.size() && word.at(i) >= '0' && word.at(i) <= '9'; ++i) {
        value = value * 10 + (word.at(i) - '0');
        if (value > long(std::numeric_limits<unsigned short>::max())) {
            return false;
        }
    }
    return true;
}
}

QString unreadableNumberLine(QIODevice &affix)
{
    int number = 0;
    while (!affix.atEnd()) {
        const QByteArray line = affix.readLine();
        ++number;
        // A byte order mark does not hide the first line's directive from the engine.
        const QByteArrayList words = firstWords(number == 1 && line.startsWith("\xEF\xBB\xBF") ? line.mid(3) : line);
        if (!words.isEmpty() && isNumericDirective(words.constFirst()) && (words.size() < 2 || !startsWithNumber(words.at(1)))) {
            return QStringLiteral("line %1: %2").arg(number).arg(QString::fromUtf8(line).trimmed());
        }
    }
    return {};
}
}

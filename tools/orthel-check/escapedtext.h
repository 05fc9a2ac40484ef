// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_ESCAPEDTEXT_H
#define ORTHELCHECK_ESCAPEDTEXT_H

#include <QByteArray>
#include <QStringView>

// Text from the input and file names can hold anything: a line feed, an escape sequence
// for the terminal, a bidi control that shows the rest of a line reversed. Written as
// it is, such text could fake report lines or hide what is there, so it is written as
// UTF-8 with those characters escaped: control characters (C0, DEL, C1), bidi controls,
// and code units that are not text (lone surrogates).
//
// Plain style writes "\n", "\t", "\r", "\\" (a backslash), "\xHH" for a byte of a file name
// that is not UTF-8 and "\u{HHHH}" for any other of them. JSON style writes a JSON string
// body: the escapes of JSON, where a byte of a file name that is not UTF-8 is a lone
// surrogate "\udcHH", which Python reads back as that byte ("surrogateescape").
enum class EscapeStyle {
    Plain,
    Json,
};

void appendEscaped(QByteArray &out, QStringView text, EscapeStyle style);

// @p text in plain style, for messages.
QByteArray escaped(QStringView text);

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_LOCALNAME_H
#define ORTHELCHECK_LOCALNAME_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// File names and arguments are bytes; most are UTF-8, but not all. These two functions
// turn them into text and back without loss: a byte that is not part of valid UTF-8
// becomes a lone low surrogate U+DC80..U+DCFF (the convention Python calls
// "surrogateescape"), which no valid UTF-8 yields, and turns back into that byte.
QString decodeLocalName(QByteArrayView bytes);
QByteArray encodeLocalName(QStringView name);

// The byte that @p c stands for when it is an escaped byte of decodeLocalName(); -1 otherwise.
int escapedByte(char16_t c);

#endif

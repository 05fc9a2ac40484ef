// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localname.h"

#include <QStringDecoder>

namespace
{
constexpr char16_t EscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at @p at, or 0 when none starts there.
qsizetype validSequence(QByteArrayView bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes.at(at));
    if (lead < 0x80) {
        return 1;
    }
    const qsizetype length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > bytes.size()) {
        return 0;
    }
    for (qsizetype i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(bytes.at(at + i)) & 0xC0) != 0x80) {
            return 0;
        }
    }
    const auto second = static_cast<unsigned char>(bytes.at(at + 1));
    // Overlong forms, encoded surrogates and code points beyond U+10FFFF are not valid.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

// @p bytes, valid UTF-8, as they are: QString::fromUtf8() would drop a byte order mark at
// the start, and every piece between two escaped bytes is such a start.
QString fromValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}
}

QString decodeLocalName(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype validFrom = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = validSequence(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        name += fromValidUtf8(bytes.sliced(validFrom, i - validFrom));
        name += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes.at(i))));
        validFrom = ++i;
    }
    name += fromValidUtf8(bytes.sliced(validFrom));
    return name;
}

QByteArray encodeLocalName(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const int byte = escapedByte(name.at(i).unicode());
        // A low surrogate after a high one is half of a pair, not an escaped byte.
        if (byte < 0 || (i > 0 && name.at(i - 1).isHighSurrogate())) {
            continue;
        }
        bytes += name.mid(plainFrom, i - plainFrom).toUtf8();
        bytes += char(byte);
        plainFrom = i + 1;
    }
    bytes += name.mid(plainFrom).toUtf8();
    return bytes;
}

int escapedByte(char16_t c)
{
    // Only bytes from 0x80 are ever escaped: ASCII is always valid UTF-8.
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF ? int(c - EscapeBase) : -1;
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wordencoder.h"

#include "backendlogging.h"

#include <iconv.h>

namespace Orthel
{
namespace
{
// Covers 0x00 to 0x1f and 0x7f to 0x9f; the no-break space at 0xa0 is let through.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

// .aff files name some character sets differently from iconv.
QByteArray iconvName(const QString &encoding)
{
    QString name = encoding.trimmed().toUpper();
    if (name.isEmpty()) {
        return QByteArrayLiteral("ISO8859-1");
    }
    if (name.startsWith(QLatin1String("MICROSOFT-"))) {
        // Drops the ten characters of the prefix: "microsoft-cp1251" becomes "CP1251".
        name = name.mid(10);
    }
    if (name == QLatin1String("TIS620-2533")) {
        name = QStringLiteral("TIS-620");
    }
    return name.toLatin1();
}
}

WordEncoder::WordEncoder(const QString &encoding, int maxBytes)
    : m_maxBytes(maxBytes)
{
    // UTF-8 needs no tables, so they stay empty; encode() and decode() must test m_utf8 before
    // they index them.
    if (isUtf8Encoding(encoding)) {
        m_utf8 = true;
        m_valid = true;
        return;
    }
    buildTables(iconvName(encoding));
}

bool WordEncoder::isUtf8Encoding(const QString &encoding)
{
    const QByteArray charset = iconvName(encoding);
    return charset == "UTF-8" || charset == "UTF8";
}

// Converts each byte on its own and records the result in both directions. m_valid stays false on
// every early return, so encode() and decode() then refuse before touching the tables.
void WordEncoder::buildTables(const QByteArray &charset)
{
    // Naming the byte order keeps iconv from writing a byte order mark and fixes the order in
    // which the two output bytes are joined below.
    iconv_t cd = iconv_open("UTF-16LE", charset.constData());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        qCWarning(ORTHEL_BACKEND_LOG) << "Unknown dictionary encoding" << QString::fromLatin1(charset);
        return;
    }
    m_toUnicode.assign(256, 0);
    // One entry for every possible UTF-16 code unit, so encode() can index it without a range
    // check.
    m_fromUnicode.assign(0x10000, 0);
    int defined = 0;
    // Byte 0 is left out because 0 marks a missing entry in both tables.
    for (int byte = 1; byte < 256; ++byte) {
        char in = char(byte);
        unsigned char out[8];
        char *inPtr = &in;
        char *outPtr = reinterpret_cast<char *>(out);
        size_t inLeft = 1;
        size_t outLeft = sizeof(out);
        // Puts the converter back in its initial state, so that the byte before has no influence
        // on this one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // A byte the character set does not define keeps its 0 entry; gaps do not make the set
        // unusable.
        if (done == size_t(-1) || inLeft != 0) {
            continue;
        }
        if (sizeof(out) - outLeft != 2) {
            // A byte that is a lead byte or stands for several characters: not an 8-bit set.
            if (sizeof(out) - outLeft > 2) {
                iconv_close(cd);
                m_toUnicode.clear();
                m_fromUnicode.clear();
                qCWarning(ORTHEL_BACKEND_LOG) << "Unsupported dictionary encoding" << QString::fromLatin1(charset);
                return;
            }
            continue;
        }
        // For KOI8-R, byte 0xc1 yields 0x30 0x04, joined to U+0430.
        const char16_t unit = char16_t(out[0] | (out[1] << 8));
        m_toUnicode[byte] = unit;
        // When several bytes stand for one character, the lowest is used for encoding, while
        // decode() understands them all.
        if (m_fromUnicode[unit] == 0) {
            m_fromUnicode[unit] = static_cast<unsigned char>(byte);
        }
        ++defined;
    }
    iconv_close(cd);
    m_valid = defined > 0;
}

bool WordEncoder::isValid() const
{
    return m_valid;
}

bool WordEncoder::isUtf8() const
{
    return m_utf8;
}

bool WordEncoder::encode(QStringView word, std::string &out) const
{
    out.clear();
    const qsizetype size = word.size();
    // Every code unit takes at least one byte, so a word this long can only be longer encoded.
    if (!m_valid || size == 0 || size >= m_maxBytes) {
        return false;
    }
    const char16_t *data = word.utf16();
    if (!m_utf8) {
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = data[i];
            const unsigned char byte = m_fromUnicode[c];
            // The table alone is not enough: 8-bit sets usually map control bytes too, such as
            // 0x09 to U+0009.
            if (byte == 0 || isControl(c)) {
                return false;
            }
            out.push_back(char(byte));
        }
        // No length check is needed here: one byte was written per code unit, and size was already
        // below the limit.
        return true;
    }
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (c < 0x80) {
            if (isControl(c)) {
                return false;
            }
            out.push_back(char(c));
        } else if (c < 0x800) {
            if (isControl(c)) {
                return false;
            }
            // Two bytes, the upper five bits first: U+00E9 becomes 0xc3 0xa9.
            out.push_back(char(0xc0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3f)));
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= size || !QChar::isLowSurrogate(data[i + 1])) {
                return false;
            }
            // The increment consumes the low surrogate too, so the loop goes on after the pair.
            // U+1F600 becomes 0xf0 0x9f 0x98 0x80.
            const char32_t u = QChar::surrogateToUcs4(c, data[++i]);
            out.push_back(char(0xf0 | (u >> 18)));
            out.push_back(char(0x80 | ((u >> 12) & 0x3f)));
            out.push_back(char(0x80 | ((u >> 6) & 0x3f)));
            out.push_back(char(0x80 | (u & 0x3f)));
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        } else {
            // Three bytes of 4, 6 and 6 bits: U+20AC becomes 0xe2 0x82 0xac.
            out.push_back(char(0xe0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(char(0x80 | (c & 0x3f)));
        }
    }
    // The early check counted code units, which can take three bytes each: with a limit of 100, 40
    // such characters pass it but are refused here at 120 bytes.
    return out.size() < size_t(m_maxBytes);
}

QString WordEncoder::decode(const std::string &bytes) const
{
    if (!m_valid) {
        return QString();
    }
    if (m_utf8) {
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    }
    // In an 8-bit set each byte becomes exactly one code unit, so the length is known beforehand
    // and the loop fills every position, or returns a null string instead.
    QString result(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
        const char16_t unit = m_toUnicode[static_cast<unsigned char>(byte)];
        if (unit == 0) {
            return QString();
        }
        *out++ = unit;
    }
    return result;
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_FUZZINPUT_H
#define ORTHEL_FUZZINPUT_H

#include <QByteArray>
#include <QString>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A fuzz target's invariant: a violation is reported like a crash, so the fuzzer keeps
// the input that caused it.
#define FUZZ_CHECK(condition)                                                                                                                                  \
    do {                                                                                                                                                       \
        if (!(condition)) {                                                                                                                                    \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition);                                                             \
            std::abort();                                                                                                                                      \
        }                                                                                                                                                      \
    } while (false)

// Reads the fuzzer's bytes as a sequence of small decisions. Running out of bytes
// yields zeros and empty strings, so every input is a complete program.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const
    {
        return m_offset >= m_size;
    }

    uint8_t byte()
    {
        return atEnd() ? 0 : m_data[m_offset++];
    }

    uint16_t word()
    {
        const uint16_t high = byte();
        return uint16_t(high << 8 | byte());
    }

    // A signed number around the interesting range [-limit, 2 * limit], outside it now and then.
    int number(int limit)
    {
        const uint16_t raw = word();
        if (raw >= 0xfff0) {
            static const int extremes[] = {INT32_MIN, INT32_MIN + 1, -65536, -1, 0, 65536, INT32_MAX - 1, INT32_MAX};
            return extremes[raw & 7];
        }
        return int(raw % (3 * unsigned(limit) + 1)) - limit;
    }

    // Up to @p maxLength arbitrary UTF-16 code units: lone surrogates, NUL, anything.
    QString utf16(int maxLength)
    {
        if (maxLength <= 0) {
            return QString();
        }
        const unsigned choice = maxLength < 256 ? byte() : word();
        return codeUnits(int(choice % (unsigned(maxLength) + 1)));
    }

    // All bytes still unread, two per code unit.
    QString restAsUtf16()
    {
        return codeUnits(int((m_size - m_offset) / 2));
    }

    // All bytes still unread, as they are.
    QByteArray rest()
    {
        const QByteArray bytes(reinterpret_cast<const char *>(m_data + m_offset), qsizetype(m_size - m_offset));
        m_offset = m_size;
        return bytes;
    }

private:
    QString codeUnits(int length)
    {
        QString text(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i) {
            text[i] = QChar(word());
        }
        return text;
    }

    const uint8_t *m_data;
    size_t m_size;
    size_t m_offset = 0;
};

#endif

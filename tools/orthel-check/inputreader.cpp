// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "inputreader.h"

#include <QIODevice>

#include <utility>

namespace
{
// Bytes read at a time, and the size from which a piece is handed out. A piece holds at
// most about PieceSize + BlockSize characters, two bytes each.
constexpr qsizetype BlockSize = 1 << 20;
constexpr qsizetype PieceSize = 1 << 20;

// How many bytes at the end of @p bytes begin a UTF-8 sequence that goes on past the end.
qsizetype incompleteTail(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes.at(size - back));
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}
}

InputReader::InputReader(QIODevice *device)
    : m_device(device)
    // Stateless, so that a character cut by a block boundary is decoded whole from m_carry,
    // and one cut by the end of the input counts as invalid. The initial mark is dropped by
    // hand, so that the character U+FEFF inside the text is kept.
    , m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
{
}

bool InputReader::hadInvalidUtf8() const
{
    return m_decoder.hasError();
}

QString InputReader::readError() const
{
    return m_readError;
}

qint64 InputReader::bytesRead() const
{
    return m_bytesRead;
}

bool InputReader::readBlock()
{
    m_block.resize(BlockSize);
    const qint64 count = m_device->read(m_block.data(), BlockSize);
    if (count < 0) {
        m_readError = m_device->errorString();
    }
    if (count <= 0) {
        m_block.clear();
        if (!m_carry.isEmpty()) {
            m_pending += m_decoder(m_carry);
            m_carry.clear();
        }
        return false;
    }
    m_bytesRead += count;
    m_block.truncate(count);
    if (!m_carry.isEmpty()) {
        m_block.prepend(m_carry);
        m_carry.clear();
    }
    const qsizetype tail = incompleteTail(m_block);
    if (tail > 0) {
        m_carry = m_block.right(tail);
        m_block.chop(tail);
    }
    m_pending += m_decoder(m_block);
    if (m_atStart && !m_pending.isEmpty()) {
        if (m_pending.front() == QChar(0xFEFF)) {
            m_pending.remove(0, 1);
        }
        m_atStart = false;
    }
    return true;
}

qsizetype InputReader::cutPosition() const
{
    const QStringView text(m_pending);
    // Break after the last paragraph break, else after the last line break, else after the
    // last white space; all of them lie between words.
    if (const qsizetype paragraph = text.lastIndexOf(QLatin1String("\n\n")); paragraph > 0) {
        return paragraph + 2;
    }
    if (const qsizetype line = text.lastIndexOf(QLatin1Char('\n')); line > 0) {
        return line + 1;
    }
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        if (text.at(i).isSpace()) {
            return i + 1;
        }
    }
    // One word of a megabyte: cut it, but not between the halves of a surrogate pair.
    qsizetype cut = text.size();
    if (text.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return cut;
}

QString InputReader::nextPiece()
{
    while (!m_atEnd && m_pending.size() < PieceSize) {
        m_atEnd = !readBlock();
    }
    if (m_pending.isEmpty() || !m_readError.isEmpty()) {
        m_pending.clear();
        return QString();
    }
    if (m_atEnd) {
        return std::exchange(m_pending, QString());
    }
    const qsizetype cut = cutPosition();
    QString piece = m_pending.left(cut);
    m_pending.remove(0, cut);
    return piece;
}

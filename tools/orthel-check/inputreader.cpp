// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "inputreader.h"

#include <QIODevice>

#include <utility>

namespace
{
// Bytes read at a time, and the size from which a piece is handed out. A piece holds at
// most about PieceSize + BlockSize characters, two bytes each. Small pieces keep the text
// of a piece in the caches, and a character beyond ASCII sends only its own piece off
// the word breaks' fast path for ASCII.
constexpr qsizetype BlockSize = 1 << 16;
constexpr qsizetype PieceSize = 1 << 16;
// How much of the start tells UTF-16 or UTF-32 without a mark from text with a NUL or two.
constexpr qsizetype SniffSize = 4096;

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

qsizetype unitSize(QStringConverter::Encoding encoding)
{
    switch (encoding) {
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return 2;
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return 4;
    default:
        return 1;
    }
}

// Whether at least three quarters of the units of @p unit bytes in @p start hold one
// byte that is not NUL, the first (little endian) or the last (big endian), and NUL
// in the others: ASCII text in UTF-16 or UTF-32.
bool mostlyInterleaved(QByteArrayView start, qsizetype unit, bool littleEndian)
{
    const qsizetype units = std::min(start.size(), SniffSize) / unit;
    if (units < 2) {
        return false;
    }
    qsizetype matching = 0;
    for (qsizetype i = 0; i < units; ++i) {
        const QByteArrayView bytes = start.sliced(i * unit, unit);
        const qsizetype character = littleEndian ? 0 : unit - 1;
        bool match = bytes.at(character) != 0;
        for (qsizetype j = 0; j < unit && match; ++j) {
            match = j == character || bytes.at(j) == 0;
        }
        matching += match ? 1 : 0;
    }
    return matching * 4 >= units * 3;
}

QStringConverter::Encoding encodingOf(QByteArrayView start)
{
    // The UTF-32 marks first: the little-endian one begins with the UTF-16 one.
    if (start.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))) {
        return QStringConverter::Utf32LE;
    }
    if (start.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) {
        return QStringConverter::Utf32BE;
    }
    if (start.startsWith("\xFF\xFE")) {
        return QStringConverter::Utf16LE;
    }
    if (start.startsWith("\xFE\xFF")) {
        return QStringConverter::Utf16BE;
    }
    for (const QStringConverter::Encoding encoding :
        {QStringConverter::Utf32LE, QStringConverter::Utf32BE, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        const bool littleEndian = encoding == QStringConverter::Utf32LE || encoding == QStringConverter::Utf16LE;
        if (mostlyInterleaved(start, unitSize(encoding), littleEndian)) {
            return encoding;
        }
    }
    return QStringConverter::Utf8;
}

// Replaces the surrogates of @p text that are not half of a pair with U+FFFD; whether there were any.
bool replaceLoneSurrogates(QString &text)
{
    bool replaced = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar(QChar::ReplacementCharacter);
            replaced = true;
        }
    }
    return replaced;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate() || c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char('-');
}
}

InputReader::InputReader(QIODevice *device)
    : m_device(device)
{
}

QStringConverter::Encoding InputReader::encoding() const
{
    return m_encoding;
}

bool InputReader::hadInvalidText() const
{
    return m_decoder.hasError() || m_invalidText;
}

QString InputReader::readError() const
{
    return m_readError;
}

qint64 InputReader::bytesRead() const
{
    return m_bytesRead;
}

bool InputReader::pieceEndsInWord() const
{
    return m_pieceEndsInWord;
}

void InputReader::detectEncoding()
{
    m_detected = true;
    QByteArray start;
    bool last = false;
    while (start.size() < SniffSize && !last) {
        m_block.resize(BlockSize);
        const qint64 count = m_device->read(m_block.data(), BlockSize);
        if (count < 0) {
            m_readError = m_device->errorString();
        }
        last = count <= 0;
        if (count > 0) {
            m_bytesRead += count;
            start.append(m_block.constData(), count);
        }
    }
    m_encoding = encodingOf(start);
    // UTF-8 is decoded without state, so that a character cut by a block boundary is
    // decoded whole from m_carry and one cut by the end of the input counts as invalid;
    // the wider encodings keep a unit cut in two in the decoder. The initial mark is
    // dropped by hand, so that the character U+FEFF inside the text is kept.
    m_decoder = m_encoding == QStringConverter::Utf8 ? QStringDecoder(m_encoding, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
                                                     : QStringDecoder(m_encoding, QStringDecoder::Flag::ConvertInitialBom);
    decode(start, last);
    m_atEnd = last;
}

void InputReader::decode(QByteArray &bytes, bool last)
{
    if (m_encoding == QStringConverter::Utf8) {
        if (!m_carry.isEmpty()) {
            bytes.prepend(m_carry);
            m_carry.clear();
        }
        const qsizetype tail = last ? 0 : incompleteTail(bytes);
        if (tail > 0) {
            m_carry = bytes.right(tail);
            bytes.chop(tail);
        }
    }
    if (m_encoding == QStringConverter::Utf8) {
        m_pending += m_decoder(bytes);
    } else {
        // The UTF-16 decoder passes lone surrogates on; a pair may be cut by a block.
        QString text = m_decoder(bytes);
        text.prepend(m_heldSurrogate);
        m_heldSurrogate.clear();
        if (!last && !text.isEmpty() && text.back().isHighSurrogate()) {
            m_heldSurrogate = text.back();
            text.chop(1);
        }
        if (last && m_bytesRead % unitSize(m_encoding) != 0) {
            // The decoder holds the bytes of a unit that the end of the input cut.
            text += QChar(QChar::ReplacementCharacter);
            m_invalidText = true;
        }
        m_invalidText = replaceLoneSurrogates(text) || m_invalidText;
        m_pending += text;
    }
    if (m_atStart && !m_pending.isEmpty()) {
        if (m_pending.front() == QChar(0xFEFF)) {
            m_pending.remove(0, 1);
        }
        m_atStart = false;
    }
}

bool InputReader::readBlock()
{
    if (!m_detected) {
        detectEncoding();
        return !m_atEnd;
    }
    m_block.resize(BlockSize);
    const qint64 count = m_device->read(m_block.data(), BlockSize);
    if (count < 0) {
        m_readError = m_device->errorString();
    }
    if (count <= 0) {
        m_block.clear();
        decode(m_block, true);
        return false;
    }
    m_bytesRead += count;
    m_block.truncate(count);
    decode(m_block, false);
    return true;
}

qsizetype InputReader::cutPosition()
{
    const QStringView text(m_pending);
    m_pieceEndsInWord = false;
    // Break after the last paragraph break, else after the last line break, else after the
    // last white space, else after the last character that no word holds.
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
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        if (!isWordCharacter(text.at(i))) {
            return i + 1;
        }
    }
    // One word of a megabyte: cut it, but not between the halves of a surrogate pair.
    m_pieceEndsInWord = true;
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
        m_pieceEndsInWord = false;
        return QString();
    }
    if (m_atEnd) {
        m_pieceEndsInWord = false;
        return std::exchange(m_pending, QString());
    }
    const qsizetype cut = cutPosition();
    QString piece = m_pending.left(cut);
    m_pending.remove(0, cut);
    return piece;
}

std::optional<QString> InputReader::nextLine(qsizetype maxLength)
{
    qsizetype searchFrom = m_lineStart;
    qsizetype end = m_pending.indexOf(QLatin1Char('\n'), searchFrom);
    while (end < 0 && !m_atEnd && m_pending.size() - m_lineStart <= maxLength) {
        m_pending.remove(0, m_lineStart);
        m_lineStart = 0;
        searchFrom = m_pending.size();
        m_atEnd = !readBlock();
        end = m_pending.indexOf(QLatin1Char('\n'), searchFrom);
    }
    if (!m_readError.isEmpty() || (end < 0 && m_lineStart >= m_pending.size())) {
        m_pending.clear();
        m_lineStart = 0;
        return std::nullopt;
    }
    const qsizetype lineEnd = end >= 0 ? end : m_pending.size();
    qsizetype length = lineEnd - m_lineStart;
    if (length > maxLength) {
        length = maxLength;
        if (length > 0 && m_pending.at(m_lineStart + length - 1).isHighSurrogate()) {
            --length;
        }
    }
    QString line = m_pending.mid(m_lineStart, length);
    m_lineStart = lineEnd + 1;
    // The rest of a line that goes on past the pending text is read and dropped.
    while (end < 0 && !m_atEnd) {
        m_pending.clear();
        m_lineStart = 0;
        m_atEnd = !readBlock();
        end = m_pending.indexOf(QLatin1Char('\n'));
        m_lineStart = end + 1;
    }
    if (m_lineStart > m_pending.size() || (end < 0 && m_atEnd)) {
        m_pending.clear();
        m_lineStart = 0;
    }
    while (line.endsWith(QLatin1Char('\r'))) {
        line.chop(1);
    }
    return line;
}

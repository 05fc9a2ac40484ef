// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// orthel-check's input decoding: arbitrary bytes as a file, delivered in reads of an
// arbitrary size (as a pipe or a slow device does), so that blocks end anywhere. How
// inputs larger than a piece are cut is left to the tool's tests: at fuzzing speed
// such inputs would leave little time for anything else.

#include "fuzzinput.h"

#include "inputreader.h"

#include <QIODevice>

namespace
{
// A device that hands out at most @p chunk bytes per read, so that the reader's blocks
// end anywhere, also in the middle of a UTF-8 sequence.
class ChunkedDevice : public QIODevice
{
public:
    ChunkedDevice(const QByteArray &data, qint64 chunk)
        : m_data(data)
        , m_chunk(chunk)
    {
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(qMin(maxSize, m_chunk), qint64(m_data.size()) - m_offset);
        memcpy(data, m_data.constData() + m_offset, size_t(count));
        m_offset += count;
        return count;
    }

    qint64 writeData(const char *, qint64) override
    {
        return -1;
    }

private:
    const QByteArray m_data;
    const qint64 m_chunk;
    qint64 m_offset = 0;
};
}

namespace
{
struct Decoded
{
    QString text;
    QStringConverter::Encoding encoding;
    bool invalid;
};

Decoded readAll(const QByteArray &bytes, qint64 chunk)
{
    ChunkedDevice device(bytes, chunk);
    InputReader reader(&device);
    Decoded decoded;
    for (QString piece = reader.nextPiece(); !piece.isNull(); piece = reader.nextPiece()) {
        FUZZ_CHECK(!piece.isEmpty());
        // No piece ends between the halves of a surrogate pair.
        FUZZ_CHECK(!piece.back().isHighSurrogate());
        decoded.text += piece;
    }
    FUZZ_CHECK(reader.bytesRead() == bytes.size());
    FUZZ_CHECK(reader.readError().isEmpty());
    decoded.encoding = reader.encoding();
    decoded.invalid = reader.hadInvalidText();
    return decoded;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    // Every read allocates a block of 64 KiB, which is slow under the sanitizers, so
    // reads are not too small: up to 512 bytes still end inside every kind of sequence.
    const qint64 chunk = 1 + input.word() % 512;
    const QByteArray bytes = input.rest();

    const Decoded decoded = readAll(bytes, chunk);
    if (decoded.encoding == QStringConverter::Utf8) {
        QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString expected = whole(bytes);
        if (expected.startsWith(QChar(0xFEFF))) {
            expected.remove(0, 1);
        }
        // Nothing is lost, nothing added: the pieces are the decoded input, mark dropped.
        FUZZ_CHECK(decoded.text == expected);
        FUZZ_CHECK(decoded.invalid == whole.hasError());
    } else {
        // UTF-16 and UTF-32: the same text whatever the reads, and no lone surrogate left.
        const Decoded inOneRead = readAll(bytes, qMax<qint64>(1, bytes.size()));
        FUZZ_CHECK(decoded.encoding == inOneRead.encoding);
        FUZZ_CHECK(decoded.text == inOneRead.text);
        FUZZ_CHECK(decoded.invalid == inOneRead.invalid);
        FUZZ_CHECK(decoded.text.isValidUtf16());
    }
    return 0;
}

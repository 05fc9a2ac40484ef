// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// orthel-check's input decoding: arbitrary bytes as a file, delivered in reads of an
// arbitrary size (as a pipe or a slow device does), so that blocks end anywhere. How
// inputs of megabytes are cut into pieces is left to the tool's tests: at fuzzing speed
// a megabyte per input would leave little time for anything else.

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    // Every read allocates a block of a megabyte, which is slow under the sanitizers, so
    // reads are not too small: up to 512 bytes still end inside every kind of sequence.
    const qint64 chunk = 1 + input.word() % 512;
    const QByteArray bytes = input.rest();

    QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString expected = whole(bytes);
    if (expected.startsWith(QChar(0xFEFF))) {
        expected.remove(0, 1);
    }

    ChunkedDevice device(bytes, chunk);
    InputReader reader(&device);
    QString joined;
    for (QString piece = reader.nextPiece(); !piece.isNull(); piece = reader.nextPiece()) {
        FUZZ_CHECK(!piece.isEmpty());
        // No piece ends between the halves of a surrogate pair.
        FUZZ_CHECK(!piece.back().isHighSurrogate());
        joined += piece;
    }
    // Nothing is lost, nothing added: the pieces are the decoded input, mark dropped.
    FUZZ_CHECK(joined == expected);
    FUZZ_CHECK(reader.hadInvalidUtf8() == whole.hasError());
    FUZZ_CHECK(reader.bytesRead() == bytes.size());
    FUZZ_CHECK(reader.readError().isEmpty());
    return 0;
}

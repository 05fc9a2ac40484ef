// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_INPUTREADER_H
#define ORTHELCHECK_INPUTREADER_H

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

class QIODevice;

// Reads a UTF-8 input in pieces of bounded size, so that a file of any size is checked
// in little memory. A piece ends at a paragraph break where the text has one, else at a
// line break, else at white space: sentences then stay whole, and no word or character
// is ever cut. Invalid UTF-8 becomes U+FFFD and is remembered; a byte order mark at the
// start is dropped.
class InputReader
{
public:
    // Reads @p device, which must be open and outlive the reader.
    explicit InputReader(QIODevice *device);

    // The next piece, never empty; a null string at the end of the input or after a read error.
    QString nextPiece();

    bool hadInvalidUtf8() const;
    // The device's error message when reading failed; empty otherwise.
    QString readError() const;
    qint64 bytesRead() const;

private:
    // Reads and decodes one block into m_pending; false at the end of the input.
    bool readBlock();
    // Where the piece to hand out from m_pending ends.
    qsizetype cutPosition() const;

    QIODevice *const m_device;
    QStringDecoder m_decoder;
    QByteArray m_block;
    // The bytes of a character that the last block cut in two, carried to the next one.
    QByteArray m_carry;
    QString m_pending;
    QString m_readError;
    qint64 m_bytesRead = 0;
    bool m_atStart = true;
    bool m_atEnd = false;
};

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_INPUTREADER_H
#define ORTHELCHECK_INPUTREADER_H

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

class QIODevice;

// Reads a text input in pieces of bounded size, so that a file of any size is checked
// in little memory. A piece ends at a paragraph break where the text has one, else at a
// line break, else at white space, else after a character that is not part of a word:
// sentences then stay whole, and no character is ever cut; only a word longer than a
// piece is (see pieceEndsInWord()).
//
// The input is UTF-8 unless it starts with the byte order mark of UTF-16 or UTF-32 (little
// or big endian), or unless its start is mostly NUL bytes between ASCII characters, as
// such text is in UTF-16 or UTF-32 without a mark. Invalid text becomes U+FFFD and is
// remembered; a byte order mark at the start is dropped.
class InputReader
{
public:
    // Reads @p device, which must be open and outlive the reader.
    explicit InputReader(QIODevice *device);

    // The next piece, never empty; a null string at the end of the input or after a read error.
    QString nextPiece();
    // Whether the last piece ended inside a word that the next piece goes on with.
    bool pieceEndsInWord() const;

    // The next line without its line feed and carriage returns, at most @p maxLength
    // characters of it (the rest of a longer line is read and dropped); a null string at
    // the end of the input or after a read error.
    std::optional<QString> nextLine(qsizetype maxLength);

    // The encoding of the input, known once the first piece or line has been read.
    QStringConverter::Encoding encoding() const;
    bool hadInvalidText() const;
    // The device's error message when reading failed; empty otherwise.
    QString readError() const;
    qint64 bytesRead() const;

private:
    // Reads and decodes one block into m_pending; false at the end of the input.
    bool readBlock();
    // Reads the start of the input until its encoding can be told, and sets the decoder.
    void detectEncoding();
    // Decodes @p bytes, which end at the end of the input when @p last, into m_pending.
    void decode(QByteArray &bytes, bool last);
    // Where the piece to hand out from m_pending ends.
    qsizetype cutPosition();

    QIODevice *const m_device;
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    QStringDecoder m_decoder;
    QByteArray m_block;
    // The bytes of a character that the last block cut in two, carried to the next one.
    QByteArray m_carry;
    QString m_pending;
    // The high surrogate at the end of the last block, whose pair may follow in the next one.
    QString m_heldSurrogate;
    // Where the next line starts in m_pending.
    qsizetype m_lineStart = 0;
    QString m_readError;
    qint64 m_bytesRead = 0;
    bool m_detected = false;
    // Invalid text the decoder does not flag: a cut last unit, a lone surrogate.
    bool m_invalidText = false;
    bool m_atStart = true;
    bool m_atEnd = false;
    bool m_pieceEndsInWord = false;
};

#endif

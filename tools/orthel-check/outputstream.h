// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_OUTPUTSTREAM_H
#define ORTHELCHECK_OUTPUTSTREAM_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Standard output, written in large blocks (line by line when it is a terminal, so that
// each line shows as it is found), every write checked. The first failure (a full disk,
// a closed descriptor, a broken pipe) is kept and ends all writing: the caller asks
// failed() and reports errorString() instead of success.
class OutputStream
{
public:
    // Writes to the open descriptor @p fd; @p closed says that it was closed when the
    // program started (and now holds /dev/null), so that nothing written can arrive.
    OutputStream(int fd, bool closed);
    // A stream that writes nothing and keeps all it is given, for take().
    OutputStream();
    // Does not flush: flush() at the end of the program, where its result is looked at.
    ~OutputStream() = default;

    void write(QByteArrayView bytes);
    // Writes what is buffered; false when this or an earlier write failed.
    bool flush();

    bool failed() const;
    QString errorString() const;
    // What a stream made without a descriptor holds; it is then empty again.
    QByteArray take();

private:
    // Writes @p bytes to the descriptor, unless a write failed before.
    void writeAll(QByteArrayView bytes);
    void fail(int error);

    const int m_fd;
    const bool m_lineBuffered;
    QByteArray m_buffer;
    int m_error = 0;
    Q_DISABLE_COPY(OutputStream)
};

#endif

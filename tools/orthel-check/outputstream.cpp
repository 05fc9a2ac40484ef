// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "outputstream.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <unistd.h>

namespace
{
constexpr qsizetype BlockSize = 1 << 16;
}

OutputStream::OutputStream(int fd, bool closed)
    : m_fd(fd)
    , m_lineBuffered(isatty(fd))
{
    // Room for the largest fill: less than a block is buffered when less than a block is appended,
    // at most 65535 + 65535 = 131070 bytes, so appending never reallocates.
    m_buffer.reserve(2 * BlockSize);
    if (closed) {
        // Writes to /dev/null would succeed, so the error is set beforehand.
        fail(EBADF);
    }
}

OutputStream::OutputStream()
    : m_fd(-1)
    , m_lineBuffered(false)
{
}

QByteArray OutputStream::take()
{
    return std::exchange(m_buffer, QByteArray());
}

void OutputStream::write(QByteArrayView bytes)
{
    if (m_error != 0) {
        return;
    }
    if (m_fd >= 0 && bytes.size() >= BlockSize) {
        // A block or more goes out as it is, after what is buffered, without a copy.
        flush();
        writeAll(bytes);
        return;
    }
    m_buffer.append(bytes);
    // Without a descriptor the buffer just grows until take().
    if (m_fd >= 0 && (m_buffer.size() >= BlockSize || (m_lineBuffered && m_buffer.endsWith('\n')))) {
        flush();
    }
}

bool OutputStream::flush()
{
    if (m_fd < 0) {
        return true;
    }
    writeAll(m_buffer);
    // Keeps the capacity for the next block.
    m_buffer.resize(0);
    return m_error == 0;
}

void OutputStream::writeAll(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0 && m_error == 0) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        // Interrupted before any byte went out: the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A return of 0 sets no errno, so EIO stands in; m_error must become nonzero for
            // failed() to see it.
            fail(written < 0 ? errno : EIO);
            break;
        }
        // A write may take only part of the bytes; the loop goes on with the rest.
        data += written;
        left -= written;
    }
}

bool OutputStream::failed() const
{
    return m_error != 0;
}

QString OutputStream::errorString() const
{
    return QString::fromLocal8Bit(std::strerror(m_error));
}

void OutputStream::fail(int error)
{
    if (m_error == 0) {
        m_error = error;
    }
}

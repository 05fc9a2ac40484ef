// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wholetexttokenizer.h"

// Offers the whole buffer as one token: setBuffer() makes it available, next() hands it out once,
// and hasNext() then stays false until setBuffer() is called again.
void WholeTextTokenizer::setBuffer(const QString &buffer)
{
    m_buffer = buffer;
    m_taken = false;
}

bool WholeTextTokenizer::hasNext() const
{
    return !m_taken && !m_buffer.isEmpty();
}

Orthel::Token WholeTextTokenizer::next()
{
    if (!hasNext()) {
        return Orthel::Token();
    }
    m_taken = true;
    return Orthel::Token(m_buffer, 0, int(m_buffer.size()));
}

QString WholeTextTokenizer::buffer() const
{
    return m_buffer;
}

void WholeTextTokenizer::replace(int position, int len, const QString &newWord)
{
    // A position equal to the size passes and appends; m_taken is left as it is.
    if (position >= 0 && position <= m_buffer.size()) {
        m_buffer.replace(position, len, newWord);
    }
}

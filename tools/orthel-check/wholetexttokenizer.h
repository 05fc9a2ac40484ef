// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_WHOLETEXTTOKENIZER_H
#define ORTHELCHECK_WHOLETEXTTOKENIZER_H

#include "abstracttokenizer.h"

// A tokenizer whose only token is its whole buffer (none for an empty buffer), so that
// a language filter judges a line of text as one piece.
class WholeTextTokenizer : public Orthel::AbstractTokenizer
{
public:
    void setBuffer(const QString &buffer) override;
    bool hasNext() const override;
    Orthel::Token next() override;
    QString buffer() const override;
    void replace(int position, int len, const QString &newWord) override;

private:
    QString m_buffer;
    bool m_taken = false;
};

#endif

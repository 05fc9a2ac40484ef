// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_TOKENLIST_H
#define ORTHEL_TEST_TOKENLIST_H

#include "abstracttokenizer.h"

#include <QStringList>

// Walks @p tokenizer to its end; every token as "position:text", so that a failed
// comparison shows both where and what.
inline QStringList tokenList(Orthel::AbstractTokenizer &tokenizer)
{
    QStringList tokens;
    while (tokenizer.hasNext()) {
        const Orthel::Token token = tokenizer.next();
        tokens.append(QString::number(token.position) + QLatin1Char(':') + token.text);
    }
    return tokens;
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_KEYRULES_H
#define ORTHEL_KEYRULES_H

#include <QString>

class QKeyEvent;

namespace Orthel
{
/**
 * Whether @p event moves the caret out of the word being typed: the arrows and page keys,
 * Home/End, Return/Enter and the Emacs-style Control shortcuts the edits understand. After
 * such a key a complete pass over the document is worth it.
 */
bool leavesWord(const QKeyEvent *event);

/// Whether @p event ends a word or a paragraph (Space, Return, Enter), after which the automatic switch is evaluated.
bool endsWordOrParagraph(const QKeyEvent *event);

/// Whether @p text holds nothing but white space (true for an empty text); such a paragraph is not checked.
bool isBlank(const QString &text);
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "keyrules.h"

#include <QKeyEvent>

#include <algorithm>

namespace Orthel
{
bool leavesWord(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_A:
    case Qt::Key_B:
    case Qt::Key_E:
    case Qt::Key_N:
    case Qt::Key_P:
        // The comparison is exact: Control+A counts, but A alone or Control+Shift+A does not. The
        // keys above count with any modifier, such as Shift+Left.
        return event->modifiers() == Qt::ControlModifier;
    default:
        return false;
    }
}

bool endsWordOrParagraph(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isBlank(const QString &text)
{
    // An empty text gives true because no character fails the test. Tabs and no-break spaces count
    // as white space too.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isSpace();
    });
}
}

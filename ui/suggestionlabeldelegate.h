// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SUGGESTIONLABELDELEGATE_H
#define ORTHEL_SUGGESTIONLABELDELEGATE_H

#include <QStyledItemDelegate>

namespace Orthel
{
/**
 * Draws a suggestion as the list would, and the row's label (ReadOnlyStringListModel::
 * LabelRole, the language that offered it) right-aligned beside it in a quieter
 * colour, so that the word stays what the row reads and copies.
 */
class SuggestionLabelDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
}

#endif

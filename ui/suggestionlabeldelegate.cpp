// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "suggestionlabeldelegate.h"

#include "readonlystringlistmodel.h"

#include <QPainter>

namespace Orthel
{
namespace
{
// Room between the word and its label, in multiples of the font's average width.
constexpr int LabelGap = 3;
}

void SuggestionLabelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base class paints the whole row first, so the label lies on top of its background and
    // selection.
    QStyledItemDelegate::paint(painter, option, index);
    const QString label = index.data(ReadOnlyStringListModel::LabelRole).toString();
    if (label.isEmpty()) {
        return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // Fading the row's own text colour keeps the label quieter than the word, selected or not.
    colour.setAlphaF(0.6f);
    const int margin = option.fontMetrics.averageCharWidth();
    // The painter is shared with the rest of the view, so the changed pen must not outlast this
    // row.
    painter->save();
    painter->setPen(colour);
    painter->drawText(option.rect.adjusted(margin, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter, label);
    painter->restore();
}

QSize SuggestionLabelDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString label = index.data(ReadOnlyStringListModel::LabelRole).toString();
    if (!label.isEmpty()) {
        // Reserves the gap plus the right margin that paint() leaves: with an average width of 8
        // and a label 50 wide, 4 * 8 + 50 = 82 pixels more.
        size.rwidth() += (LabelGap + 1) * option.fontMetrics.averageCharWidth() + option.fontMetrics.horizontalAdvance(label);
    }
    return size;
}
}

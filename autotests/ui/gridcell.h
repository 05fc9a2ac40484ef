// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_GRIDCELL_H
#define ORTHEL_TEST_GRIDCELL_H

#include <QByteArray>
#include <QGridLayout>
#include <QMetaType>
#include <QWidget>

// Where a form puts an item in a grid layout: row, column, row span, column span;
// all -1 when the item is not in the grid.
struct GridCell {
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;

    bool operator==(const GridCell &other) const
    {
        return row == other.row && column == other.column && rowSpan == other.rowSpan && columnSpan == other.columnSpan;
    }
};
Q_DECLARE_METATYPE(GridCell)

inline GridCell cellOf(QGridLayout *grid, QLayoutItem *item)
{
    GridCell cell;
    const int index = grid->indexOf(item);
    if (index >= 0) {
        grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    }
    return cell;
}

inline GridCell cellOf(QGridLayout *grid, QWidget *widget)
{
    const int index = grid->indexOf(widget);
    return index >= 0 ? cellOf(grid, grid->itemAt(index)) : GridCell();
}

// Found by QTest through argument-dependent lookup.
inline char *toString(const GridCell &cell)
{
    const QByteArray text = QByteArray::number(cell.row) + ", " + QByteArray::number(cell.column) + ", " + QByteArray::number(cell.rowSpan) + ", "
        + QByteArray::number(cell.columnSpan);
    return qstrdup(text.constData());
}

#endif

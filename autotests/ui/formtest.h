// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_FORMTEST_H
#define ORTHEL_TEST_FORMTEST_H

#include <QByteArray>
#include <QGridLayout>
#include <QMetaType>
#include <QWidget>

#include <memory>

// Where a form puts an item in a grid layout: row, column, row span, column span;
// all -1 when the item is not in the grid.
struct GridCell
{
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

// A form built on a fresh widget, as a test fixture: rebuild() in init() gives every
// test function an untouched form.
template<typename Form>
struct BuiltForm
{
    std::unique_ptr<QWidget> widget;
    Form form;

    void rebuild()
    {
        widget = std::make_unique<QWidget>();
        form.setupUi(widget.get());
    }
};

// The object name a widget named @p given keeps after the form was built on it.
template<typename Form>
QString objectNameAfterSetup(const QString &given)
{
    QWidget widget;
    widget.setObjectName(given);
    Form form;
    form.setupUi(&widget);
    return widget.objectName();
}

#endif

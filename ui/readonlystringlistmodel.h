// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_READONLYSTRINGLISTMODEL_H
#define ORTHEL_READONLYSTRINGLISTMODEL_H

#include <QStringListModel>

namespace Orthel
{
/**
 * The model of the spell-check dialog's suggestion list: the user selects a
 * suggestion, and a double click replaces the word instead of opening an editor,
 * so entries can be neither edited nor dragged.
 */
class ReadOnlyStringListModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    /// Selectable and enabled, nothing else, for every index (the invalid one included).
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};
}

#endif

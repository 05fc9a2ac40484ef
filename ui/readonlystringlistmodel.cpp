// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "readonlystringlistmodel.h"

namespace Orthel
{
Qt::ItemFlags ReadOnlyStringListModel::flags(const QModelIndex &index) const
{
    Q_UNUSED(index)
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant ReadOnlyStringListModel::data(const QModelIndex &index, int role) const
{
    if (role == LabelRole) {
        return checkIndex(index, CheckIndexOption::IndexIsValid) ? QVariant(m_labels.value(index.row())) : QVariant();
    }
    return QStringListModel::data(index, role);
}

void ReadOnlyStringListModel::setLabelledStrings(const QStringList &words, const QStringList &labels)
{
    // Set first, so that the views see the labels when the reset reaches them.
    m_labels = labels;
    setStringList(words);
}
}

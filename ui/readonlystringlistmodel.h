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
 *
 * Each row may carry a label under LabelRole, the name of the language whose
 * dictionary offered the suggestion, for the list to show beside the word; the
 * display text stays the word itself.
 */
class ReadOnlyStringListModel : public QStringListModel
{
public:
    enum Roles {
        LabelRole = Qt::UserRole + 1,
    };

    using QStringListModel::QStringListModel;

    /// Selectable and enabled, nothing else, for every index (the invalid one included).
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    /// Shows @p words, labelled by @p labels row by row (none for an empty list).
    void setLabelledStrings(const QStringList &words, const QStringList &labels);

private:
    QStringList m_labels;
};
}

#endif

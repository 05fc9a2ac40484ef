// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_DICTIONARYMODEL_H
#define ORTHEL_DICTIONARYMODEL_H

#include "readingorder_p.h"

#include <QAbstractListModel>
#include <QMap>

namespace Orthel
{
// The installed dictionaries as a flat list model for QML and other model views,
// one row per dictionary, ordered by the collation of the UI language of the display
// names (as the widgets' lists of dictionaries are). Checking a row marks
// the dictionary as preferred through the parent Settings object. The rows are read
// once, when the model is made; Settings::dictionaryModel() makes one per object.
class DictionaryModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        LanguageCodeRole = Qt::UserRole + 1,
        IsPreferredRole,
        IsDefaultRole,
    };

    explicit DictionaryModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Toggles the row's preferred mark whatever @p value says; refused (false) for any
    // role but Qt::CheckStateRole, a foreign or invalid index, and a model whose parent
    // is no Settings object, which has nowhere to keep the change.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Marks the row of @p language as the default one (no row when nobody serves it).
    void setDefaultLanguage(const QString &language);

private:
    void reload();

    // Display name → code; may hold codes that no backend serves.
    QMap<QString, QString> m_preferredDictionaries;
    // Display name and code of every installed dictionary in reading order; one row per entry.
    NamedDictionaries m_rows;
    QString m_defaultLanguage;
};
}

#endif

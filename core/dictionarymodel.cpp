// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionarymodel.h"

#include "settings.h"
#include "speller.h"

namespace Orthel
{
// Serves the installed dictionaries as list rows and turns a check on a row into a stored
// preference. The constructor fills the rows and the preferred map from a default Speller; data()
// answers from these two and the default language. setData() changes the map and hands its codes
// to the parent Settings, so without such a parent the rows can only be read. setDefaultLanguage()
// changes which row counts as default and leaves the rows themselves alone.
DictionaryModel::DictionaryModel(QObject *parent)
    : QAbstractListModel(parent)
{
    reload();
}

void DictionaryModel::reload()
{
    beginResetModel();
    const Speller speller;
    m_preferredDictionaries = speller.preferredDictionaries();
    m_rows = sortedForReading(speller.availableDictionaries());
    endResetModel();
}

int DictionaryModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(m_rows.size());
}

QVariant DictionaryModel::data(const QModelIndex &index, int role) const
{
    // checkIndex() lets an invalid index pass, and warns about one when asked to refuse it.
    if (!index.isValid() || !checkIndex(index)) {
        return QVariant();
    }
    const auto &[name, code] = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return name;
    case Qt::CheckStateRole:
    case IsPreferredRole:
        return m_preferredDictionaries.contains(name);
    case LanguageCodeRole:
        return code;
    case IsDefaultRole:
        // Compared at each read, so a default language without a row simply leaves no row marked.
        return code == m_defaultLanguage;
    default:
        return QVariant();
    }
}

bool DictionaryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(value)
    auto *settings = qobject_cast<Settings *>(parent());
    if (!settings || role != Qt::CheckStateRole || !index.isValid() || !checkIndex(index)) {
        return false;
    }
    const auto &[name, code] = m_rows.at(index.row());
    // remove() returns how many entries it took out: 1 for a preferred name, which is thereby
    // unmarked, or 0, and then the name is added.
    if (!m_preferredDictionaries.remove(name)) {
        m_preferredDictionaries.insert(name, code);
    }
    // Passes on the codes without a row too, so that toggling one dictionary does not drop them.
    settings->setPreferredLanguages(m_preferredDictionaries.values());
    // isPreferred tells the same as checked.
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole, IsPreferredRole});
    return true;
}

QHash<int, QByteArray> DictionaryModel::roleNames() const
{
    return {
        {Qt::DisplayRole, QByteArrayLiteral("display")},
        {Qt::CheckStateRole, QByteArrayLiteral("checked")},
        {LanguageCodeRole, QByteArrayLiteral("languageCode")},
        {IsPreferredRole, QByteArrayLiteral("isPreferred")},
        {IsDefaultRole, QByteArrayLiteral("isDefault")},
    };
}

void DictionaryModel::setDefaultLanguage(const QString &language)
{
    m_defaultLanguage = language;
    // An empty model has no range to report.
    if (rowCount() > 0) {
        // Covers all rows, since the old default row changes as well as the new one.
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {IsDefaultRole});
    }
}
}

#include "moc_dictionarymodel.cpp"

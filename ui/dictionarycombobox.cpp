// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionarycombobox.h"

#include "logging.h"
#include "speller.h"

namespace Orthel
{
class DictionaryComboBoxPrivate
{
public:
    DictionaryComboBox *const q;
};

DictionaryComboBox::DictionaryComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(new DictionaryComboBoxPrivate{this})
{
    reloadCombo();
    connect(this, &QComboBox::activated, this, &DictionaryComboBox::slotDictionaryChanged);
}

DictionaryComboBox::~DictionaryComboBox()
{
    delete d;
}

QString DictionaryComboBox::currentDictionaryName() const
{
    return currentText();
}

QString DictionaryComboBox::currentDictionary() const
{
    return itemData(currentIndex()).toString();
}

bool DictionaryComboBox::assignDictionnaryName(const QString &name)
{
    if (name.isEmpty() || name == currentText()) {
        return false;
    }
    const int index = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        qCDebug(ORTHEL_UI_LOG) << "name not found" << name;
        return false;
    }
    setCurrentIndex(index);
    slotDictionaryChanged(index);
    return true;
}

bool DictionaryComboBox::assignByDictionnary(const QString &dictionary)
{
    if (dictionary.isEmpty()) {
        return false;
    }
    if (dictionary == currentDictionary()) {
        return true;
    }
    const int index = findData(dictionary, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        qCDebug(ORTHEL_UI_LOG) << "dictionary not found" << dictionary;
        return false;
    }
    setCurrentIndex(index);
    slotDictionaryChanged(index);
    return true;
}

void DictionaryComboBox::setCurrentByDictionaryName(const QString &name)
{
    assignDictionnaryName(name);
}

void DictionaryComboBox::setCurrentByDictionary(const QString &dictionary)
{
    assignByDictionnary(dictionary);
}

void DictionaryComboBox::reloadCombo()
{
    clear();
    const Speller speller;
    const QMap<QString, QString> preferred = speller.preferredDictionaries();
    for (auto it = preferred.cbegin(); it != preferred.cend(); ++it) {
        addItem(it.key(), it.value());
    }
    if (count() > 0) {
        insertSeparator(count());
    }
    const QMap<QString, QString> available = speller.availableDictionaries();
    for (auto it = available.cbegin(); it != available.cend(); ++it) {
        if (!preferred.contains(it.key())) {
            addItem(it.key(), it.value());
        }
    }
}

void DictionaryComboBox::slotDictionaryChanged(int index)
{
    Q_EMIT dictionaryChanged(itemData(index).toString());
    Q_EMIT dictionaryNameChanged(itemText(index));
}
}

#include "moc_dictionarycombobox.cpp"

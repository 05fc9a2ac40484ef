// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionarycombobox.h"

#include "logging.h"
#include "readingorder_p.h"
#include "speller.h"

namespace Orthel
{
// Offers dictionaries by display name, each entry carrying its language code as item data, so the
// code is what identifies a choice. Selection by name or by code ends in one lookup-and-report
// path, while a user's pick arrives through the combo box's own signal; both announce the code
// first, then the name.
class DictionaryComboBoxPrivate
{
public:
    // Makes the found entry @p index current and reports it; @p missing is logged
    // with the @p requested name or code when nothing was found.
    bool select(int index, const char *missing, const QString &requested)
    {
        if (index < 0) {
            qCDebug(ORTHEL_UI_LOG) << missing << requested;
            return false;
        }
        // The index is set before reporting, so receivers that ask for the current dictionary
        // already get the new one.
        q->setCurrentIndex(index);
        reportChoice(index);
        return true;
    }

    void reportChoice(int index)
    {
        Q_EMIT q->dictionaryChanged(q->itemData(index).toString());
        Q_EMIT q->dictionaryNameChanged(q->itemText(index));
    }

    DictionaryComboBox *const q;
};

DictionaryComboBox::DictionaryComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(new DictionaryComboBoxPrivate{this})
{
    reloadCombo();
    // activated comes only from user interaction, so a selection made in code is not reported
    // twice. Picking the current entry again is still reported.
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
    // With no entries the index is -1 and the result is an empty string.
    return itemData(currentIndex()).toString();
}

bool DictionaryComboBox::assignDictionnaryName(const QString &name)
{
    if (name.isEmpty() || name == currentText()) {
        return false;
    }
    return d->select(findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive), "name not found", name);
}

// True means the code is current afterwards, even if it already was, in which case nothing is
// emitted. An empty or unknown code leaves the selection alone.
bool DictionaryComboBox::assignByDictionnary(const QString &dictionary)
{
    if (dictionary.isEmpty()) {
        return false;
    }
    if (dictionary == currentDictionary()) {
        return true;
    }
    return d->select(findData(dictionary, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive), "dictionary not found", dictionary);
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
    for (const auto &[name, code] : sortedForReading(preferred)) {
        addItem(name, code);
    }
    if (count() > 0) {
        // With two preferred dictionaries the separator takes index 2 and the next entries start
        // at 3; with none there is no separator.
        insertSeparator(count());
    }
    for (const auto &[name, code] : sortedForReading(speller.availableDictionaries(), preferred)) {
        addItem(name, code);
    }
}

void DictionaryComboBox::slotDictionaryChanged(int index)
{
    d->reportChoice(index);
}
}

#include "moc_dictionarycombobox.cpp"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_DICTIONARYCOMBOBOX_H
#define ORTHEL_DICTIONARYCOMBOBOX_H

#include "orthelui_export.h"

#include <QComboBox>

namespace Orthel
{
class DictionaryComboBoxPrivate;

/**
 * A combo box of the installed dictionaries, listed by their readable names.
 *
 * The user's preferred languages come first (also those without an installed
 * dictionary), then, after a separator, every other installed dictionary; each
 * section is sorted by display name in the collation of the UI language
 * (QLocale()). Each item carries its dictionary code, such as "en_US", as its data
 * under Qt::UserRole.
 *
 * dictionaryChanged() and dictionaryNameChanged() are emitted when the user picks an
 * entry in the popup and when one of the selection operations below changes the
 * current entry; QComboBox::setCurrentIndex() called from outside emits neither.
 *
 * \code
 * auto *combo = new Orthel::DictionaryComboBox(this);
 * combo->setCurrentByDictionary(QStringLiteral("de_DE"));
 * connect(combo, &Orthel::DictionaryComboBox::dictionaryChanged, this, &Editor::setLanguage);
 * \endcode
 *
 * \since 0.1
 * \sa Speller::availableDictionaries(), Speller::preferredDictionaries()
 */
class ORTHELUI_EXPORT DictionaryComboBox : public QComboBox
{
    Q_OBJECT
public:
    /// Fills the list from the loader's dictionaries and the configured preferred languages.
    explicit DictionaryComboBox(QWidget *parent = nullptr);
    ~DictionaryComboBox() override;

    /// The readable name of the current entry; empty when the list is empty.
    QString currentDictionaryName() const;
    /// The code of the current entry; empty when the list is empty.
    QString currentDictionary() const;

    /**
     * Makes the entry named @p name (exact, case-sensitive) current and emits both
     * signals. Returns false, changing nothing, when @p name is empty, already the
     * current entry's name, or no entry's name.
     */
    bool assignDictionnaryName(const QString &name);

    /**
     * Makes the entry with the code @p dictionary (exact, case-sensitive) current and
     * emits both signals. Returns true without emitting when it already is the current
     * entry; false, changing nothing, when @p dictionary is empty or no entry's code.
     */
    bool assignByDictionnary(const QString &dictionary);

    /// As assignDictionnaryName(), without the result.
    void setCurrentByDictionaryName(const QString &name);
    /// As assignByDictionnary(), without the result.
    void setCurrentByDictionary(const QString &dictionary);

    /**
     * Refills the list from the dictionaries and preferred languages of the moment.
     * Not called by itself: a dictionary installed or a preference changed later
     * shows only after this call.
     */
    void reloadCombo();

Q_SIGNALS:
    /// The code of the dictionary just selected.
    void dictionaryChanged(const QString &dictionary);
    /// The readable name of the dictionary just selected.
    void dictionaryNameChanged(const QString &dictionaryName);

private Q_SLOTS:
    void slotDictionaryChanged(int index);

private:
    DictionaryComboBoxPrivate *const d;
    Q_DISABLE_COPY(DictionaryComboBox)
};
}

#endif

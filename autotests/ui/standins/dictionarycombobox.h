// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_DICTIONARYCOMBOBOX_H
#define ORTHEL_TEST_DICTIONARYCOMBOBOX_H

#include <QComboBox>

namespace Orthel
{
// Lets the form tests build the forms, which place a dictionary combo box, without
// the installed dictionaries a real one lists.
class DictionaryComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DictionaryComboBox(QWidget *parent)
        : QComboBox(parent)
    {
    }
};
}

#endif

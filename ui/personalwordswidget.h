// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_PERSONALWORDSWIDGET_H
#define ORTHEL_PERSONALWORDSWIDGET_H

#include "orthelui_export.h"

#include <QWidget>

#include <memory>

namespace Orthel
{
class PersonalWordsWidgetPrivate;

/**
 * Shows and edits the user's personal word lists, one language at a time: the words
 * taught with "Add to Dictionary" (with a filter field, Remove, Import... and
 * Export...) and the excluded words, which are flagged whatever the dictionary says.
 *
 * Every change is stored at once (PersonalWords); there is nothing to save. The lists
 * follow changes made elsewhere, in this process or another, while they are shown.
 * ConfigWidget and ConfigDialog show this widget as their "Personal Words" page;
 * applications may embed it on its own.
 *
 * \since 0.2
 * \sa PersonalWords, ConfigWidget
 */
class ORTHELUI_EXPORT PersonalWordsWidget : public QWidget
{
    Q_OBJECT
public:
    /// Shows the words of the configured default language.
    explicit PersonalWordsWidget(QWidget *parent = nullptr);
    ~PersonalWordsWidget() override;

    /// The code of the language whose words are shown; empty when no dictionary is installed.
    QString language() const;
    /// Shows the words of the dictionary @p language; an unknown code changes nothing.
    void setLanguage(const QString &language);

public Q_SLOTS:
    /**
     * Adds the words of @p filePath (one a line, UTF-8, '#' comments) to the shown
     * language's personal words and says in the page how many were added and which
     * lines were skipped. False when the file could not be read.
     */
    bool importFrom(const QString &filePath);
    /// Writes the shown language's personal words to @p filePath; false, said in the page, when that failed.
    bool exportTo(const QString &filePath);

private:
    std::unique_ptr<PersonalWordsWidgetPrivate> const d;
    Q_DISABLE_COPY(PersonalWordsWidget)
};
}

#endif

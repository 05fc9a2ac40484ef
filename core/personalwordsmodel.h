// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_PERSONALWORDSMODEL_H
#define ORTHEL_PERSONALWORDSMODEL_H

#include "orthelcore_export.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace Orthel
{
class PersonalWordsModelPrivate;

/**
 * The personal, excluded or session words of one language (PersonalWords) as a list
 * model, for views that let the user see and change them: the configuration page of the
 * widgets and QML's Settings.personalWords.
 *
 * The rows are the words of kind() in language(), in ascending order, narrowed to those
 * that contain filter() (ignoring case). The model follows every change of those words,
 * made through it, through a speller, or by another process. The role "word"
 * (WordRole, also Qt::DisplayRole) holds the word.
 *
 * \since 0.2
 */
class ORTHELCORE_EXPORT PersonalWordsModel : public QAbstractListModel
{
    Q_OBJECT
    /// The language whose words are listed; empty: none.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    /// Which of the language's words are listed.
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    /// Only words that contain this text, ignoring case; empty: every word.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    /// The number of rows.
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    /// The languages that have words of any kind, in ascending order.
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)
public:
    /// Which words of a language a model lists.
    enum Kind {
        Personal, ///< the words the user added to the personal dictionary
        Excluded, ///< the words never accepted, although a dictionary knows them
        Session, ///< the words accepted until the process ends
    };
    Q_ENUM(Kind)

    /// The model's own data roles.
    enum Role {
        WordRole = Qt::UserRole + 1, ///< the word, as Qt::DisplayRole
    };

    /// A model of no language's words, a child of @p parent.
    explicit PersonalWordsModel(QObject *parent = nullptr);
    ~PersonalWordsModel() override;

    /// The language whose words are listed.
    QString language() const;
    /// Lists the words of @p language from now on.
    void setLanguage(const QString &language);
    /// Which of the language's words are listed.
    Kind kind() const;
    /// Lists the words of @p kind from now on.
    void setKind(Kind kind);
    /// The text every listed word contains, ignoring case.
    QString filter() const;
    /// Lists only the words that contain @p filter, ignoring case; empty lists every word.
    void setFilter(const QString &filter);
    /// The languages that have words of any kind, in ascending order.
    QStringList languages() const;

    /// The number of words listed; 0 for a valid @p parent.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    /// The word of @p index for Qt::DisplayRole and WordRole; an invalid QVariant otherwise.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// "display" and "word" for QML.
    QHash<int, QByteArray> roleNames() const override;

    /// The word of @p row; empty outside the rows.
    Q_INVOKABLE QString wordAt(int row) const;

    /// Adds @p word to the words of kind() (a personal, excluded or session word). False when it cannot be stored.
    Q_INVOKABLE bool addWord(const QString &word);

    /// Takes @p word off the words of kind(). True when it is not among them any more.
    Q_INVOKABLE bool removeWord(const QString &word);

    /// Excludes @p word in language() (PersonalWords::excludeWord()).
    Q_INVOKABLE bool excludeWord(const QString &word);

    /// Adds the words of @p file to the personal words (PersonalWords::importWords()); the number added, or -1 when it cannot be read.
    Q_INVOKABLE int importFile(const QUrl &file);

    /// Writes the personal words to @p file (PersonalWords::exportWords()).
    Q_INVOKABLE bool exportFile(const QUrl &file) const;

Q_SIGNALS:
    /// language() changed.
    void languageChanged();
    /// kind() changed.
    void kindChanged();
    /// filter() changed.
    void filterChanged();
    /// The number of rows changed.
    void countChanged();
    /// languages() changed.
    void languagesChanged();

private:
    std::unique_ptr<PersonalWordsModelPrivate> const d;
    Q_DISABLE_COPY(PersonalWordsModel)
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "personalwordsmodel.h"

#include "personalwords.h"

namespace Orthel
{
// The state behind the model: words is the source, language, kind and filter choose what is shown,
// and rows is the copy that views read. Copies of rows and languages are kept so that a new result
// can be compared with what was last announced.
class PersonalWordsModelPrivate
{
public:
    QStringList fetch() const;

    PersonalWords words;
    QString language;
    PersonalWordsModel::Kind kind = PersonalWordsModel::Personal;
    QString filter;
    QStringList rows;
    QStringList languages;
};

// Builds the rows afresh from the current settings without touching the stored ones. No language
// gives no rows, so a new model is empty.
QStringList PersonalWordsModelPrivate::fetch() const
{
    if (language.isEmpty()) {
        return {};
    }
    QStringList all = kind == PersonalWordsModel::Personal ? words.words(language)
        : kind == PersonalWordsModel::Excluded             ? words.excludedWords(language)
                                                           : words.sessionWords(language);
    if (!filter.isEmpty()) {
        // Keeps words that contain the filter anywhere, in any case: "an" keeps both "Anna" and
        // "banana". The ascending order is not disturbed.
        all.removeIf([this](const QString &word) {
            return !word.contains(filter, Qt::CaseInsensitive);
        });
    }
    return all;
}

namespace
{
// A plain path such as "/tmp/a.dic" has no scheme and is not a local file to QUrl, so its text is
// used unchanged.
QString localPath(const QUrl &file)
{
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}
}

PersonalWordsModel::PersonalWordsModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<PersonalWordsModelPrivate>())
{
    d->languages = d->words.languages();
    // A reset makes views drop their selection and position, so it is done only when the rows
    // differ. They are replaced between the begin and end calls, as views must not see them change
    // outside a reset. countChanged() follows every reset, even when the number of rows stays the
    // same.
    const auto refresh = [this] {
        const QStringList rows = d->fetch();
        if (rows != d->rows) {
            beginResetModel();
            d->rows = rows;
            endResetModel();
            Q_EMIT countChanged();
        }
    };
    connect(&d->words, &PersonalWords::changed, this, [this, refresh](const QString &language) {
        if (language == d->language) {
            refresh();
        }
        // Compared for a change in any language, since the first word of a language that is not
        // shown can lengthen this list.
        const QStringList languages = d->words.languages();
        if (languages != d->languages) {
            d->languages = languages;
            Q_EMIT languagesChanged();
        }
    });
    // Slots run in the order they were connected. With refresh connected here, handlers connected
    // later to these signals already find the new rows.
    connect(this, &PersonalWordsModel::languageChanged, this, refresh);
    connect(this, &PersonalWordsModel::kindChanged, this, refresh);
    connect(this, &PersonalWordsModel::filterChanged, this, refresh);
}

PersonalWordsModel::~PersonalWordsModel() = default;

QString PersonalWordsModel::language() const
{
    return d->language;
}

// Emitting only on a real change keeps two-way bindings from looping. The rows are fetched while
// the signal is emitted, so they fit the new language when this returns.
void PersonalWordsModel::setLanguage(const QString &language)
{
    if (language != d->language) {
        d->language = language;
        Q_EMIT languageChanged();
    }
}

PersonalWordsModel::Kind PersonalWordsModel::kind() const
{
    return d->kind;
}

void PersonalWordsModel::setKind(Kind kind)
{
    if (kind != d->kind) {
        d->kind = kind;
        Q_EMIT kindChanged();
    }
}

QString PersonalWordsModel::filter() const
{
    return d->filter;
}

void PersonalWordsModel::setFilter(const QString &filter)
{
    if (filter != d->filter) {
        d->filter = filter;
        Q_EMIT filterChanged();
    }
}

QStringList PersonalWordsModel::languages() const
{
    return d->languages;
}

int PersonalWordsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant PersonalWordsModel::data(const QModelIndex &index, int role) const
{
    // checkIndex() also refuses an index of another model or beyond the last row, so at() below is
    // given an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != WordRole)) {
        return QVariant();
    }
    return d->rows.at(index.row());
}

QHash<int, QByteArray> PersonalWordsModel::roleNames() const
{
    return {{WordRole, QByteArrayLiteral("word")}, {Qt::DisplayRole, QByteArrayLiteral("display")}};
}

QString PersonalWordsModel::wordAt(int row) const
{
    // value() gives an empty string for a row out of range, negative ones included.
    return d->rows.value(row);
}

// The kind shown decides which list takes the word. The rows are not touched here; they follow
// when changed() arrives for the language.
bool PersonalWordsModel::addWord(const QString &word)
{
    if (d->language.isEmpty()) {
        return false;
    }
    switch (d->kind) {
    case Personal:
        return d->words.addWord(d->language, word);
    case Excluded:
        return d->words.excludeWord(d->language, word);
    case Session:
        return d->words.addSessionWord(d->language, word);
    }
    return false;
}

bool PersonalWordsModel::removeWord(const QString &word)
{
    if (d->language.isEmpty()) {
        return false;
    }
    switch (d->kind) {
    case Personal:
        return d->words.removeWord(d->language, word);
    case Excluded:
        return d->words.removeExcludedWord(d->language, word);
    case Session:
        return d->words.removeSessionWord(d->language, word);
    }
    return false;
}

bool PersonalWordsModel::excludeWord(const QString &word)
{
    return !d->language.isEmpty() && d->words.excludeWord(d->language, word);
}

// Returns 0 when the file was read but held nothing new, and -1 when no language is set or the
// import failed. Duplicates and invalid lines are not passed on.
int PersonalWordsModel::importFile(const QUrl &file)
{
    if (d->language.isEmpty()) {
        return -1;
    }
    const PersonalWords::ImportResult result = d->words.importWords(d->language, localPath(file));
    return result.ok ? result.added : -1;
}

// Writes the personal words whatever kind and filter are set, so the file can differ from the rows
// shown.
bool PersonalWordsModel::exportFile(const QUrl &file) const
{
    return !d->language.isEmpty() && d->words.exportWords(d->language, localPath(file));
}
}

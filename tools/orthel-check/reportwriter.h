// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_REPORTWRITER_H
#define ORTHELCHECK_REPORTWRITER_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class OutputStream;

// Writes the misspellings to an output stream, one line each: "FILE:LINE:COLUMN: WORD"
// with " -> " and the suggestions appended when they are asked for, or one JSON object
// per line. Names, words and suggestions are escaped (see escapedtext.h), so that no
// text of the input can fake a line of the report.
//
// Suggestions cost tens of milliseconds a word, so they are asked for once per word and
// language and then taken from a cache.
class ReportWriter
{
public:
    struct Misspelling
    {
        qint64 line;
        qint64 column;
        qint64 offset;
        qint64 length;
        QString word;
        QString language;
        // Every language the word was checked against, when there were several.
        QStringList languages;
    };
    // Asked for the suggestions of a word not seen before, in the language of the misspelling.
    using Suggester = std::function<QStringList(const QString &word)>;

    // Writes to @p output; @p suggestions is the most suggestions a line carries, 0 asks for none.
    ReportWriter(OutputStream *output, bool json, int suggestions);

    // Whether write() reads the misspelling's language.
    bool needsLanguage() const;
    // Writes one line for @p misspelling in the file called @p file (as the user named it).
    void write(const QString &file, const Misspelling &misspelling, const Suggester &suggester);
    // Whether writing has failed: nothing more can arrive.
    bool failed() const;

private:
    const QStringList &suggestionsFor(const Misspelling &misspelling, const Suggester &suggester);
    void appendText(QStringView text);
    // Each of @p texts, @p separator between two.
    void appendTexts(const QStringList &texts, const char *separator);
    void appendNumber(qint64 number);

    OutputStream *const m_output;
    const bool m_json;
    const int m_maxSuggestions;
    // The line being written; kept to reuse its memory.
    QByteArray m_line;
    QString m_cachedFile;
    QByteArray m_cachedFileBytes;
    // language -> word -> suggestions
    QHash<QString, QHash<QString, QStringList>> m_suggestions;
};

#endif

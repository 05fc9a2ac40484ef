// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_REPORTWRITER_H
#define ORTHELCHECK_REPORTWRITER_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <functional>

// Writes the misspellings to standard output, one line each: "FILE:LINE:COLUMN: WORD"
// with " -> " and the suggestions appended when they are asked for, or one JSON object
// per line. Output is block-buffered, line-buffered when standard output is a terminal.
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
    };
    // Asked for the suggestions of a word not seen before, in the language of the misspelling.
    using Suggester = std::function<QStringList(const QString &word)>;

    // @p suggestions is the most suggestions a line carries; 0 asks for none.
    ReportWriter(bool json, int suggestions);
    ~ReportWriter();

    // Whether write() reads the misspelling's language.
    bool needsLanguage() const;
    // Writes one line for @p misspelling in the file called @p file (as the user named it).
    void write(const QString &file, const Misspelling &misspelling, const Suggester &suggester);
    void flush();

private:
    const QStringList &suggestionsFor(const Misspelling &misspelling, const Suggester &suggester);
    void appendUtf8(QStringView text);
    void appendJsonString(QStringView text);
    void appendNumber(qint64 number);

    const bool m_json;
    const int m_maxSuggestions;
    QStringEncoder m_encoder;
    // The line being written; kept to reuse its memory.
    QByteArray m_line;
    QString m_cachedFile;
    QByteArray m_cachedFileBytes;
    // language -> word -> suggestions
    QHash<QString, QHash<QString, QStringList>> m_suggestions;
};

#endif

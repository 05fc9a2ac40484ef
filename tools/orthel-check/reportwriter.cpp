// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "reportwriter.h"

#include "escapedtext.h"
#include "outputstream.h"

#include <charconv>

// Turns each misspelling into one line of plain text or JSON and passes it to the output stream.
// write() assembles the line in m_line through the append helpers, which choose quoting and
// escaping by m_json, and sends it in a single call. Two caches last as long as the writer: the
// escaped name of the latest file, and the suggestions by language and word. The stream is
// borrowed, so it must outlive the writer.
ReportWriter::ReportWriter(OutputStream *output, bool json, int suggestions)
    : m_output(output)
    , m_json(json)
    , m_maxSuggestions(suggestions)
{
}

bool ReportWriter::needsLanguage() const
{
    return m_json || m_maxSuggestions > 0;
}

bool ReportWriter::failed() const
{
    return m_output->failed();
}

// The reference points into m_suggestions and holds only until the next insertion there; write()
// is done with it before it returns.
const QStringList &ReportWriter::suggestionsFor(const Misspelling &misspelling, const Suggester &suggester)
{
    QHash<QString, QStringList> &words = m_suggestions[misspelling.language];
    auto found = words.find(misspelling.word);
    if (found == words.end()) {
        QStringList suggestions = suggester(misspelling.word);
        // Cut before it is stored, so that a later hit needs no check: with a limit of 3, a list
        // of 8 is kept as its first 3. An empty list is stored as well, and its word is not asked
        // for again.
        if (suggestions.size() > m_maxSuggestions) {
            suggestions.resize(m_maxSuggestions);
        }
        found = words.insert(misspelling.word, suggestions);
    }
    return found.value();
}

void ReportWriter::write(const QString &file, const Misspelling &misspelling, const Suggester &suggester)
{
    static const QStringList noSuggestions;
    const QStringList &suggestions = m_maxSuggestions > 0 ? suggestionsFor(misspelling, suggester) : noSuggestions;
    // resize(0) keeps the allocated memory, which clear() would give up.
    m_line.resize(0);
    if (m_json) {
        if (file != m_cachedFile) {
            m_cachedFile = file;
            m_cachedFileBytes.clear();
            m_cachedFileBytes += '"';
            appendEscaped(m_cachedFileBytes, file, EscapeStyle::Json);
            m_cachedFileBytes += '"';
        }
        m_line += "{\"file\":" + m_cachedFileBytes + ",\"line\":";
        appendNumber(misspelling.line);
        m_line += ",\"column\":";
        appendNumber(misspelling.column);
        m_line += ",\"offset\":";
        appendNumber(misspelling.offset);
        m_line += ",\"length\":";
        appendNumber(misspelling.length);
        m_line += ",\"word\":";
        appendText(misspelling.word);
        m_line += ",\"language\":";
        appendText(misspelling.language);
        // Left out when empty, so a reader of the JSON must treat this key as optional.
        if (!misspelling.languages.isEmpty()) {
            m_line += ",\"languages\":[";
            appendTexts(misspelling.languages, ",");
            m_line += ']';
        }
        m_line += ",\"suggestions\":[";
        appendTexts(suggestions, ",");
        m_line += "]}\n";
    } else {
        if (file != m_cachedFile) {
            m_cachedFile = file;
            m_cachedFileBytes = escaped(file);
        }
        m_line += m_cachedFileBytes;
        m_line += ':';
        appendNumber(misspelling.line);
        m_line += ':';
        appendNumber(misspelling.column);
        m_line += ": ";
        appendText(misspelling.word);
        if (!suggestions.isEmpty()) {
            m_line += " -> ";
            appendTexts(suggestions, ", ");
        }
        m_line += '\n';
    }
    m_output->write(m_line);
}

void ReportWriter::appendText(QStringView text)
{
    if (m_json) {
        m_line += '"';
        appendEscaped(m_line, text, EscapeStyle::Json);
        m_line += '"';
    } else {
        appendEscaped(m_line, text, EscapeStyle::Plain);
    }
}

void ReportWriter::appendTexts(const QStringList &texts, const char *separator)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            m_line += separator;
        }
        appendText(texts.at(i));
    }
}

void ReportWriter::appendNumber(qint64 number)
{
    // The longest qint64, -9223372036854775808, takes 20 characters. std::to_chars() writes no
    // terminating NUL, so the length comes from result.ptr.
    char digits[24];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, number);
    m_line.append(digits, result.ptr - digits);
}

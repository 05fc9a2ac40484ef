// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "reportwriter.h"

#include <QFile>

#include <charconv>
#include <cstdio>
#include <unistd.h>

ReportWriter::ReportWriter(bool json, int suggestions)
    : m_json(json)
    , m_maxSuggestions(suggestions)
    , m_encoder(QStringEncoder::Utf8)
{
    // A terminal shows each line as it is found; a pipe or file gets large writes.
    std::setvbuf(stdout, nullptr, isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, 1 << 16);
}

ReportWriter::~ReportWriter()
{
    flush();
}

bool ReportWriter::needsLanguage() const
{
    return m_json || m_maxSuggestions > 0;
}

void ReportWriter::flush()
{
    std::fflush(stdout);
}

const QStringList &ReportWriter::suggestionsFor(const Misspelling &misspelling, const Suggester &suggester)
{
    QHash<QString, QStringList> &words = m_suggestions[misspelling.language];
    auto found = words.find(misspelling.word);
    if (found == words.end()) {
        QStringList suggestions = suggester(misspelling.word);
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
    m_line.clear();
    if (m_json) {
        if (file != m_cachedFile) {
            m_cachedFile = file;
            m_line.clear();
            appendJsonString(file);
            m_cachedFileBytes = m_line;
            m_line.clear();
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
        appendJsonString(misspelling.word);
        m_line += ",\"language\":";
        appendJsonString(misspelling.language);
        m_line += ",\"suggestions\":[";
        for (qsizetype i = 0; i < suggestions.size(); ++i) {
            if (i > 0) {
                m_line += ',';
            }
            appendJsonString(suggestions.at(i));
        }
        m_line += "]}\n";
    } else {
        if (file != m_cachedFile) {
            m_cachedFile = file;
            // The name as the user typed it, also when it is not valid UTF-8.
            m_cachedFileBytes = QFile::encodeName(file);
        }
        m_line += m_cachedFileBytes;
        m_line += ':';
        appendNumber(misspelling.line);
        m_line += ':';
        appendNumber(misspelling.column);
        m_line += ": ";
        appendUtf8(misspelling.word);
        if (!suggestions.isEmpty()) {
            m_line += " -> ";
            for (qsizetype i = 0; i < suggestions.size(); ++i) {
                if (i > 0) {
                    m_line += ", ";
                }
                appendUtf8(suggestions.at(i));
            }
        }
        m_line += '\n';
    }
    std::fwrite(m_line.constData(), 1, size_t(m_line.size()), stdout);
}

void ReportWriter::appendUtf8(QStringView text)
{
    const qsizetype used = m_line.size();
    m_line.resize(used + m_encoder.requiredSpace(text.size()));
    char *end = m_encoder.appendToBuffer(m_line.data() + used, text);
    m_line.truncate(end - m_line.constData());
}

void ReportWriter::appendJsonString(QStringView text)
{
    m_line += '"';
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        appendUtf8(text.mid(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        switch (c) {
        case '"':
            m_line += "\\\"";
            break;
        case '\\':
            m_line += "\\\\";
            break;
        case '\n':
            m_line += "\\n";
            break;
        case '\t':
            m_line += "\\t";
            break;
        default: {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            m_line += escape;
        }
        }
    }
    appendUtf8(text.mid(plainFrom));
    m_line += '"';
}

void ReportWriter::appendNumber(qint64 number)
{
    char digits[24];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, number);
    m_line.append(digits, result.ptr - digits);
}

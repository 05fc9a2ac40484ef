// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "filechecker.h"

#include "escapedtext.h"

#include <unistd.h>

namespace
{
// The number of characters in @p text: a surrogate pair is one character.
qint64 codePoints(QStringView text)
{
    qint64 pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    }
    return text.size() - pairs;
}
}

FileChecker::FileChecker(InputReader *reader, ReportWriter *writer, const QString &name, qint64 totalBytes)
    : m_reader(reader)
    , m_writer(writer)
    , m_name(name)
    , m_progress(escaped(name), totalBytes)
    , m_stdoutIsTerminal(isatty(STDOUT_FILENO))
    , m_detecting(speller().testAttribute(Orthel::Speller::AutoDetectLanguage))
{
    if (!m_detecting) {
        m_fixedLanguage = speller().language();
    }
    connect(this, &BackgroundChecker::misspelling, this, &FileChecker::report);
}

qint64 FileChecker::misspellings() const
{
    return m_misspellings;
}

bool FileChecker::outputFailed() const
{
    return m_writer->failed();
}

QString FileChecker::fetchMoreText()
{
    m_feedContinuesWord = !m_feed.isEmpty() && m_reader->pieceEndsInWord();
    m_feed = m_reader->nextPiece();
    m_feedPosition = 0;
    m_progress.update(m_reader->bytesRead());
    return m_feed;
}

void FileChecker::finishedCurrentFeed()
{
    advanceTo(int(m_feed.size()));
    if (m_held && !(m_reader->pieceEndsInWord() && m_held->offset + m_held->length == m_offset)) {
        writeHeld();
    }
}

void FileChecker::advanceTo(int position)
{
    const QStringView passed = QStringView(m_feed).mid(m_feedPosition, position - m_feedPosition);
    m_feedPosition = position;
    m_offset += codePoints(passed);
    if (const qsizetype lineFeeds = passed.count(QLatin1Char('\n')); lineFeeds > 0) {
        m_line += lineFeeds;
        m_column = 1 + codePoints(passed.mid(passed.lastIndexOf(QLatin1Char('\n')) + 1));
    } else {
        m_column += codePoints(passed);
    }
}

void FileChecker::report(const QString &word, int start)
{
    advanceTo(start);
    if (m_held && m_feedContinuesWord && start == 0) {
        m_held->word += word;
        m_held->length += codePoints(word);
        continueChecking();
        return;
    }
    writeHeld();
    const QString language = !m_writer->needsLanguage() ? QString() : m_detecting ? speller().language() : m_fixedLanguage;
    m_held = ReportWriter::Misspelling{m_line, m_column, m_offset, codePoints(word), word, language};
    if (!(m_reader->pieceEndsInWord() && start + word.size() == m_feed.size())) {
        writeHeld();
    }
    if (m_writer->failed()) {
        // Nothing more can arrive: the check ends here.
        Q_EMIT done();
        return;
    }
    continueChecking();
}

void FileChecker::writeHeld()
{
    if (!m_held) {
        return;
    }
    ++m_misspellings;
    if (m_stdoutIsTerminal) {
        m_progress.hide();
    }
    m_writer->write(m_name, *m_held, [this](const QString &word) {
        return suggest(word);
    });
    m_held.reset();
}

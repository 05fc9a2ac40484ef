// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "filechecker.h"

#include "escapedtext.h"

#include "loader.h"
#include "sentencetokenizer.h"
#include "settingsimpl.h"

#include <unistd.h>

namespace
{
// The number of characters in @p text: a surrogate pair is one character.
qint64 codePoints(QStringView text)
{
    // Each pair takes two UTF-16 units but counts once: three units with one pair give 2. A lone
    // surrogate counts as one.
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

// Members are initialized in the order the class declares them, so m_speller must stay declared
// before m_detecting and m_checkUppercase, which read its attributes.
FileChecker::FileChecker(InputReader *reader, ReportWriter *writer, const QString &name, qint64 totalBytes)
    : m_reader(reader)
    , m_writer(writer)
    , m_name(name)
    , m_progress(escaped(name), totalBytes)
    , m_stdoutIsTerminal(isatty(STDOUT_FILENO))
    , m_sentences(new Orthel::SentenceTokenizer(QString()))
    , m_detecting(m_speller.testAttribute(Orthel::Speller::AutoDetectLanguage))
    , m_checkUppercase(m_speller.testAttribute(Orthel::Speller::CheckUppercase))
    , m_checkAllLanguages(Orthel::Loader::openLoader()->settings()->checkAllLanguages())
{
    m_words.setIgnoreUppercase(!m_checkUppercase);
    if (m_checkAllLanguages) {
        m_userLanguages.setLanguages(Orthel::Loader::openLoader()->settings()->userLanguages());
        m_userLanguages.setPrimaryLanguage(m_speller.language());
    }
}

qint64 FileChecker::misspellings() const
{
    return m_misspellings;
}

bool FileChecker::outputFailed() const
{
    return m_writer->failed();
}

void FileChecker::run()
{
    // A null piece means the end of the input or a read error; both end the loop.
    for (m_feed = m_reader->nextPiece(); !m_feed.isNull() && !m_writer->failed(); m_feed = m_reader->nextPiece()) {
        m_feedPosition = 0;
        m_progress.update(m_reader->bytesRead());
        checkFeed();
        // Passes the text after the last misspelling, so that line, column and offset are right
        // for the start of the next piece.
        advanceTo(int(m_feed.size()));
        // A held word stays held only while it still touches the end of the feed: one at offset
        // 100 with length 50 needs m_offset to be 150. If the next piece went on with anything not
        // added to it, the sum falls short and the word is written.
        if (m_held && !(m_reader->pieceEndsInWord() && m_held->offset + m_held->length == m_offset)) {
            writeHeld();
        }
        // Saved now because the next call of nextPiece() overwrites the reader's answer.
        m_feedContinuesWord = m_reader->pieceEndsInWord();
    }
    // Catches a word still held when the loop stops early, for instance when reading fails after a
    // piece that ended in a word.
    writeHeld();
}

void FileChecker::checkFeed()
{
    // Sentences matter only to detection: with one language the words of the whole feed
    // are the words of its sentences, found in one pass.
    if (!m_detecting) {
        checkWords(m_feed, 0);
        return;
    }
    m_sentences.setBuffer(m_feed);
    while (m_sentences.hasNext() && !m_writer->failed()) {
        const Orthel::Token sentence = m_sentences.next();
        // A sentence in a language without a dictionary is skipped.
        if (m_sentences.isSpellcheckable()) {
            // The language must be set before the words of the sentence are checked, and it stays
            // set for the ones that follow.
            m_speller.setLanguage(m_sentences.language());
            if (m_checkAllLanguages) {
                m_userLanguages.setPrimaryLanguage(m_sentences.language());
            }
            // Word positions count from the start of the sentence; its own position turns them
            // into positions in the feed.
            checkWords(sentence.toString(), sentence.position);
        }
    }
}

void FileChecker::checkWords(const QString &text, int start)
{
    m_words.setBuffer(text);
    while (m_words.hasNext()) {
        const Orthel::Token word = m_words.next();
        // The backends only read the word, so it is lent to them without a copy.
        if (m_words.isSpellcheckable() && isMisspelled(QString::fromRawData(word.text.data(), word.length()))) {
            // Here the word is copied, since a held misspelling can outlive the feed.
            report(word.toString(), start + word.position);
        }
    }
}

bool FileChecker::isMisspelled(const QString &word) const
{
    return m_checkAllLanguages ? m_userLanguages.isMisspelled(word) : m_speller.isMisspelled(word);
}

void FileChecker::advanceTo(int position)
{
    // Positions must not go backwards within a feed. They don't, because misspellings are reported
    // in text order and run() resets m_feedPosition for each piece.
    const QStringView passed = QStringView(m_feed).mid(m_feedPosition, position - m_feedPosition);
    m_feedPosition = position;
    // One pass over the text between two misspellings, which is most of the text.
    const char16_t *c = passed.utf16();
    const char16_t *const end = c + passed.size();
    qint64 pairs = 0;
    for (; c != end; ++c) {
        if (*c == u'\n') {
            ++m_line;
            // The increment below makes this 1, the column of the first character after the line
            // feed.
            m_column = 0;
        } else if (QChar::isHighSurrogate(*c) && c + 1 != end && QChar::isLowSurrogate(c[1])) {
            ++c;
            ++pairs;
        }
        ++m_column;
    }
    // Units less pairs gives characters: five units with one pair move the offset by 4.
    m_offset += passed.size() - pairs;
}

void FileChecker::report(const QString &word, int start)
{
    // Must come first: the line, column and offset stored below are those of the word's start.
    advanceTo(start);
    // The word begins where the last feed broke off, so it is the rest of the held one, which
    // keeps its first line, column and offset and only grows.
    if (m_held && m_feedContinuesWord && start == 0) {
        m_held->word += word;
        m_held->length += codePoints(word);
        return;
    }
    // Any other word means that the held one is complete, and writing it first keeps the reports
    // in text order.
    writeHeld();
    const QString language = !m_writer->needsLanguage() ? QString() : m_checkAllLanguages ? m_userLanguages.primaryLanguage() : m_speller.language();
    const QStringList languages = m_checkAllLanguages && m_writer->needsLanguage() ? m_userLanguages.languages() : QStringList();
    m_held = ReportWriter::Misspelling{m_line, m_column, m_offset, codePoints(word), word, language, languages};
    // Only a word cut by the end of the piece is kept back: one of 10 units at 90 in a feed of
    // 100. Sizes here are UTF-16 units, as feed positions are, not characters.
    if (!(m_reader->pieceEndsInWord() && start + word.size() == m_feed.size())) {
        writeHeld();
    }
}

void FileChecker::writeHeld()
{
    if (!m_held) {
        return;
    }
    // Counted here rather than in report(), so that a word spread over several pieces counts once.
    ++m_misspellings;
    if (m_stdoutIsTerminal) {
        m_progress.hide();
    }
    m_writer->write(m_name, *m_held, [this](const QString &word) {
        if (!m_checkAllLanguages) {
            return m_speller.suggest(word);
        }
        // The primary language's first, then the others', each word once.
        QStringList words;
        for (const Orthel::LabelledSuggestion &suggestion : m_userLanguages.suggest(word)) {
            words.append(suggestion.word);
        }
        return words;
    });
    // Emptied after writing, so that a later call doesn't report the same word twice.
    m_held.reset();
}

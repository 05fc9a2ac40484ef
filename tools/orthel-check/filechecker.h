// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_FILECHECKER_H
#define ORTHELCHECK_FILECHECKER_H

#include "inputreader.h"
#include "progressbar.h"
#include "reportwriter.h"

#include "languagefilter.h"
#include "multilanguagespeller.h"
#include "speller.h"
#include "wordtokenizer.h"

#include <optional>

// Checks one input as the background checker of an application does (sentence by
// sentence, each in its detected language when the configuration asks for detection,
// word by word; with the switch to check against all the user's languages, a word is
// misspelled only when none of them accepts it), but in one synchronous pass: the input is read piece by piece and
// every misspelling goes straight to the writer, with its line and column.
//
// Lines and columns count from 1. A column counts characters (Unicode code points: a
// character outside the Basic Multilingual Plane counts 1, as does each U+FFFD that stands
// for invalid UTF-8); a line ends at a line feed. Offsets and lengths count characters
// from the start of the input in the same way. A word longer than a piece of input is
// reported once, whole, at its start.
class FileChecker
{
public:
    // Checks what @p reader reads, reporting to @p writer under the name @p name.
    FileChecker(InputReader *reader, ReportWriter *writer, const QString &name, qint64 totalBytes);

    // Checks the whole input, or until writing fails.
    void run();
    qint64 misspellings() const;
    // Whether writing the report failed, which ended the check early.
    bool outputFailed() const;

private:
    void checkFeed();
    // Checks the words of @p text, which starts at @p start in the feed.
    void checkWords(const QString &text, int start);
    bool isMisspelled(const QString &word) const;
    void report(const QString &word, int start);
    // Writes the held misspelling, if any.
    void writeHeld();
    // Moves the line and column bookkeeping to @p position of the current feed.
    void advanceTo(int position);

    InputReader *const m_reader;
    ReportWriter *const m_writer;
    const QString m_name;
    ProgressBar m_progress;
    const bool m_stdoutIsTerminal;
    Orthel::Speller m_speller;
    Orthel::LanguageFilter m_sentences;
    Orthel::WordTokenizer m_words;
    const bool m_detecting;
    const bool m_checkUppercase;
    // Asked instead of m_speller when the configuration checks against all the user's languages.
    const bool m_checkAllLanguages;
    Orthel::MultiLanguageSpeller m_userLanguages;
    // The text being checked.
    QString m_feed;
    int m_feedPosition = 0;
    // The feed went on with a word that the previous one ended in.
    bool m_feedContinuesWord = false;
    // A misspelling that reaches the end of the feed, where the word goes on into the next one.
    std::optional<ReportWriter::Misspelling> m_held;
    qint64 m_line = 1;
    qint64 m_column = 1;
    qint64 m_offset = 0;
    qint64 m_misspellings = 0;
};

#endif

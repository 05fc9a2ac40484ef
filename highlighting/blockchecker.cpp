// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "blockchecker.h"

#include "dictionaryvoteloads_p.h"
#include "languagecache.h"
#include "languagefilter.h"
#include "languagefilter_p.h"
#include "multilanguagespeller.h"
#include "sentencetokenizer.h"
#include "speller.h"
#include "wordtokenizer.h"

#include <algorithm>

namespace Orthel
{
namespace
{
// Whether @p text holds more than white space from @p from to @p to: a sentence that takes in
// the line feed after its end does not run on to the next line.
bool hasText(const QString &text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (!text.at(i).isSpace()) {
            return true;
        }
    }
    return false;
}
}

BlockChecker::BlockChecker()
    : m_wordTokenizer(std::make_unique<WordTokenizer>())
    , m_sentenceFilter(std::make_unique<LanguageFilter>(new SentenceTokenizer))
{
}

BlockChecker::~BlockChecker() = default;

bool BlockChecker::check(const QString &text, const QString &linesBefore, const QString &linesAfter, LanguageCache &cache, Speller &speller,
    bool detectLanguage, MultiLanguageSpeller *allLanguages, const WordFound &found)
{
    if (text.isEmpty()) {
        return false;
    }
    bool pending = false;
    const qsizetype begin = linesBefore.size();
    const qsizetype end = begin + text.size();
    const QString buffer = linesBefore + text + linesAfter;
    m_sentenceFilter->setBuffer(buffer);
    while (m_sentenceFilter->hasNext()) {
        const Token sentence = m_sentenceFilter->next();
        if (sentence.position >= end) {
            break;
        }
        // The part of the sentence on this block's line, relative to the block.
        const qsizetype from = std::max(qsizetype(sentence.position), begin);
        const qsizetype to = std::min(qsizetype(sentence.position + sentence.length()), end);
        if (to <= from) {
            continue;
        }
        const int position = int(from - begin);
        const int length = int(to - from);
        if (detectLanguage) {
            const int runOver = (hasText(buffer, sentence.position, begin) ? LanguageCache::FromPreviousLine : LanguageCache::WithinTheLine)
                | (hasText(buffer, end, sentence.position + sentence.length()) ? LanguageCache::IntoNextLine : LanguageCache::WithinTheLine);
            const std::optional<QString> language = sentenceLanguage(cache, position, length, runOver);
            pending = pending || !language;
            if (!language || language->isEmpty()) {
                continue;
            }
            speller.setLanguage(*language);
        }
        if (allLanguages) {
            allLanguages->setPrimaryLanguage(speller.language());
        }
        m_wordTokenizer->setBuffer(text.mid(position, length));
        while (m_wordTokenizer->hasNext()) {
            const Token word = m_wordTokenizer->next();
            if (m_wordTokenizer->isSpellcheckable()) {
                const QString wordText = word.toString();
                found(position + word.position, word.length(), allLanguages ? allLanguages->isMisspelled(wordText) : speller.isMisspelled(wordText));
            }
        }
    }
    return pending;
}

void BlockChecker::forgetPreviousSentence()
{
    m_afterPending = false;
    LanguageFilterPrivate::get(*m_sentenceFilter)->forgetSentence();
}

std::optional<QString> BlockChecker::sentenceLanguage(LanguageCache &cache, int position, int length, int runOver)
{
    if (const auto cached = cache.lookup(position, length)) {
        // The filter is not asked, so the next sentence does not go on from this one.
        m_afterPending = false;
        return *cached;
    }
    // The filter would go on from a language that may not be the sentence's.
    if (m_afterPending) {
        return std::nullopt;
    }
    DictionaryVoteLoads::Deferral deferral;
    const QString language = m_sentenceFilter->isSpellcheckable() ? m_sentenceFilter->language() : QString();
    // A language named without a vote may have no dictionary loaded yet: its checking speller
    // waits for the load as a vote would.
    if (deferral.pending() || (!language.isEmpty() && !deferral.dictionaryAtHand(language))) {
        m_afterPending = true;
        return std::nullopt;
    }
    cache.store(position, length, language, runOver);
    return language;
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "blockchecker.h"

#include "languagecache.h"
#include "languagefilter.h"
#include "multilanguagespeller.h"
#include "sentencetokenizer.h"
#include "speller.h"
#include "wordtokenizer.h"

namespace Orthel
{
BlockChecker::BlockChecker()
    : m_wordTokenizer(std::make_unique<WordTokenizer>())
    , m_sentenceFilter(std::make_unique<LanguageFilter>(new SentenceTokenizer))
{
}

BlockChecker::~BlockChecker() = default;

void BlockChecker::check(
    const QString &text, LanguageCache &cache, Speller &speller, bool detectLanguage, MultiLanguageSpeller *allLanguages, const WordFound &found)
{
    m_sentenceFilter->setBuffer(text);
    while (m_sentenceFilter->hasNext()) {
        const Token sentence = m_sentenceFilter->next();
        if (detectLanguage) {
            const QString language = sentenceLanguage(cache, sentence.position, sentence.length());
            if (language.isEmpty()) {
                continue;
            }
            speller.setLanguage(language);
        }
        if (allLanguages) {
            allLanguages->setPrimaryLanguage(speller.language());
        }
        m_wordTokenizer->setBuffer(sentence.toString());
        while (m_wordTokenizer->hasNext()) {
            const Token word = m_wordTokenizer->next();
            if (m_wordTokenizer->isSpellcheckable()) {
                const QString text = word.toString();
                found(sentence.position + word.position, word.length(), allLanguages ? allLanguages->isMisspelled(text) : speller.isMisspelled(text));
            }
        }
    }
}

QString BlockChecker::sentenceLanguage(LanguageCache &cache, int position, int length) const
{
    if (const auto cached = cache.lookup(position, length)) {
        return *cached;
    }
    const QString language = m_sentenceFilter->isSpellcheckable() ? m_sentenceFilter->language() : QString();
    cache.store(position, length, language);
    return language;
}
}

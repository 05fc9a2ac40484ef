// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BLOCKCHECKER_H
#define ORTHEL_BLOCKCHECKER_H

#include "abstracttokenizer.h"
#include "languagefilter.h"
#include "speller.h"
#include "wordtokenizer.h"

#include <QString>

#include <memory>

namespace Orthel
{
/**
 * Walks the sentences and words of one text block for an as-you-type highlighter.
 *
 * With language detection each sentence is checked in its own language, which the
 * block's language cache remembers, so that a keystroke identifies only the sentences
 * it touched. Each highlighter library keeps its own cache type, so any type with the
 * lookup(start, length) and store(start, length, language) of a LanguageCache does.
 */
class BlockChecker
{
public:
    BlockChecker();
    ~BlockChecker();

    /**
     * Checks every spell-checkable word of @p text with @p speller and calls
     * @p found(start, length, misspelled) for it, @p start relative to the block. With
     * @p detectLanguage the speller is set to each sentence's language first; a sentence
     * whose language has no dictionary is skipped. An empty @p text finds nothing.
     */
    template<typename Cache, typename WordFound>
    void check(const QString &text, Cache &cache, Speller &speller, bool detectLanguage, WordFound found)
    {
        m_sentenceFilter->setBuffer(text);
        while (m_sentenceFilter->hasNext()) {
            const Token sentence = m_sentenceFilter->next();
            if (detectLanguage) {
                const QString language = sentenceLanguage(cache, sentence);
                if (language.isEmpty()) {
                    continue;
                }
                speller.setLanguage(language);
            }
            m_wordTokenizer->setBuffer(sentence.toString());
            while (m_wordTokenizer->hasNext()) {
                const Token word = m_wordTokenizer->next();
                if (m_wordTokenizer->isSpellcheckable()) {
                    found(sentence.position + word.position, word.length(), speller.isMisspelled(word.toString()));
                }
            }
        }
    }

private:
    // The language to check @p sentence in: cached for the block, else identified and
    // cached; empty when the sentence's language has no dictionary.
    template<typename Cache>
    QString sentenceLanguage(Cache &cache, const Token &sentence) const
    {
        if (const auto cached = cache.lookup(sentence.position, sentence.length())) {
            return *cached;
        }
        const QString language = detectedLanguage();
        cache.store(sentence.position, sentence.length(), language);
        return language;
    }

    // The language identified for the current sentence; empty when it has no dictionary.
    QString detectedLanguage() const;

    const std::unique_ptr<WordTokenizer> m_wordTokenizer;
    const std::unique_ptr<LanguageFilter> m_sentenceFilter;

    Q_DISABLE_COPY(BlockChecker)
};
}

#endif

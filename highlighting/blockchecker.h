// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BLOCKCHECKER_H
#define ORTHEL_BLOCKCHECKER_H

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Orthel
{
class LanguageCache;
class LanguageFilter;
class MultiLanguageSpeller;
class Speller;
class WordTokenizer;

/**
 * Walks the sentences and words of one text block for an as-you-type highlighter.
 *
 * With language detection each sentence is checked in its own language, which the
 * block's language cache remembers, so that a keystroke identifies only the sentences
 * it touched.
 */
class BlockChecker
{
public:
    /// Called for each checked word, @p start relative to the block.
    using WordFound = std::function<void(int start, int length, bool misspelled)>;

    BlockChecker();
    ~BlockChecker();

    /**
     * Checks every spell-checkable word of @p text with @p speller and calls @p found for
     * it. With @p detectLanguage the speller is set to each sentence's language first
     * (taken from @p cache, or identified and stored there); a sentence whose language
     * has no dictionary is skipped. An empty @p text finds nothing.
     *
     * In hard-wrapped plain text a sentence runs on over the lines of its paragraph (a
     * single line feed is a space, a blank line ends the paragraph): @p linesBefore and
     * @p linesAfter are the lines of the block's paragraph around it, each ended (before)
     * or begun (after) by its line feed, and a sentence that runs into them is identified
     * as a whole, as the background checker does.
     *
     * With @p allLanguages (the user's languages, when a word is to be misspelled only if
     * none accepts it) a word is checked against those, the sentence's language first.
     *
     * A dictionary the language guesser needs and has not loaded yet is loaded off this
     * thread (DictionaryVoteLoads): a sentence whose language depends on it, and every
     * sentence identified after it, is neither checked nor stored in @p cache, so that no
     * word shows an underline of the wrong language. Returns whether a sentence was left so:
     * the block is to be checked again once DictionaryVoteLoads::finished() came.
     */
    bool check(const QString &text, const QString &linesBefore, const QString &linesAfter, LanguageCache &cache, Speller &speller, bool detectLanguage,
        MultiLanguageSpeller *allLanguages, const WordFound &found);

    /**
     * The next block is checked as it would be after a block whose sentences all had their
     * languages cached: the language filter has no language of a previous sentence to go on.
     * A pass that leaves current blocks alone calls it before a block whose predecessor it
     * did not just check, so that the languages it finds are those of a pass over every block.
     */
    void forgetPreviousSentence();

private:
    // The language to check the current sentence in, at @p position with @p length: cached
    // for the block, else identified and cached (with @p runOver, a LanguageCache::RunOver);
    // empty when it has no dictionary.
    // Nothing while a dictionary it depends on is still loading.
    std::optional<QString> sentenceLanguage(LanguageCache &cache, int position, int length, int runOver);

    const std::unique_ptr<WordTokenizer> m_wordTokenizer;
    const std::unique_ptr<LanguageFilter> m_sentenceFilter;
    // Whether the sentence before, which the filter goes on from, had a language still loading.
    bool m_afterPending = false;

    Q_DISABLE_COPY(BlockChecker)
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_LANGUAGECACHE_H
#define ORTHEL_LANGUAGECACHE_H

#include <QMap>
#include <QString>
#include <QTextBlockUserData>

#include <optional>
#include <utility>

namespace Orthel
{
/**
 * The languages found for the sentences of one text block.
 *
 * Identifying a sentence's language is costly and a block is highlighted again on
 * every keystroke, so the as-you-type highlighters (widgets and QtQuick) attach one
 * cache to each block as its user data and ask the language filter only for sentences
 * they have not met before. The document owns the cache and deletes it with the block.
 *
 * Sentences are keyed by their start (relative to the block) and length, in UTF-16
 * code units; keys are ordered by start, then by length.
 */
class LanguageCache : public QTextBlockUserData
{
public:
    /**
     * The language stored for the sentence at @p start with @p length: a code, or an
     * empty string when the sentence's language has no dictionary. No value when the
     * sentence has not been stored.
     */
    std::optional<QString> lookup(int start, int length) const;

    /// Where a sentence of a line of hard-wrapped text runs over into the lines around it.
    enum RunOver {
        WithinTheLine = 0,
        FromPreviousLine = 1,
        IntoNextLine = 2,
    };

    /**
     * Stores @p language for the sentence at @p start with @p length, replacing an earlier
     * entry; @p runOver (a combination of RunOver) says whether the sentence begins on the
     * line before or ends on the line after, so that its language depends on them too.
     */
    void store(int start, int length, const QString &language, int runOver = WithinTheLine);

    /**
     * Forgets the sentence that runs over in the direction @p runOver (FromPreviousLine or
     * IntoNextLine), since that line changed; the other sentences are kept.
     */
    void invalidateRunOver(RunOver runOver);

    /**
     * Forgets the sentences touched by a change of the block's text at @p pos (negative
     * when the change began in an earlier block, which forgets everything). Walks back
     * from the last sentence in key order, removing each sentence that ends at or after
     * @p pos, and stops at the first one that ends before it; sentences before that one
     * are kept even where they reach @p pos.
     */
    void invalidateFrom(int pos);

    /**
     * The language of the first sentence containing @p pos, both ends included, so that a
     * position between two sentences answers the earlier one. Empty when none contains it.
     */
    QString languageAt(int pos) const;

private:
    QMap<std::pair<int, int>, QString> m_sentenceLanguages;
    // The keys of the sentences that run over from the line before and into the line after.
    std::optional<std::pair<int, int>> m_fromPreviousLine;
    std::optional<std::pair<int, int>> m_intoNextLine;
};
}

#endif

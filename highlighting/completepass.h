// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_COMPLETEPASS_H
#define ORTHEL_COMPLETEPASS_H

#include <utility>
#include <vector>

class QTextDocument;

namespace Orthel
{
/**
 * What the as-you-type engine knows of each block of its document, and which blocks a
 * complete pass that runs in slices has still to highlight, in which order: the visible
 * blocks first, then the others from the start of the document.
 *
 * A block is current when its formats, its cached languages and the words it counted are
 * what highlighting it again would give: it was highlighted since its text, the lines around
 * it and the checking state last changed. A pass highlights only the blocks that are not
 * current, so that after the user left a word it costs what changed, not the document; the
 * words of the blocks it leaves alone are counted as they were.
 *
 * The records follow the edits: blocks inserted or removed shift the later ones, and a
 * running pass starts over where the document changed, so that every block that is not
 * current is highlighted, whatever the user did meanwhile.
 */
class CompletePass
{
public:
    /// Knows nothing of any block of @p document yet; a running pass is forgotten.
    void attach(const QTextDocument &document);

    /// No block is current any more: the checking state changed. A running pass highlights every block again.
    void forgetAll();

    /// Blocks @p first to @p last (clamped to the document) are not current; a running pass highlights them again.
    void forget(int first, int last);

    /**
     * Block @p number has been highlighted; @p current when the outcome holds until its text
     * or the checking state changes. Its counted words start from none.
     */
    void highlighted(int number, bool current);

    /// The words block @p number counted when it was last highlighted.
    void setCounts(int number, int words, int misspelled);

    /// The words of every block as they were counted (all of them, then the misspelled ones).
    std::pair<int, int> counts() const;

    /**
     * @p document changed in block @p changedBlock; the blocks the change inserted or
     * removed follow that block. Call it before Qt highlights the changed blocks.
     */
    void documentChanged(const QTextDocument &document, int changedBlock);

    /**
     * Starts a pass over the blocks of @p document that are not current, @p firstVisible to
     * @p lastVisible first.
     */
    void start(const QTextDocument &document, int firstVisible, int lastVisible);

    /// Forgets the pass; what is known of the blocks stays.
    void stop();

    bool isRunning() const;

    /// The next block to highlight; -1 when every block is current or was highlighted, which ends the pass.
    int next();

private:
    struct Block
    {
        bool current = false;
        // Highlighted since the pass began, and not changed since: the pass leaves it, even
        // when it is not current (the caret's block).
        bool taken = false;
        int words = 0;
        int misspelled = 0;
    };

    // Whether the records are those of a document of @p blocks blocks; if not, they are
    // made afresh, none current.
    void fit(int blocks);

    std::vector<Block> m_blocks;
    int m_visible = 0;
    int m_lastVisible = -1;
    int m_scan = 0;
    bool m_running = false;
};
}

#endif

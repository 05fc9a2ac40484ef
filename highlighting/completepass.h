// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_COMPLETEPASS_H
#define ORTHEL_COMPLETEPASS_H

#include <vector>

class QTextDocument;

namespace Orthel
{
/**
 * Which blocks a complete pass that runs in slices has still to highlight, and in which
 * order: the visible blocks first, then every other block from the start of the document.
 *
 * A block counts as done once it has been highlighted after the pass began, by the pass or
 * by Qt after an edit. The pass follows the edits made while it runs: blocks inserted or
 * removed shift the later ones, and the walk starts over where the document changed, so
 * that every block is highlighted once, whatever the user did meanwhile.
 */
class CompletePass
{
public:
    /// Starts a pass over @p document, the blocks @p firstVisible to @p lastVisible first.
    void start(const QTextDocument &document, int firstVisible, int lastVisible);

    /// Forgets the pass.
    void stop();

    bool isRunning() const;

    /// Block @p number has been highlighted; it is not highlighted again in this pass.
    void done(int number);

    /**
     * @p document changed in block @p changedBlock; the blocks the change inserted or
     * removed follow that block. Call it before Qt highlights the changed blocks.
     */
    void documentChanged(const QTextDocument &document, int changedBlock);

    /// The next block to highlight, now counted as done; -1 when every block is done, which ends the pass.
    int next();

private:
    std::vector<bool> m_done;
    int m_visible = 0;
    int m_lastVisible = -1;
    int m_scan = 0;
    bool m_running = false;
};
}

#endif

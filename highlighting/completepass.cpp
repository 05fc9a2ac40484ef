// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "completepass.h"

#include <QTextDocument>

#include <algorithm>

namespace Orthel
{
void CompletePass::attach(const QTextDocument &document)
{
    stop();
    m_blocks.assign(std::size_t(document.blockCount()), Block());
}

void CompletePass::forgetAll()
{
    for (Block &block : m_blocks) {
        block.current = false;
        block.taken = false;
    }
}

void CompletePass::forget(int first, int last)
{
    // Both ends are clamped, so a range from -3 to 100 over 5 blocks touches 0 to 4, and without
    // records the loop does not run.
    const int end = std::min(last, int(m_blocks.size()) - 1);
    for (int number = std::max(first, 0); number <= end; ++number) {
        m_blocks[std::size_t(number)].current = false;
        m_blocks[std::size_t(number)].taken = false;
    }
}

void CompletePass::highlighted(int number, bool current)
{
    if (number >= 0 && std::size_t(number) < m_blocks.size()) {
        // The block is marked taken even when it is not current, otherwise next() could hand it
        // out again within the same pass. The zeroed counts mean setCounts() has to come after
        // this call.
        m_blocks[std::size_t(number)] = {current, true, 0, 0};
    }
}

void CompletePass::setCounts(int number, int words, int misspelled)
{
    if (number >= 0 && std::size_t(number) < m_blocks.size()) {
        m_blocks[std::size_t(number)].words = words;
        m_blocks[std::size_t(number)].misspelled = misspelled;
    }
}

std::pair<int, int> CompletePass::counts() const
{
    std::pair<int, int> counts(0, 0);
    for (const Block &block : m_blocks) {
        counts.first += block.words;
        counts.second += block.misspelled;
    }
    return counts;
}

void CompletePass::documentChanged(const QTextDocument &document, int changedBlock)
{
    // Insertion and removal start behind the changed block, whose own record stays. With 5 blocks,
    // a change in block 1 that adds two puts the new records at 2 and 3, and the old 2 to 4 become
    // 4 to 6 with their counts.
    const auto first = std::size_t(std::max(changedBlock, 0)) + 1;
    const auto count = std::size_t(document.blockCount());
    if (count > m_blocks.size()) {
        // New blocks: Qt highlights them with the edit.
        m_blocks.insert(m_blocks.begin() + std::ptrdiff_t(std::min(first, m_blocks.size())), count - m_blocks.size(), Block());
    } else if (count < m_blocks.size()) {
        const auto from = std::min(first, m_blocks.size());
        // The range is cut at the end of the records. Going from 5 blocks to 3 after a change in
        // block 3 erases only record 4; the resize below drops the remaining surplus.
        m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(from), m_blocks.begin() + std::ptrdiff_t(std::min(from + m_blocks.size() - count, m_blocks.size())));
    }
    m_blocks.resize(count);
    if (!m_running) {
        return;
    }
    // The scan only ever moves back here. Blocks it meets a second time cost little, since next()
    // skips those that are current or taken.
    m_scan = std::min(m_scan, std::max(changedBlock, 0));
    // next() indexes the records up to this bound without a check of its own, so it must not
    // outlive removed blocks.
    m_lastVisible = std::min(m_lastVisible, int(count) - 1);
}

void CompletePass::fit(int blocks)
{
    // Records of the right number are kept with their counts, which is what lets a pass skip
    // current blocks. Any other number means they cannot be matched to blocks.
    if (m_blocks.size() != std::size_t(blocks)) {
        m_blocks.assign(std::size_t(std::max(blocks, 0)), Block());
    }
}

void CompletePass::start(const QTextDocument &document, int firstVisible, int lastVisible)
{
    fit(document.blockCount());
    const int last = int(m_blocks.size()) - 1;
    m_visible = std::clamp(firstVisible, 0, std::max(last, 0));
    m_lastVisible = std::clamp(lastVisible, m_visible, last);
    m_scan = 0;
    m_running = true;
    for (Block &block : m_blocks) {
        // Taken belongs to one pass and is cleared, while current carries over from earlier
        // highlighting.
        block.taken = false;
    }
}

void CompletePass::stop()
{
    m_running = false;
}

bool CompletePass::isRunning() const
{
    return m_running;
}

int CompletePass::next()
{
    if (!m_running) {
        return -1;
    }
    const auto due = [this](int number) {
        Block &block = m_blocks[std::size_t(number)];
        return !block.current && !block.taken;
    };
    const auto take = [this](int number) {
        m_blocks[std::size_t(number)].taken = true;
        return number;
    };
    // Both loops keep their position in members, so each call resumes where the last one ended.
    // The later scan runs over the visible blocks too, but finds them taken.
    for (; m_visible <= m_lastVisible; ++m_visible) {
        if (due(m_visible)) {
            // The position moves past the block before it is returned, so the next call begins
            // with its successor.
            return take(m_visible++);
        }
    }
    for (; std::size_t(m_scan) < m_blocks.size(); ++m_scan) {
        if (due(m_scan)) {
            return take(m_scan++);
        }
    }
    stop();
    return -1;
}
}

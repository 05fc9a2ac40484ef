// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "completepass.h"

#include <QTextDocument>

#include <algorithm>

namespace Orthel
{
void CompletePass::start(const QTextDocument &document, int firstVisible, int lastVisible)
{
    m_done.assign(std::size_t(document.blockCount()), false);
    const int last = document.blockCount() - 1;
    m_visible = std::clamp(firstVisible, 0, last);
    m_lastVisible = std::clamp(lastVisible, m_visible, last);
    m_scan = 0;
    m_running = true;
}

void CompletePass::stop()
{
    m_running = false;
    m_done.clear();
}

bool CompletePass::isRunning() const
{
    return m_running;
}

void CompletePass::done(int number)
{
    if (m_running && number >= 0 && std::size_t(number) < m_done.size()) {
        m_done[std::size_t(number)] = true;
    }
}

void CompletePass::documentChanged(const QTextDocument &document, int changedBlock)
{
    if (!m_running) {
        return;
    }
    const auto first = std::size_t(std::max(changedBlock, 0)) + 1;
    const auto count = std::size_t(document.blockCount());
    if (count > m_done.size()) {
        // New blocks: Qt highlights them with the edit, which marks them done.
        m_done.insert(m_done.begin() + std::ptrdiff_t(std::min(first, m_done.size())), count - m_done.size(), false);
    } else if (count < m_done.size()) {
        const auto from = std::min(first, m_done.size());
        m_done.erase(m_done.begin() + std::ptrdiff_t(from), m_done.begin() + std::ptrdiff_t(std::min(from + m_done.size() - count, m_done.size())));
    }
    m_done.resize(count, false);
    m_scan = std::min(m_scan, std::max(changedBlock, 0));
    m_lastVisible = std::min(m_lastVisible, int(count) - 1);
}

int CompletePass::next()
{
    if (!m_running) {
        return -1;
    }
    const auto take = [this](int number) {
        m_done[std::size_t(number)] = true;
        return number;
    };
    for (; m_visible <= m_lastVisible; ++m_visible) {
        if (!m_done[std::size_t(m_visible)]) {
            return take(m_visible++);
        }
    }
    for (; std::size_t(m_scan) < m_done.size(); ++m_scan) {
        if (!m_done[std::size_t(m_scan)]) {
            return take(m_scan++);
        }
    }
    stop();
    return -1;
}
}

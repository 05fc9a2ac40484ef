// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "progressbar.h"

#include <cstdio>
#include <unistd.h>

namespace
{
// Inputs smaller than this are checked in well under a second.
constexpr qint64 MinimumBytes = 4 << 20;
constexpr int Width = 30;
constexpr qint64 RedrawMilliseconds = 200;
}

ProgressBar::ProgressBar(const QByteArray &name, qint64 totalBytes)
    : m_enabled(totalBytes >= MinimumBytes && isatty(STDERR_FILENO))
    , m_name(name)
    , m_total(totalBytes)
{
}

ProgressBar::~ProgressBar()
{
    hide();
}

void ProgressBar::update(qint64 doneBytes)
{
    if (!m_enabled || (m_visible && m_sinceDrawn.isValid() && m_sinceDrawn.elapsed() < RedrawMilliseconds)) {
        return;
    }
    const qint64 done = qBound<qint64>(0, doneBytes, m_total);
    const int filled = int(done * Width / m_total);
    QByteArray bar(filled, '#');
    bar.append(Width - filled, ' ');
    std::fprintf(stderr, "\r%s [%s] %3d%%", m_name.constData(), bar.constData(), int(done * 100 / m_total));
    std::fflush(stderr);
    m_visible = true;
    m_sinceDrawn.start();
}

void ProgressBar::hide()
{
    if (m_visible) {
        // Carriage return, then erase to the end of the line.
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        m_visible = false;
    }
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_PROGRESSBAR_H
#define ORTHELCHECK_PROGRESSBAR_H

#include <QByteArray>
#include <QElapsedTimer>

// A one-line progress bar on standard error, drawn only when standard error is a
// terminal and the input is long enough to make one wait; otherwise it writes nothing.
class ProgressBar
{
public:
    // A bar for an input of @p totalBytes (-1 when unknown, which shows no bar) called @p name.
    ProgressBar(const QByteArray &name, qint64 totalBytes);
    ~ProgressBar();

    // Shows that @p doneBytes of the input have been read; redraws a few times a second at most.
    void update(qint64 doneBytes);
    // Removes the bar from the screen until the next update(), so that a line can be written.
    void hide();

private:
    bool m_enabled;
    bool m_visible = false;
    QByteArray m_name;
    qint64 m_total;
    QElapsedTimer m_sinceDrawn;
};

#endif

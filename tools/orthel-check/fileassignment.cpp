// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "fileassignment.h"

FileAssignment::FileAssignment(qsizetype files, int workers)
{
    m_runs.reserve(size_t(workers));
    for (int worker = 0; worker < workers; ++worker) {
        m_runs.push_back(Run{files * worker / workers, files * (worker + 1) / workers});
    }
}

qsizetype FileAssignment::next(int worker)
{
    Run &own = m_runs[size_t(worker)];
    if (own.next == own.end) {
        Run *longest = &own;
        for (Run &run : m_runs) {
            if (run.end - run.next > longest->end - longest->next) {
                longest = &run;
            }
        }
        if (longest == &own) {
            return -1;
        }
        // The owner keeps the first half, which it is working its way into. A last file
        // is taken too: its owner is still busy with the one before it.
        const qsizetype middle = longest->next + (longest->end - longest->next) / 2;
        own = Run{middle, longest->end};
        longest->end = middle;
    }
    return own.next++;
}

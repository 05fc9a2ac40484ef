// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "fileassignment.h"

#include <algorithm>

FileAssignment::FileAssignment(qsizetype files, int workers)
    : m_runs(size_t(workers))
    , m_files(files)
    , m_runLength(std::clamp<qsizetype>((files + workers - 1) / workers, 1, maxRun))
{
}

qsizetype FileAssignment::next(int worker)
{
    Run &own = m_runs[size_t(worker)];
    if (own.next < own.end) {
        return own.next++;
    }
    if (m_unassigned < m_files) {
        own = Run{m_unassigned, std::min(m_unassigned + m_runLength, m_files)};
        m_unassigned = own.end;
        return own.next++;
    }
    Run *longest = &own;
    for (Run &run : m_runs) {
        if (run.end - run.next > longest->end - longest->next) {
            longest = &run;
        }
    }
    if (longest == &own) {
        return -1;
    }
    // The owner keeps the first half, which it is working its way into. A last file is
    // taken too: its owner is still busy with the one before it.
    const qsizetype middle = longest->next + (longest->end - longest->next) / 2;
    own = Run{middle, longest->end};
    longest->end = middle;
    return own.next++;
}

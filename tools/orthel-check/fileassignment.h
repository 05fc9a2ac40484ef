// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_FILEASSIGNMENT_H
#define ORTHELCHECK_FILEASSIGNMENT_H

#include <QtGlobal>

#include <vector>

// Which file each of several workers checks next, so that none idles while files are left.
//
// A worker checks a run of neighbouring files: files next to each other in a list tend
// to share their words, which the engines' answer memory then knows. It takes the files
// of its run one by one as it asks, then the next run from the front of the files that
// no one has yet. When there are none, it takes the second half of the longest run left
// to another worker. Runs are short enough that the reports of files checked ahead of
// the first unfinished one, which wait to be printed in order, stay few.
class FileAssignment
{
public:
    // The most files in one run.
    static constexpr qsizetype maxRun = 16;

    // Shares the files 0 .. @p files - 1 out among @p workers workers (at least one).
    FileAssignment(qsizetype files, int workers);

    // The file that @p worker checks next; -1 when no file is left for anyone.
    qsizetype next(int worker);

private:
    struct Run
    {
        qsizetype next = 0;
        qsizetype end = 0;
    };

    std::vector<Run> m_runs;
    const qsizetype m_files;
    // The workers share the files evenly when that makes runs of at most maxRun.
    const qsizetype m_runLength;
    // The first file of no run yet.
    qsizetype m_unassigned = 0;
};

#endif

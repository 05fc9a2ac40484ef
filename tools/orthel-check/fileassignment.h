// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_FILEASSIGNMENT_H
#define ORTHELCHECK_FILEASSIGNMENT_H

#include <QtGlobal>

#include <vector>

// Which file each of several workers checks next, so that none idles while files are left.
//
// Each worker starts on a run of neighbouring files of its own (files next to each other
// in a list tend to share their words, which the engines' answer memory then knows), and
// takes the files of its run one by one, as it asks. A worker whose run is used up takes
// the second half of the longest run still left to another worker.
class FileAssignment
{
public:
    // Shares the files 0 .. @p files - 1 out among @p workers workers (at least one).
    FileAssignment(qsizetype files, int workers);

    // The file that @p worker checks next; -1 when no file is left for anyone.
    qsizetype next(int worker);

private:
    struct Run
    {
        qsizetype next;
        qsizetype end;
    };

    std::vector<Run> m_runs;
};

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_PARALLELCHECKER_H
#define ORTHELCHECK_PARALLELCHECKER_H

#include <QByteArray>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QStringList>

#include <memory>
#include <vector>

class OutputStream;

// Checks files in several worker processes at once (the same program, run with
// --worker) and prints each file's report lines and messages together, in the order the
// files were given, as soon as all files before it are printed.
//
// Processes rather than threads: every worker loads the dictionaries of its own, so no
// engine is ever used by two threads at a time. A worker reads "INDEX\0NAME\0" pairs on
// its standard input (the name as raw bytes) and answers each file with a frame:
// "INDEX STATUS REPORT_BYTES MESSAGE_BYTES\n", the report, the messages.
class ParallelChecker
{
public:
    // Prints to @p out; the workers run with @p workerArguments.
    ParallelChecker(OutputStream *out, const QStringList &workerArguments);

    // Starts @p jobs workers on @p inputs.
    void start(const QStringList &inputs, int jobs);
    // Prints the reports as they come; the highest exit status of all files, or 2 with
    // error() set when a worker failed.
    int finish();
    // Stops the workers without printing anything more.
    void abort();
    QString error() const;

    // The first line of a worker's answer for one file, which its report and messages follow.
    static QByteArray frameHeader(qsizetype index, int status, qsizetype reportSize, qsizetype messagesSize);

private:
    struct Frame
    {
        int status = 0;
        QByteArray report;
        QByteArray messages;
    };

    // Takes the complete frames from the start of @p buffer.
    void takeFrames(QByteArray &buffer);
    // Prints the frames that are next in order.
    void printReady();

    OutputStream *const m_out;
    std::vector<std::unique_ptr<QProcess>> m_workers;
    // What each worker has sent that is not yet a whole frame.
    std::vector<QByteArray> m_buffers;
    QEventLoop m_loop;
    qsizetype m_inputs = 0;
    int m_running = 0;
    const QStringList m_workerArguments;
    QHash<qsizetype, Frame> m_ready;
    qsizetype m_next = 0;
    int m_status = 0;
    QString m_error;
};

#endif

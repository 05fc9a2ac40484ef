// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_PARALLELCHECKER_H
#define ORTHELCHECK_PARALLELCHECKER_H

#include "fileassignment.h"

#include <QByteArray>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class OutputStream;

// Checks files in several worker processes at once (the same program, run with
// --worker) and prints each file's report lines and messages together, in the order the
// files were given, as soon as all files before it are printed.
//
// Processes rather than threads: every worker loads the dictionaries of its own, so no
// engine is ever used by two threads at a time. This process loads none: the workers
// start at once and one of them says why when the dictionary cannot be loaded.
//
// A worker reads "INDEX\0NAME\0" pairs on its standard input (the name as raw bytes) and
// answers each file with a frame: "INDEX STATUS REPORT_BYTES MESSAGE_BYTES\n", the
// report, the messages. A worker that cannot check at all answers with one frame of
// index -1 whose messages say why. Each worker gets the next file (see FileAssignment)
// when it answers one.
class ParallelChecker
{
public:
    // Prints to @p out; the workers run with @p workerArguments.
    ParallelChecker(OutputStream *out, const QStringList &workerArguments);

    // Starts @p jobs workers on @p inputs.
    void start(const QStringList &inputs, int jobs);
    // Prints the reports as they come; the highest exit status of all files, or 2 with
    // error() set when a worker failed or could not check.
    int finish();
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

    struct Worker
    {
        std::unique_ptr<QProcess> process;
        // What the worker has sent that is not yet a whole frame.
        QByteArray buffer;
        // Files sent and not yet answered.
        int queued = 0;
        bool inputClosed = false;
    };

    // Sends @p worker the next file it is to check, or the end of its input when none is left.
    void assignNext(Worker &worker, int number);
    // Sends @p worker files until it has as many queued as it should.
    void feed(Worker &worker, int number);
    // Takes the complete frames from the start of the worker's buffer.
    void takeFrames(Worker &worker, int number);
    // Prints the frames that are next in order.
    void printReady();
    // Stops the workers without printing anything more.
    void stop();

    OutputStream *const m_out;
    const QStringList m_workerArguments;
    QStringList m_inputs;
    std::optional<FileAssignment> m_assignment;
    std::vector<Worker> m_workers;
    // Files sent to a worker so far.
    qsizetype m_handedOut = 0;
    QEventLoop m_loop;
    int m_running = 0;
    QHash<qsizetype, Frame> m_ready;
    qsizetype m_next = 0;
    int m_status = 0;
    QString m_error;
    // What a worker that could not check said, printed instead of any report.
    QByteArray m_refusal;
};

#endif

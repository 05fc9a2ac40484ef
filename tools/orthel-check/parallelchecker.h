// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_PARALLELCHECKER_H
#define ORTHELCHECK_PARALLELCHECKER_H

#include "fileassignment.h"

#include <QByteArray>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QSet>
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
// answers each file with a frame: "INDEX STATUS REPORT_BYTES WARNING_BYTES MESSAGE_BYTES\n",
// the report, the warnings the worker's libraries gave (Qt's log lines) since its last
// frame, the messages about the file. A worker that cannot check at all answers with one
// frame of index -1 whose messages say why. A warning line that an earlier frame held
// is not printed again: every worker loads the same dictionaries, and one process
// would give each such warning once. Each worker gets the next file (see FileAssignment)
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

    // Writes a worker's answer for the file @p index (-1: for every file, when none can be checked).
    static void writeFrame(OutputStream &out, qsizetype index, int status, const QByteArray &report, const QByteArray &warnings, const QByteArray &messages);

private:
    struct Frame
    {
        int status = 0;
        QByteArray report;
        QByteArray warnings;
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
    // Prints the messages of @p frame on standard error, after what standard output holds so far.
    void printMessages(const Frame &frame);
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
    // The frame of a worker that could not check, printed instead of any report.
    std::optional<Frame> m_refusal;
    // The warning lines printed so far.
    QSet<QByteArray> m_warned;
};

#endif

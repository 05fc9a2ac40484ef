// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "parallelchecker.h"

#include "localname.h"
#include "outputstream.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
// Files sent to each worker and not yet answered: the one it checks and the one it takes
// up next, so that it need not wait for this process between two files. Only one when
// no more files are left to hand out than there are workers: a file queued behind
// another could not go to a worker that has run out.
constexpr int Queued = 2;
}

ParallelChecker::ParallelChecker(OutputStream *out, const QStringList &workerArguments)
    : m_out(out)
    , m_workerArguments(workerArguments)
{
}

QString ParallelChecker::error() const
{
    return m_error;
}

void ParallelChecker::writeFrame(
    OutputStream &out, qsizetype index, int status, const QByteArray &report, const QByteArray &warnings, const QByteArray &messages)
{
    const QByteArray header = QByteArray::number(index) + ' ' + QByteArray::number(status) + ' ' + QByteArray::number(report.size()) + ' '
        + QByteArray::number(warnings.size()) + ' ' + QByteArray::number(messages.size()) + '\n';
    out.write(header);
    // Written piece by piece: a report of megabytes is not copied into a frame.
    out.write(report);
    out.write(warnings);
    out.write(messages);
    out.flush();
}

void ParallelChecker::assignNext(Worker &worker, int number)
{
    if (worker.inputClosed || worker.process->state() == QProcess::NotRunning) {
        return;
    }
    const qsizetype index = m_assignment->next(number);
    if (index < 0) {
        worker.process->closeWriteChannel();
        worker.inputClosed = true;
        return;
    }
    worker.process->write(QByteArray::number(index) + '\0' + encodeLocalName(m_inputs.at(index)) + '\0');
    ++worker.queued;
    ++m_handedOut;
}

void ParallelChecker::feed(Worker &worker, int number)
{
    const int wanted = m_inputs.size() - m_handedOut > qsizetype(m_workers.size()) ? Queued : 1;
    while (!worker.inputClosed && worker.queued < wanted && worker.process->state() != QProcess::NotRunning) {
        assignNext(worker, number);
    }
}

void ParallelChecker::takeFrames(Worker &worker, int number)
{
    QByteArray &buffer = worker.buffer;
    qsizetype from = 0;
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf('\n', from);
        if (headerEnd < 0) {
            break;
        }
        const QList<QByteArray> fields = buffer.mid(from, headerEnd - from).split(' ');
        if (fields.size() != 5) {
            m_error = QStringLiteral("a worker process sent a garbled answer");
            buffer.clear();
            m_loop.quit();
            return;
        }
        const qsizetype reportSize = fields.at(2).toLongLong();
        const qsizetype warningsSize = fields.at(3).toLongLong();
        const qsizetype messagesSize = fields.at(4).toLongLong();
        if (buffer.size() - headerEnd - 1 < reportSize + warningsSize + messagesSize) {
            break;
        }
        const qsizetype index = fields.at(0).toLongLong();
        Frame frame;
        frame.status = fields.at(1).toInt();
        frame.report = buffer.mid(headerEnd + 1, reportSize);
        frame.warnings = buffer.mid(headerEnd + 1 + reportSize, warningsSize);
        frame.messages = buffer.mid(headerEnd + 1 + reportSize + warningsSize, messagesSize);
        from = headerEnd + 1 + reportSize + warningsSize + messagesSize;
        if (index < 0) {
            // Every worker has the same setup: the first to fail says it for all.
            m_refusal = frame;
            buffer.clear();
            m_loop.quit();
            return;
        }
        m_ready.insert(index, frame);
        --worker.queued;
        feed(worker, number);
    }
    buffer.remove(0, from);
}

void ParallelChecker::printMessages(const Frame &frame)
{
    QByteArray text;
    for (const QByteArray &line : frame.warnings.split('\n')) {
        if (!line.isEmpty() && !m_warned.contains(line)) {
            m_warned.insert(line);
            text += line + '\n';
        }
    }
    text += frame.messages;
    if (!text.isEmpty()) {
        m_out->flush();
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    }
}

void ParallelChecker::printReady()
{
    for (auto found = m_ready.find(m_next); found != m_ready.end(); found = m_ready.find(m_next)) {
        m_out->write(found->report);
        printMessages(*found);
        m_status = std::max(m_status, found->status);
        m_ready.erase(found);
        ++m_next;
    }
    if (m_out->failed()) {
        // Nothing more can be printed: the checks left would be in vain.
        m_loop.quit();
    }
}

void ParallelChecker::start(const QStringList &inputs, int jobs)
{
    m_inputs = inputs;
    m_assignment.emplace(inputs.size(), jobs);
    m_workers.resize(size_t(jobs));
    m_running = jobs;
    for (int number = 0; number < jobs; ++number) {
        Worker &worker = m_workers[size_t(number)];
        worker.process = std::make_unique<QProcess>();
        QProcess *process = worker.process.get();
        // What a worker writes to standard error past Qt's log (an engine's own lines) goes straight there.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(process, &QProcess::readyReadStandardOutput, &m_loop, [this, number] {
            Worker &worker = m_workers[size_t(number)];
            worker.buffer += worker.process->readAllStandardOutput();
            takeFrames(worker, number);
            printReady();
        });
        QObject::connect(process, &QProcess::finished, &m_loop, [this, number] {
            Worker &worker = m_workers[size_t(number)];
            worker.buffer += worker.process->readAllStandardOutput();
            takeFrames(worker, number);
            printReady();
            if (--m_running == 0) {
                m_loop.quit();
            }
        });
        QObject::connect(process, &QProcess::errorOccurred, &m_loop, [this, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                m_error = QStringLiteral("cannot start a worker process: %1").arg(process->errorString());
            }
        });
        process->start(QCoreApplication::applicationFilePath(), m_workerArguments);
        if (process->state() == QProcess::NotRunning) {
            --m_running;
        }
    }
    // Each worker's first file before anyone's second, so that all start on a run of their own.
    for (int number = 0; number < jobs; ++number) {
        assignNext(m_workers[size_t(number)], number);
    }
    for (int number = 0; number < jobs; ++number) {
        feed(m_workers[size_t(number)], number);
    }
}

int ParallelChecker::finish()
{
    if (m_running > 0) {
        m_loop.exec();
    }
    if (m_refusal || m_out->failed() || !m_error.isEmpty()) {
        stop();
    }
    if (m_refusal) {
        printMessages(*m_refusal);
        return 2;
    }
    if (m_next < m_inputs.size() && m_error.isEmpty() && !m_out->failed()) {
        m_error = QStringLiteral("a worker process ended before it had checked its files");
    }
    return m_error.isEmpty() ? m_status : 2;
}

void ParallelChecker::stop()
{
    for (const Worker &worker : m_workers) {
        worker.process->disconnect();
        worker.process->kill();
        worker.process->waitForFinished();
    }
}

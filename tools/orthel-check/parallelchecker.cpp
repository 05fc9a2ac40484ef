// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "parallelchecker.h"

#include "localname.h"
#include "outputstream.h"

#include <QCoreApplication>

#include <cstdio>

ParallelChecker::ParallelChecker(OutputStream *out, const QStringList &workerArguments)
    : m_out(out)
    , m_workerArguments(workerArguments)
{
}

QString ParallelChecker::error() const
{
    return m_error;
}

QByteArray ParallelChecker::frameHeader(qsizetype index, int status, qsizetype reportSize, qsizetype messagesSize)
{
    return QByteArray::number(index) + ' ' + QByteArray::number(status) + ' ' + QByteArray::number(reportSize) + ' ' + QByteArray::number(messagesSize) + '\n';
}

void ParallelChecker::takeFrames(QByteArray &buffer)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf('\n', from);
        if (headerEnd < 0) {
            break;
        }
        const QList<QByteArray> fields = buffer.mid(from, headerEnd - from).split(' ');
        if (fields.size() != 4) {
            m_error = QStringLiteral("a worker process sent a garbled answer");
            buffer.clear();
            return;
        }
        const qsizetype reportSize = fields.at(2).toLongLong();
        const qsizetype messagesSize = fields.at(3).toLongLong();
        if (buffer.size() - headerEnd - 1 < reportSize + messagesSize) {
            break;
        }
        Frame frame;
        frame.status = fields.at(1).toInt();
        frame.report = buffer.mid(headerEnd + 1, reportSize);
        frame.messages = buffer.mid(headerEnd + 1 + reportSize, messagesSize);
        m_ready.insert(fields.at(0).toLongLong(), frame);
        from = headerEnd + 1 + reportSize + messagesSize;
    }
    buffer.remove(0, from);
}

void ParallelChecker::printReady()
{
    for (auto found = m_ready.find(m_next); found != m_ready.end(); found = m_ready.find(m_next)) {
        m_out->write(found->report);
        if (!found->messages.isEmpty()) {
            m_out->flush();
            std::fwrite(found->messages.constData(), 1, size_t(found->messages.size()), stderr);
        }
        m_status = std::max(m_status, found->status);
        m_ready.erase(found);
        ++m_next;
    }
}

void ParallelChecker::start(const QStringList &inputs, int jobs)
{
    m_inputs = inputs.size();
    m_buffers.resize(size_t(jobs));
    m_running = jobs;
    for (int worker = 0; worker < jobs; ++worker) {
        auto process = std::make_unique<QProcess>();
        // A worker's own warnings (the engines') go straight to standard error.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcess *raw = process.get();
        QByteArray *buffer = &m_buffers[size_t(worker)];
        QObject::connect(raw, &QProcess::readyReadStandardOutput, &m_loop, [this, raw, buffer] {
            *buffer += raw->readAllStandardOutput();
            takeFrames(*buffer);
            printReady();
        });
        QObject::connect(raw, &QProcess::finished, &m_loop, [this, raw, buffer] {
            *buffer += raw->readAllStandardOutput();
            takeFrames(*buffer);
            printReady();
            if (--m_running == 0) {
                m_loop.quit();
            }
        });
        QObject::connect(raw, &QProcess::errorOccurred, &m_loop, [this, raw](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                m_error = QStringLiteral("cannot start a worker process: %1").arg(raw->errorString());
            }
        });
        process->start(QCoreApplication::applicationFilePath(), m_workerArguments);
        // The files go round the workers in turn, so that each gets a share of the list.
        QByteArray names;
        for (qsizetype index = worker; index < inputs.size(); index += jobs) {
            names += QByteArray::number(index) + '\0' + encodeLocalName(inputs.at(index)) + '\0';
        }
        process->write(names);
        process->closeWriteChannel();
        if (process->state() == QProcess::NotRunning) {
            --m_running;
        }
        m_workers.push_back(std::move(process));
    }
}

int ParallelChecker::finish()
{
    if (m_running > 0) {
        m_loop.exec();
    }
    if (m_next < m_inputs && m_error.isEmpty()) {
        m_error = QStringLiteral("a worker process ended before it had checked its files");
    }
    return m_error.isEmpty() ? m_status : 2;
}

void ParallelChecker::abort()
{
    for (const auto &worker : m_workers) {
        worker->disconnect();
        worker->kill();
        worker->waitForFinished();
    }
}

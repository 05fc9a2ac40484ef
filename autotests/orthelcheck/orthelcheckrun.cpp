// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "orthelcheckrun.h"

#include "test-config.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// In a sanitized build the leak check at exit may meet a thread that is going away and say
// so: "==123==Unable to get registers from thread 122." That note is the runtime's, not
// orthel-check's, and says nothing is wrong: it is left out. Every other line stays, reports
// of the sanitizers included.
bool isSanitizerNote(const QByteArray &line)
{
    if (!line.startsWith("==")) {
        return false;
    }
    qsizetype end = 2;
    while (end < line.size() && line.at(end) >= '0' && line.at(end) <= '9') {
        ++end;
    }
    return end > 2 && line.mid(end).startsWith("==Unable to get registers from thread ");
}

// The bytes of @p err as they are, but for the leak check's notes on threads going away.
QByteArray withoutSanitizerNotes(const QByteArray &err)
{
    QByteArray kept;
    for (qsizetype begin = 0; begin < err.size();) {
        const qsizetype newline = err.indexOf('\n', begin);
        const qsizetype end = newline < 0 ? err.size() : newline + 1;
        const QByteArray line = err.mid(begin, end - begin);
        if (!isSanitizerNote(line)) {
            kept += line;
        }
        begin = end;
    }
    return kept;
}
}

OrthelCheckRun runOrthelCheck(const QStringList &arguments, const QByteArray &input, const OrthelCheckSetup &setup)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(
        QStringLiteral("QT_PLUGIN_PATH"), setup.pluginPath.isEmpty() ? QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/orthelcheck") : setup.pluginPath);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(setup.workingDirectory);
    const OrthelCheckSetup::Output output = setup.output;
    const bool inputClosed = setup.inputClosed;
    // Runs in the child after QProcess has set up its channels.
    process.setChildProcessModifier([output, inputClosed] {
        if (inputClosed) {
            close(STDIN_FILENO);
        }
        if (output == OrthelCheckSetup::Output::DevFull) {
            dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        } else if (output == OrthelCheckSetup::Output::Closed) {
            close(STDOUT_FILENO);
        } else if (output == OrthelCheckSetup::Output::BrokenPipe) {
            std::signal(SIGPIPE, SIG_IGN);
            int ends[2];
            if (pipe(ends) == 0) {
                close(ends[0]);
                dup2(ends[1], STDOUT_FILENO);
            }
        }
    });
    const QString tool = QStringLiteral(ORTHEL_BINARY_DIR "/bin/orthel-check");
    if (setup.rawArgument.isEmpty()) {
        process.start(tool, arguments);
    } else {
        // QProcess passes every argument through the locale's encoding; the shell does not.
        QString escapedBytes;
        for (const char byte : setup.rawArgument) {
            escapedBytes += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
        }
        process.start(QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" \"$(printf '%1')\"").arg(escapedBytes), tool} + arguments);
    }
    OrthelCheckRun run;
    if (!process.waitForStarted()) {
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().split('\n');
    if (run.out.constLast().isEmpty()) {
        run.out.removeLast();
    }
    run.err = withoutSanitizerNotes(process.readAllStandardError());
    return run;
}

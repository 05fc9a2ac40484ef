// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_ORTHELCHECKRUN_H
#define ORTHEL_TEST_ORTHELCHECKRUN_H

#include <QByteArrayList>
#include <QStringList>

// What a run of orthel-check as a child process left: its exit code (-1 when it did not
// start or exit normally within two minutes), the lines of its standard output and all
// of its standard error.
struct OrthelCheckRun
{
    int exitCode = -1;
    QByteArrayList out;
    QByteArray err;
};

// How a run of orthel-check is set up.
struct OrthelCheckSetup
{
    // Where standard output goes.
    enum class Output {
        Pipe,
        DevFull,
        Closed,
        // A pipe whose reader has gone, with SIGPIPE ignored.
        BrokenPipe,
    };

    // The backends the tool finds; empty: the test backends of the orthelcheck layout.
    QString pluginPath;
    Output output = Output::Pipe;
    bool inputClosed = false;
    QString workingDirectory;
    // An argument appended after the others, as raw bytes (a file name that is not UTF-8).
    QByteArray rawArgument;
};

OrthelCheckRun runOrthelCheck(const QStringList &arguments, const QByteArray &input = QByteArray(), const OrthelCheckSetup &setup = OrthelCheckSetup());

#endif

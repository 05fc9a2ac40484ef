// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_QUIETLOG_H
#define ORTHEL_QUIETLOG_H

#include <QLoggingCategory>
#include <QtGlobal>

// Damaged input makes the code under test warn, once per input: formatting the messages
// is part of the path being fuzzed, printing them would only slow the fuzzer down.
inline void discardMessages()
{
    QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.*.debug=true"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

#endif

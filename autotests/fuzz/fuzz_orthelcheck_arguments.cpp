// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// orthel-check's command line: arbitrary bytes split at NUL into arguments, decoded as
// the tool decodes its argv, then parsed. Parsing either fails with a message or gives
// options that hold together; the argument bytes survive the decoding unchanged.

#include "fuzzinput.h"

#include "checkoptions.h"
#include "localname.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("orthel-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList arguments{QStringLiteral("orthel-check")};
    if (!bytes.isEmpty()) {
        for (const QByteArray &argument : bytes.split('\0')) {
            const QString decoded = decodeLocalName(argument);
            FUZZ_CHECK(encodeLocalName(decoded) == argument);
            arguments.append(decoded);
        }
    }

    QString error;
    const std::optional<CheckOptions> options = CheckOptions::parse(arguments, &error);
    if (!options) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(error.isEmpty());
    const bool prints = options->mode == CheckOptions::Mode::Help || options->mode == CheckOptions::Mode::Version;
    FUZZ_CHECK(prints == !options->text.isEmpty());
    if (prints) {
        return 0;
    }
    FUZZ_CHECK(!options->inputs.isEmpty());
    FUZZ_CHECK(options->suggestions >= 0);
    FUZZ_CHECK(!options->language.isEmpty() || options->otherLanguages.isEmpty());
    FUZZ_CHECK(!options->otherLanguages.contains(options->language));
    for (const QString &input : options->inputs) {
        FUZZ_CHECK(input == QLatin1String("-") || arguments.contains(input));
    }
    // The same command line gives the same options.
    const std::optional<CheckOptions> again = CheckOptions::parse(arguments, &error);
    FUZZ_CHECK(again && again->mode == options->mode && again->inputs == options->inputs && again->language == options->language
        && again->otherLanguages == options->otherLanguages && again->backend == options->backend && again->detect == options->detect
        && again->suggestions == options->suggestions && again->json == options->json);
    return 0;
}

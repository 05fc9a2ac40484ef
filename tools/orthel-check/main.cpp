// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// orthel-check: checks the spelling of text files through the Orthel framework, with the
// user's configuration unless options override it, and lists misspellings line by line.
#include "checkoptions.h"
#include "filechecker.h"
#include "inputreader.h"
#include "reportwriter.h"
#include "wholetexttokenizer.h"

#include "languagefilter.h"
#include "loader.h"
#include "settingsimpl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace
{
enum ExitStatus {
    Clean = 0,
    Misspelled = 1,
    Failed = 2,
};

const QLatin1String standardInputName("<stdin>");

void complain(const QString &message)
{
    std::fprintf(stderr, "orthel-check: %s\n", qUtf8Printable(message));
}

// Opens @p path for reading ("-" is standard input); on failure says why and returns false.
bool openInput(const QString &path, QFile &file)
{
    if (path == QLatin1String("-")) {
        return file.open(STDIN_FILENO, QIODevice::ReadOnly);
    }
    file.setFileName(path);
    if (QFileInfo(path).isDir()) {
        complain(QStringLiteral("%1: is a directory").arg(path));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

QString displayName(const QString &path)
{
    return path == QLatin1String("-") ? QString(standardInputName) : path;
}

ExitStatus checkInput(const QString &path, ReportWriter &writer)
{
    QFile file;
    if (!openInput(path, file)) {
        return Failed;
    }
    InputReader reader(&file);
    FileChecker checker(&reader, &writer, displayName(path), file.isSequential() ? -1 : file.size());
    QEventLoop loop;
    QObject::connect(&checker, &Orthel::BackgroundChecker::done, &loop, &QEventLoop::quit);
    checker.start();
    loop.exec();
    writer.flush();
    if (!reader.readError().isEmpty()) {
        complain(QStringLiteral("%1: %2").arg(displayName(path), reader.readError()));
        return Failed;
    }
    if (reader.hadInvalidUtf8()) {
        complain(QStringLiteral("%1: not valid UTF-8; checked with U+FFFD in place of the invalid bytes").arg(displayName(path)));
    }
    return checker.misspellings() > 0 ? Misspelled : Clean;
}

// Prints, for every line of @p path, the dictionary the language filter picks for it.
ExitStatus guessInput(const QString &path, Orthel::LanguageFilter &filter)
{
    QFile file;
    if (!openInput(path, file)) {
        return Failed;
    }
    // atEnd() cannot tell the end of a pipe before reading; an empty read can.
    for (QByteArray bytes = file.readLine(); !bytes.isEmpty(); bytes = file.readLine()) {
        QString line = QString::fromUtf8(bytes);
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        QString language;
        if (!line.trimmed().isEmpty()) {
            filter.setBuffer(line);
            filter.next();
            if (filter.isSpellcheckable()) {
                language = filter.language();
            }
        }
        std::printf("%s\n", qUtf8Printable(language));
    }
    return Clean;
}

// The backends that serve @p code, the one that serves it now first: the default client
// when it is one of them, otherwise the loader's order.
QStringList servingBackends(const Orthel::Loader &loader, const QString &code)
{
    QStringList backends = loader.clientsForLanguage(code);
    const qsizetype chosen = backends.indexOf(loader.settings()->defaultClient());
    if (chosen > 0) {
        backends.move(chosen, 0);
    }
    return backends;
}

// The dictionaries, the preferred ones first, each with the backends that serve it; then the backends.
void listDictionaries(const Orthel::Loader &loader)
{
    const QStringList available = loader.languages();
    QStringList ordered;
    for (const QString &code : loader.settings()->preferredLanguages()) {
        if (available.contains(code) && !ordered.contains(code)) {
            ordered.append(code);
        }
    }
    for (const QString &code : available) {
        if (!ordered.contains(code)) {
            ordered.append(code);
        }
    }
    const QString defaultLanguage = loader.settings()->defaultLanguage();
    qsizetype width = 0;
    qsizetype nameWidth = 0;
    QStringList names;
    for (const QString &code : ordered) {
        width = std::max(width, code.size());
        names.append(loader.languageNameForCode(code) + (code == defaultLanguage ? QStringLiteral(" (default)") : QString()));
        nameWidth = std::max(nameWidth, names.constLast().size());
    }
    std::printf("Dictionaries:\n");
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        const QString &code = ordered.at(i);
        std::printf("  %s  %s  %s\n", qUtf8Printable(code.leftJustified(width)), qUtf8Printable(names.at(i).leftJustified(nameWidth)),
            qUtf8Printable(servingBackends(loader, code).join(QLatin1String(", "))));
    }
    std::printf("Backends:\n");
    for (const QString &client : loader.clients()) {
        std::printf("  %s\n", qUtf8Printable(client));
    }
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orthel-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTHEL_VERSION_STRING));

    QString error;
    const std::optional<CheckOptions> options = CheckOptions::parse(QCoreApplication::arguments(), &error);
    if (!options) {
        complain(error);
        return Failed;
    }
    if (options->mode == CheckOptions::Mode::Help || options->mode == CheckOptions::Mode::Version) {
        std::fputs(qUtf8Printable(options->text), stdout);
        return Clean;
    }
    Orthel::Loader *loader = Orthel::Loader::openLoader();
    error = options->applyTo(*loader);
    if (!error.isEmpty()) {
        complain(error);
        return Failed;
    }
    int status = Clean;
    switch (options->mode) {
    case CheckOptions::Mode::List:
        listDictionaries(*loader);
        break;
    case CheckOptions::Mode::Guess: {
        Orthel::LanguageFilter filter(new WholeTextTokenizer);
        for (const QString &input : options->inputs) {
            status = std::max<int>(status, guessInput(input, filter));
        }
        break;
    }
    default: {
        ReportWriter writer(options->json, options->suggestions);
        for (const QString &input : options->inputs) {
            status = std::max<int>(status, checkInput(input, writer));
        }
    }
    }
    return status;
}

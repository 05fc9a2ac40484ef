// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// orthel-check: checks the spelling of text files through the Orthel framework, with the
// user's configuration unless options override it, and lists misspellings line by line.
#include "checkoptions.h"
#include "escapedtext.h"
#include "filechecker.h"
#include "inputreader.h"
#include "localname.h"
#include "outputstream.h"
#include "parallelchecker.h"
#include "reportwriter.h"
#include "wholetexttokenizer.h"

#include "languagefilter.h"
#include "loader.h"
#include "personalwords.h"
#include "settingsimpl.h"
#include "speller.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
enum ExitStatus {
    Clean = 0,
    Misspelled = 1,
    Failed = 2,
};

const QLatin1String standardInputName("<stdin>");
// --guess judges a line by its start: enough for any language, and little memory for a huge line.
constexpr qsizetype GuessLength = 1 << 16;

// Whether each of standard input, output and error was closed at the start.
bool standardClosed[3] = {};
// In a worker: where the messages about the file being checked go, to be sent to the parent.
QByteArray *workerMessages = nullptr;
// In a worker: the log lines given since the last frame, from any thread, to be sent to the parent.
QMutex workerWarningsMutex;
QByteArray workerWarnings;

// Puts /dev/null on each of the standard descriptors that is closed, so that no file the
// program opens takes its number: standard input would then read the file (or the event
// loop's descriptor), and standard output would write into it.
void reserveStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            standardClosed[fd] = true;
            // The lowest free number: fd itself.
            if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) {
                std::_Exit(Failed);
            }
        }
    }
}

// Says what went wrong on standard error, after all that standard output holds so far.
void complain(OutputStream &out, const QString &message)
{
    const QByteArray line = "orthel-check: " + escaped(message) + '\n';
    if (workerMessages) {
        *workerMessages += line;
        return;
    }
    out.flush();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

// In a worker: keeps a log line for the next frame, formatted as Qt would print it.
void keepWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    if (type == QtFatalMsg) {
        // The process ends right after: said now or never.
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        return;
    }
    const QMutexLocker locker(&workerWarningsMutex);
    workerWarnings += line;
}

// Sends the parent process the answer for the file @p index, with the warnings given since the last one.
void sendFrame(OutputStream &out, qsizetype index, int status, const QByteArray &report, const QByteArray &messages)
{
    QByteArray warnings;
    {
        const QMutexLocker locker(&workerWarningsMutex);
        warnings = std::exchange(workerWarnings, QByteArray());
    }
    ParallelChecker::writeFrame(out, index, status, report, warnings, messages);
}

QString displayName(const QString &path)
{
    return path == QLatin1String("-") ? QString(standardInputName) : path;
}

// Opens @p path for reading ("-" is standard input); on failure says why and returns false.
// The name is opened with the bytes the user gave, also when they are not UTF-8.
bool openInput(OutputStream &out, const QString &path, QFile &file)
{
    if (path == QLatin1String("-")) {
        if (standardClosed[STDIN_FILENO]) {
            complain(out, QStringLiteral("%1: standard input is closed").arg(standardInputName));
            return false;
        }
        return file.open(STDIN_FILENO, QIODevice::ReadOnly);
    }
    const int fd = open(encodeLocalName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        complain(out, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    struct stat status = {};
    if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(fd);
        complain(out, QStringLiteral("%1: is a directory").arg(path));
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

// Reports what reading @p path found amiss; false when reading failed.
bool reportReading(OutputStream &out, const QString &path, const InputReader &reader)
{
    if (!reader.readError().isEmpty()) {
        complain(out, QStringLiteral("%1: %2").arg(displayName(path), reader.readError()));
        return false;
    }
    if (reader.hadInvalidText()) {
        complain(out,
            QStringLiteral("%1: not valid %2; checked with U+FFFD in place of the invalid bytes")
                .arg(displayName(path), QLatin1String(QStringConverter::nameForEncoding(reader.encoding()))));
    }
    return true;
}

ExitStatus checkInput(OutputStream &out, const QString &path, ReportWriter &writer)
{
    QFile file;
    if (!openInput(out, path, file)) {
        return Failed;
    }
    InputReader reader(&file);
    // No progress bar in a worker: several would draw over each other, out of the report's order.
    const bool sizeShown = !workerMessages && !file.isSequential();
    FileChecker checker(&reader, &writer, displayName(path), sizeShown ? file.size() : -1);
    checker.run();
    if (checker.outputFailed() || !reportReading(out, path, reader)) {
        return Failed;
    }
    return checker.misspellings() > 0 ? Misspelled : Clean;
}

// Prints, for every line of @p path, the dictionary the language filter picks for it.
ExitStatus guessInput(OutputStream &out, const QString &path, Orthel::LanguageFilter &filter)
{
    QFile file;
    if (!openInput(out, path, file)) {
        return Failed;
    }
    InputReader reader(&file);
    for (std::optional<QString> line = reader.nextLine(GuessLength); line && !out.failed(); line = reader.nextLine(GuessLength)) {
        QString language;
        if (!line->trimmed().isEmpty()) {
            filter.setBuffer(*line);
            filter.next();
            if (filter.isSpellcheckable()) {
                language = filter.language();
            }
        }
        out.write(QByteArray(escaped(language) + '\n'));
    }
    return reportReading(out, path, reader) ? Clean : Failed;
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
void listDictionaries(OutputStream &out, const Orthel::Loader &loader)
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
    out.write("Dictionaries:\n");
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        const QString &code = ordered.at(i);
        out.write(QByteArray("  " + escaped(code.leftJustified(width)) + "  " + escaped(names.at(i).leftJustified(nameWidth)) + "  "
            + escaped(servingBackends(loader, code).join(QLatin1String(", "))) + '\n'));
    }
    out.write("Backends:\n");
    for (const QString &client : loader.clients()) {
        out.write(QByteArray("  " + escaped(client) + '\n'));
    }
}

// --add-word, --remove-word and --personal, in that order, for the language asked for or the default one.
ExitStatus changePersonalWords(OutputStream &out, const CheckOptions &options, Orthel::Loader &loader)
{
    // Without --language: the language a check would use, the configured default when it has a dictionary.
    const QString served = Orthel::Speller().language();
    const QString language = !options.language.isEmpty() ? options.language : !served.isEmpty() ? served : loader.settings()->defaultLanguage();
    Orthel::PersonalWords personalWords;
    ExitStatus status = Clean;
    for (const QString &word : options.addWords) {
        if (!personalWords.addWord(language, word)) {
            complain(out, QStringLiteral("cannot add \"%1\" to the personal words of %2").arg(QString::fromUtf8(escaped(word)), language));
            status = Failed;
        }
    }
    for (const QString &word : options.removeWords) {
        if (!personalWords.removeWord(language, word)) {
            complain(out, QStringLiteral("cannot remove \"%1\" from the personal words of %2").arg(QString::fromUtf8(escaped(word)), language));
            status = Failed;
        }
    }
    if (options.listPersonal) {
        for (const QString &word : personalWords.words(language)) {
            out.write(QByteArray(escaped(word) + '\n'));
        }
    }
    return status;
}

// Reads one NUL-ended field of what the parent process sends; false at the end of its input.
bool readField(QByteArray *field)
{
    char *bytes = nullptr;
    size_t capacity = 0;
    const ssize_t length = getdelim(&bytes, &capacity, '\0', stdin);
    const bool read = length > 0 && bytes[length - 1] == '\0';
    if (read) {
        *field = QByteArray(bytes, length - 1);
    }
    std::free(bytes);
    return read;
}

// Reads the next "INDEX\0NAME\0" pair that the parent process sends; false at the end of its input.
bool nextFile(qsizetype *index, QString *path)
{
    QByteArray number;
    QByteArray name;
    if (!readField(&number) || !readField(&name)) {
        return false;
    }
    *index = number.toLongLong();
    *path = decodeLocalName(name);
    return true;
}

// Checks the files that the parent process sends on standard input, one at a time, and answers each with a frame.
int runWorker(OutputStream &out, const CheckOptions &options)
{
    OutputStream report;
    ReportWriter writer(&report, options.json, options.suggestions);
    qsizetype index = 0;
    QString path;
    while (!out.failed() && nextFile(&index, &path)) {
        QByteArray messages;
        workerMessages = &messages;
        const int status = checkInput(report, path, writer);
        workerMessages = nullptr;
        sendFrame(out, index, status, report.take(), messages);
    }
    return Clean;
}

// Whether @p path is this process's standard input: "-", or a name of the same file
// (/dev/stdin, /proc/self/fd/0), which a worker would open as its own standard input, the
// pipe its files come through.
bool namesStandardInput(const QString &path)
{
    if (path == QLatin1String("-")) {
        return true;
    }
    struct stat input = {};
    struct stat named = {};
    return fstat(STDIN_FILENO, &input) == 0 && stat(encodeLocalName(path).constData(), &named) == 0 && named.st_dev == input.st_dev
        && named.st_ino == input.st_ino;
}

// How many files to check at once: one when standard input is among them, which only
// this process can read.
int jobsFor(const CheckOptions &options)
{
    if (std::any_of(options.inputs.cbegin(), options.inputs.cend(), namesStandardInput)) {
        return 1;
    }
    const int jobs = options.jobs > 0 ? options.jobs : QThread::idealThreadCount();
    return int(std::min<qsizetype>(jobs, options.inputs.size()));
}

// Checks the files in worker processes, which load the dictionaries; this process only prints.
int checkInParallel(OutputStream &out, const CheckOptions &options)
{
    ParallelChecker checker(&out, options.workerArguments());
    checker.start(options.inputs, jobsFor(options));
    const int status = checker.finish();
    if (!checker.error().isEmpty()) {
        complain(out, checker.error());
    }
    return status;
}

// The arguments as given: a file name that is not UTF-8 keeps its bytes.
QStringList localArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(decodeLocalName(argv[i]));
    }
    return arguments;
}

int run(OutputStream &out, int argc, char **argv)
{
    QString error;
    const std::optional<CheckOptions> options = CheckOptions::parse(localArguments(argc, argv), &error);
    if (!options) {
        complain(out, error);
        return Failed;
    }
    if (options->mode == CheckOptions::Mode::Help || options->mode == CheckOptions::Mode::Version) {
        out.write(options->text.toUtf8());
        return Clean;
    }
    if (options->mode == CheckOptions::Mode::Check && !options->worker && jobsFor(*options) > 1) {
        return checkInParallel(out, *options);
    }
    if (options->worker) {
        // Sent with the reports, so that the parent prints what every worker says only once.
        qInstallMessageHandler(keepWarning);
    }
    Orthel::Loader *loader = Orthel::Loader::openLoader();
    error = options->applyTo(*loader);
    if (error.isEmpty()) {
        error = options->dictionaryError(*loader);
    }
    if (!error.isEmpty()) {
        if (!options->worker) {
            complain(out, error);
            return Failed;
        }
        // Said by the parent process, once for all workers (index -1).
        QByteArray messages;
        workerMessages = &messages;
        complain(out, error);
        workerMessages = nullptr;
        sendFrame(out, -1, Failed, QByteArray(), messages);
        return Failed;
    }
    int status = Clean;
    switch (options->mode) {
    case CheckOptions::Mode::List:
        listDictionaries(out, *loader);
        break;
    case CheckOptions::Mode::Words:
        status = changePersonalWords(out, *options, *loader);
        break;
    case CheckOptions::Mode::Guess: {
        Orthel::LanguageFilter filter(new WholeTextTokenizer);
        for (const QString &input : options->inputs) {
            status = std::max<int>(status, guessInput(out, input, filter));
        }
        break;
    }
    default: {
        if (options->worker) {
            return runWorker(out, *options);
        }
        ReportWriter writer(&out, options->json, options->suggestions);
        for (qsizetype i = 0; i < options->inputs.size() && !out.failed(); ++i) {
            status = std::max<int>(status, checkInput(out, options->inputs.at(i), writer));
        }
    }
    }
    return status;
}

// Ends the process with @p status. The dictionaries' memory goes back with the process:
// freeing an engine's tables one by one takes longer than checking a page with them, so
// nothing is destroyed, except where a leak checker wants to see everything freed.
int finish(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    return status;
#else
    std::fflush(stderr);
    std::_Exit(status);
#endif
}
}

int main(int argc, char **argv)
{
    reserveStandardDescriptors();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orthel-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTHEL_VERSION_STRING));
    OutputStream out(STDOUT_FILENO, standardClosed[STDOUT_FILENO]);
    int status = run(out, argc, argv);
    if (!out.flush()) {
        complain(out, QStringLiteral("standard output: %1").arg(out.errorString()));
        status = Failed;
    }
    return finish(status);
}

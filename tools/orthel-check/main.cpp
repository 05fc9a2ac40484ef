// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// orthel-check: checks the spelling of text files through the Orthel framework, with the
// user's configuration unless options override it, and lists misspellings line by line.
#include "filechecker.h"
#include "inputreader.h"
#include "reportwriter.h"
#include "wholetexttokenizer.h"

#include "languagefilter.h"
#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"

#include <QCommandLineParser>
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

constexpr int DefaultSuggestions = 5;
const QLatin1String standardInputName("<stdin>");

void complain(const QString &message)
{
    std::fprintf(stderr, "orthel-check: %s\n", qUtf8Printable(message));
}

// QCommandLineParser knows no option with an optional value: a bare --suggest asks for
// the default number of suggestions.
QStringList withSuggestDefault(QStringList arguments)
{
    for (QString &argument : arguments) {
        if (argument == QLatin1String("--")) {
            break;
        }
        if (argument == QLatin1String("--suggest")) {
            argument = QStringLiteral("--suggest=%1").arg(DefaultSuggestions);
        }
    }
    return arguments;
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

QtMessageHandler previousMessageHandler = nullptr;

// With --backend the user has chosen the engine: that languages it lacks go to another
// backend is what the option promises, not something to warn about once per language.
void hideDefaultClientFallbacks(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "vf.orthel.core") == 0 && message.startsWith(QLatin1String("Default client "))) {
        return;
    }
    if (previousMessageHandler) {
        previousMessageHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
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

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks the spelling of UTF-8 text files and prints each misspelled word as FILE:LINE:COLUMN: WORD\n"
                       "(lines and columns from 1, columns in characters). Reads standard input when no FILE is given or FILE is -.\n"
                       "Without options the user's spell-checking configuration applies (default language, language detection).\n"
                       "Exit status: 0 when nothing is misspelled, 1 when something is, 2 on errors."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption languageOption({QStringLiteral("l"), QStringLiteral("language")},
        QStringLiteral("Check with the dictionary <code> (e.g. en_US); language detection is then off unless --detect is given."), QStringLiteral("code"));
    const QCommandLineOption detectOption(QStringLiteral("detect"), QStringLiteral("Detect the language of every sentence and check it with that dictionary."));
    const QCommandLineOption noDetectOption(QStringLiteral("no-detect"), QStringLiteral("Check every sentence with the one dictionary."));
    const QCommandLineOption suggestOption(QStringLiteral("suggest"),
        QStringLiteral("Append up to <n> suggestions to each misspelling (--suggest alone: %1). Computed once per distinct word.").arg(DefaultSuggestions),
        QStringLiteral("n"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
        QStringLiteral("Write one JSON object per misspelling and line: file, line, column, offset and length (in characters), "
                       "word, language, suggestions."));
    const QCommandLineOption backendOption(QStringLiteral("backend"),
        QStringLiteral("Check with the backend <name> (e.g. Aspell); languages it lacks are checked by the others."), QStringLiteral("name"));
    const QCommandLineOption listOption(QStringLiteral("list"),
        QStringLiteral(
            "List the installed dictionaries (preferred first) with the backends that serve them (the one used first), and the backends, then exit."));
    const QCommandLineOption guessOption(
        QStringLiteral("guess"), QStringLiteral("Print for every input line the dictionary that language detection picks (an empty line for none)."));
    parser.addOptions({languageOption, detectOption, noDetectOption, suggestOption, jsonOption, backendOption, listOption, guessOption});
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("The files to check; - is standard input."), QStringLiteral("[FILE...]"));

    if (!parser.parse(withSuggestDefault(QCoreApplication::arguments()))) {
        complain(parser.errorText() + QStringLiteral(" (see --help)"));
        return Failed;
    }
    if (parser.isSet(helpOption)) {
        parser.showHelp(Clean);
    }
    if (parser.isSet(versionOption)) {
        parser.showVersion();
    }
    if (parser.isSet(detectOption) && parser.isSet(noDetectOption)) {
        complain(QStringLiteral("--detect and --no-detect exclude each other"));
        return Failed;
    }
    if (parser.isSet(listOption) && parser.isSet(guessOption)) {
        complain(QStringLiteral("--list and --guess exclude each other"));
        return Failed;
    }
    int suggestions = 0;
    if (parser.isSet(suggestOption)) {
        bool ok = false;
        suggestions = parser.value(suggestOption).toInt(&ok);
        if (!ok || suggestions < 0) {
            complain(QStringLiteral("--suggest needs a number of suggestions, not \"%1\"").arg(parser.value(suggestOption)));
            return Failed;
        }
    }

    Orthel::Loader *loader = Orthel::Loader::openLoader();
    // Options change the configuration of this process only; nothing is saved.
    Orthel::SettingsImpl *settings = loader->settings();
    if (parser.isSet(backendOption) && !settings->setDefaultClient(parser.value(backendOption))) {
        complain(QStringLiteral("no backend named \"%1\" (--list shows the installed ones)").arg(parser.value(backendOption)));
        return Failed;
    }
    if (parser.isSet(backendOption)) {
        previousMessageHandler = qInstallMessageHandler(hideDefaultClientFallbacks);
    }
    if (parser.isSet(listOption)) {
        listDictionaries(*loader);
        return Clean;
    }
    if (parser.isSet(languageOption)) {
        const QString language = parser.value(languageOption);
        if (!loader->languages().contains(language)) {
            complain(QStringLiteral("no dictionary for the language \"%1\" (--list shows the installed ones)").arg(language));
            return Failed;
        }
        settings->setDefaultLanguage(language);
        if (parser.isSet(backendOption) && !loader->clientsForLanguage(language).contains(settings->defaultClient())) {
            complain(QStringLiteral("the backend \"%1\" has no dictionary for the language \"%2\"").arg(settings->defaultClient(), language));
            return Failed;
        }
    }
    if (parser.isSet(detectOption) || parser.isSet(noDetectOption) || parser.isSet(languageOption)) {
        settings->setAutodetectLanguage(parser.isSet(detectOption));
    }
    if (!Orthel::Speller().isValid()) {
        complain(loader->languages().isEmpty()
                ? QStringLiteral("no dictionary is installed (--list shows the backends)")
                : QStringLiteral("no dictionary for the default language \"%1\"; choose one with --language").arg(settings->defaultLanguage()));
        return Failed;
    }

    QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty()) {
        inputs.append(QStringLiteral("-"));
    }
    int status = Clean;
    if (parser.isSet(guessOption)) {
        Orthel::LanguageFilter filter(new WholeTextTokenizer);
        for (const QString &input : std::as_const(inputs)) {
            status = std::max<int>(status, guessInput(input, filter));
        }
        return status;
    }
    ReportWriter writer(parser.isSet(jsonOption), suggestions);
    for (const QString &input : std::as_const(inputs)) {
        status = std::max<int>(status, checkInput(input, writer));
    }
    return status;
}

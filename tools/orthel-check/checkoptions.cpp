// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "checkoptions.h"

#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMap>

namespace
{
constexpr int DefaultSuggestions = 5;

// QCommandLineParser knows no option with an optional value: a bare --suggest asks for
// the default number of suggestions.
QStringList withSuggestDefault(QStringList arguments)
{
    for (QString &argument : arguments) {
        // What follows -- is a file name, so a file called --suggest is left as it is.
        if (argument == QLatin1String("--")) {
            break;
        }
        // Only the bare form is rewritten; --suggest=3 passes through. The number must therefore
        // be attached: in "--suggest 3" the option becomes --suggest=5 and 3 is taken as a file.
        if (argument == QLatin1String("--suggest")) {
            argument = QStringLiteral("--suggest=%1").arg(DefaultSuggestions);
        }
    }
    return arguments;
}

// Reads the whole number given to @p option into @p count; false when it is not one or is
// below @p minimum.
bool readCount(const QCommandLineParser &parser, const QCommandLineOption &option, int minimum, int *count)
{
    // toInt() clears ok for text, an empty value and a number too large for int. The count is
    // written even then, so a caller must drop it when the result is false. With a value of 0,
    // --suggest (minimum 0) passes and --jobs (minimum 1) fails.
    bool ok = false;
    *count = parser.value(option).toInt(&ok);
    return ok && *count >= minimum;
}

// " (tried A: why; B: why)" for the backends that could not load @p language, in the order
// they were tried; empty when none was.
QString failedLoads(const Orthel::Loader &loader, const QString &language)
{
    const QMap<QString, QString> failed = loader.failedClients(language);
    QStringList tried;
    // Walks the loader's list rather than the map, whose keys are sorted by name and would lose
    // the order of trial.
    for (const QString &client : loader.clientsForLanguage(language)) {
        if (failed.contains(client)) {
            tried.append(client + QLatin1String(": ") + failed.value(client));
        }
    }
    return tried.isEmpty() ? QString() : QStringLiteral(" (tried %1)").arg(tried.join(QLatin1String("; ")));
}
}

// Turns the command line into options in three steps: declare the options, let the parser split
// the arguments, then check combinations and convert values. A failure gives nullopt with a
// message in error, which must not be null. Help and version return early with just mode and text
// filled in.
std::optional<CheckOptions> CheckOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks the spelling of text files and prints each misspelled word as FILE:LINE:COLUMN: WORD\n"
                       "(lines and columns from 1, columns in characters). Reads standard input when no FILE is given or FILE is -.\n"
                       "Files are read as UTF-8, or as UTF-16 or UTF-32 when they start with that encoding's byte order mark\n"
                       "or, without one, with ASCII characters between NUL bytes. Names and words are printed with control\n"
                       "and bidi characters escaped (\\n, \\u{202e}; \\xHH for a byte of a name that is not UTF-8).\n"
                       "Without options the user's spell-checking configuration applies (default language, language detection).\n"
                       "Exit status: 0 when nothing is misspelled, 1 when something is, 2 on errors."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption languageOption({QStringLiteral("l"), QStringLiteral("language")},
        QStringLiteral("Check with the dictionary <code> (e.g. en_US); language detection is then off unless --detect is given. "
                       "A list (en_US,de_DE) checks against all of them: a word is misspelled only when none accepts it; the first "
                       "is asked first, or with --detect the sentence's language."),
        QStringLiteral("code"));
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
    const QCommandLineOption guessOption(QStringLiteral("guess"),
        QStringLiteral("Print for every input line the dictionary that language detection picks from the line's first 65,536 "
                       "characters (an empty line for none)."));
    const QCommandLineOption jobsOption({QStringLiteral("j"), QStringLiteral("jobs")},
        QStringLiteral("Check up to <n> files at once, in as many processes (default: the number of processors); the report "
                       "still lists each file's lines together, in the order the files were given. Standard input among the "
                       "files means one at a time."),
        QStringLiteral("n"));
    // A process started by -j: it reads the files to check from standard input and sends each one's report back.
    QCommandLineOption workerOption(QStringLiteral("worker"));
    // Needs a call after construction, which is why this option alone is not const.
    // workerArguments() is what puts it on a command line.
    workerOption.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption personalOption(QStringLiteral("personal"),
        QStringLiteral("List the personal words of the language (--language, or the default one), one a line, after the changes "
                       "--add-word and --remove-word make; then exit."));
    const QCommandLineOption addWordOption(QStringLiteral("add-word"),
        QStringLiteral("Add <word> to the personal words of the language (may be given more than once); then exit."), QStringLiteral("word"));
    const QCommandLineOption removeWordOption(QStringLiteral("remove-word"),
        QStringLiteral("Remove <word> from the personal words of the language (may be given more than once); then exit."), QStringLiteral("word"));
    // Each option must be registered before parsing, or the parser rejects it as unknown.
    parser.addOptions({languageOption, detectOption, noDetectOption, suggestOption, jsonOption, backendOption, listOption, guessOption, jobsOption,
        workerOption, personalOption, addWordOption, removeWordOption});
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("The files to check; - is standard input."), QStringLiteral("[FILE...]"));

    // parse() merely records the result. process() would print help, version or errors and end the
    // program itself, leaving the caller no say.
    if (!parser.parse(withSuggestDefault(arguments))) {
        *error = parser.errorText() + QStringLiteral(" (see --help)");
        return std::nullopt;
    }
    CheckOptions options;
    // Tested before the combinations below, so --help still answers next to options that exclude
    // each other. An unknown option has already failed above.
    if (parser.isSet(helpOption)) {
        options.mode = Mode::Help;
        options.text = parser.helpText();
        return options;
    }
    if (parser.isSet(versionOption)) {
        options.mode = Mode::Version;
        options.text = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return options;
    }
    if (parser.isSet(detectOption) && parser.isSet(noDetectOption)) {
        *error = QStringLiteral("--detect and --no-detect exclude each other");
        return std::nullopt;
    }
    if (parser.isSet(listOption) && parser.isSet(guessOption)) {
        *error = QStringLiteral("--list and --guess exclude each other");
        return std::nullopt;
    }
    // The default from the declaration of CheckOptions stays when the option is absent. A value
    // such as -1 or x is refused, while 0 is accepted.
    if (parser.isSet(suggestOption) && !readCount(parser, suggestOption, 0, &options.suggestions)) {
        *error = QStringLiteral("--suggest needs a number of suggestions, not \"%1\"").arg(parser.value(suggestOption));
        return std::nullopt;
    }
    options.listPersonal = parser.isSet(personalOption);
    // values() collects each occurrence, so --add-word a --add-word b adds both; value(), used for
    // the language and the backend, returns the last one.
    options.addWords = parser.values(addWordOption);
    options.removeWords = parser.values(removeWordOption);
    const bool words = options.listPersonal || !options.addWords.isEmpty() || !options.removeWords.isEmpty();
    // Looks at the parser's own list of files, since inputs later gets a "-" that the user did not
    // type.
    if (words && (parser.isSet(listOption) || parser.isSet(guessOption) || !parser.positionalArguments().isEmpty())) {
        *error = QStringLiteral("--personal, --add-word and --remove-word take no files and exclude --list and --guess");
        return std::nullopt;
    }
    // The checks above let at most one of list, guess and words through, so the order of these
    // tests decides nothing.
    options.mode = parser.isSet(listOption) ? Mode::List : parser.isSet(guessOption) ? Mode::Guess : words ? Mode::Words : Mode::Check;
    // Traced for "en_US, ,de_DE,en_US": the split keeps the part that is just a space, trimming
    // empties it, removeAll() drops it and removeDuplicates() keeps the first en_US. What remains
    // is en_US as the language and de_DE as the other one.
    QStringList languages = parser.value(languageOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &code : languages) {
        code = code.trimmed();
    }
    languages.removeAll(QString());
    languages.removeDuplicates();
    // value(0) gives an empty string for an empty list, where indexing would be invalid.
    options.language = languages.value(0);
    options.otherLanguages = languages.mid(1);
    options.backend = parser.value(backendOption);
    // Catches an option that was given but names nothing, such as --language with a lone comma;
    // without the option an empty language means the configured default.
    if (parser.isSet(languageOption) && options.language.isEmpty()) {
        *error = QStringLiteral("--language needs a dictionary code (--list shows the installed ones)");
        return std::nullopt;
    }
    if (parser.isSet(backendOption) && options.backend.isEmpty()) {
        *error = QStringLiteral("--backend needs a backend name (--list shows the installed ones)");
        return std::nullopt;
    }
    // A dictionary named on the command line is one language: detection only when asked for.
    if (parser.isSet(detectOption) || parser.isSet(noDetectOption) || parser.isSet(languageOption)) {
        // detect has three states. It is true with --detect, false with --no-detect or with
        // --language alone, and stays unset when none of them is given, so that applyTo() leaves
        // the user's setting as it is.
        options.detect = parser.isSet(detectOption);
    }
    options.json = parser.isSet(jsonOption);
    // Zero is refused here, unlike for --suggest, since at least one file must be checked at a
    // time.
    if (parser.isSet(jobsOption) && !readCount(parser, jobsOption, 1, &options.jobs)) {
        *error = QStringLiteral("--jobs needs a number of files to check at once, not \"%1\"").arg(parser.value(jobsOption));
        return std::nullopt;
    }
    options.worker = parser.isSet(workerOption);
    options.inputs = parser.positionalArguments();
    // Gives the later code one case less: standard input is an ordinary entry, and the list is not
    // empty.
    if (options.inputs.isEmpty()) {
        options.inputs.append(QStringLiteral("-"));
    }
    return options;
}

// The reverse of parse() for a process started by -j: each argument written here must be read back
// there as the same value. An option that affects how a file is checked or reported has to be
// added in both places. The files and the number of jobs are left out.
QStringList CheckOptions::workerArguments() const
{
    QStringList arguments{QStringLiteral("--worker")};
    if (!language.isEmpty()) {
        // Joined in the order parse() splits them, so the first language stays the first: en_US
        // with de_DE as the other becomes en_US,de_DE.
        arguments << QStringLiteral("--language") << (QStringList{language} + otherLanguages).join(QLatin1Char(','));
    }
    if (!backend.isEmpty()) {
        arguments << QStringLiteral("--backend") << backend;
    }
    // Tests whether a choice was made, not which one. An unset value passes nothing, and the
    // worker then follows the user's configuration too.
    if (detect) {
        arguments << (*detect ? QStringLiteral("--detect") : QStringLiteral("--no-detect"));
    }
    if (suggestions > 0) {
        // Written with its number attached, because withSuggestDefault() would replace a bare
        // --suggest by the default.
        arguments << QStringLiteral("--suggest=%1").arg(suggestions);
    }
    if (json) {
        arguments << QStringLiteral("--json");
    }
    return arguments;
}

// Writes the options into the loader's settings and returns an empty string, or a message when a
// backend or language is not available. Options that were not given leave the configuration
// untouched. The backend is set first, so it is already in force when a language is refused.
QString CheckOptions::applyTo(Orthel::Loader &loader) const
{
    Orthel::SettingsImpl *settings = loader.settings();
    if (!backend.isEmpty()) {
        if (!settings->setDefaultClient(backend)) {
            return QStringLiteral("no backend named \"%1\" (--list shows the installed ones)").arg(backend);
        }
        // The user has chosen the engine: that languages it lacks go to another backend is
        // what the option promises, not something to warn about once per language.
        QLoggingCategory::setFilterRules(QStringLiteral("vf.orthel.core.fallback.warning=false"));
    }
    // The dictionaries are listed whatever language is asked for; personal words need no dictionary.
    if (mode == Mode::List || mode == Mode::Words) {
        return QString();
    }
    if (!language.isEmpty()) {
        // All languages are checked before the first one is written, so one bad code in a list
        // leaves the language settings as they were.
        for (const QString &code : (QStringList{language} + otherLanguages)) {
            if (!loader.languages().contains(code)) {
                return QStringLiteral("no dictionary for the language \"%1\" (--list shows the installed ones)").arg(code);
            }
            // A backend may lack other languages, which then fall back, but not one that was named
            // together with it.
            if (!backend.isEmpty() && !loader.clientsForLanguage(code).contains(backend)) {
                return QStringLiteral("the backend \"%1\" has no dictionary for the language \"%2\"").arg(backend, code);
            }
        }
        settings->setDefaultLanguage(language);
        // The languages named are the user's languages of this run: with several, a word
        // is wrong only when none of them accepts it; with one, that one alone decides.
        if (!otherLanguages.isEmpty()) {
            settings->setPreferredLanguages(otherLanguages);
        }
        // Written in both cases, because the user's configuration may have it switched on while a
        // single language was asked for.
        settings->setCheckAllLanguages(!otherLanguages.isEmpty());
    }
    // True whenever a choice was made, including --no-detect; the value itself is what gets
    // written.
    if (detect) {
        settings->setAutodetectLanguage(*detect);
    }
    return QString();
}

// Explains why nothing can be checked, or returns an empty string when a speller is usable. Call
// it after applyTo(), whose default language and backend decide what the Speller made here loads.
// The causes run from general to specific: no dictionary at all, none for the language named, none
// for the configured default.
QString CheckOptions::dictionaryError(Orthel::Loader &loader) const
{
    if (Orthel::Speller().isValid()) {
        return QString();
    }
    const Orthel::SettingsImpl *settings = loader.settings();
    if (loader.languages().isEmpty()) {
        return QStringLiteral("no dictionary is installed (--list shows the backends)");
    }
    if (!language.isEmpty()) {
        // Both values go into one arg() call, so a %1 inside a backend's failure text is not taken
        // for a placeholder. With one failed backend the result reads: no dictionary for de_DE
        // (tried Aspell: reason).
        return QStringLiteral("no dictionary for %1%2").arg(language, failedLoads(loader, language));
    }
    return QStringLiteral("no dictionary for the default language \"%1\"%2; choose one with --language")
        .arg(settings->defaultLanguage(), failedLoads(loader, settings->defaultLanguage()));
}

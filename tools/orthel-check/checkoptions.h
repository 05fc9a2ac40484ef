// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHELCHECK_CHECKOPTIONS_H
#define ORTHELCHECK_CHECKOPTIONS_H

#include <QString>
#include <QStringList>

#include <optional>

namespace Orthel
{
class Loader;
}

// What one run of orthel-check is asked to do, read from its command line.
//
// parse() needs nothing installed: it reads and checks the arguments alone. applyTo()
// then checks the options against the installed backends and sets the configuration of
// this process (nothing is saved); dictionaryError() loads the dictionary they ask for.
struct CheckOptions
{
    enum class Mode {
        Check,
        List,
        Guess,
        // Changes or lists the personal words of the language.
        Words,
        Help,
        Version,
    };

    // Reads @p arguments (the program name first); on a fault says why in @p error.
    static std::optional<CheckOptions> parse(const QStringList &arguments, QString *error);

    // Checks the options against @p loader and applies them to its settings; on a fault
    // returns a message for the user, otherwise an empty string.
    QString applyTo(Orthel::Loader &loader) const;
    // Loads the dictionary that the applied options ask for; when none can be loaded,
    // returns a message for the user that says why, otherwise an empty string.
    QString dictionaryError(Orthel::Loader &loader) const;
    // The arguments that make a worker process check as these options ask.
    QStringList workerArguments() const;

    Mode mode = Mode::Check;
    // What --help or --version prints.
    QString text;
    // Empty: the configured default language.
    QString language;
    // The other languages of a list given with --language, checked against too.
    QStringList otherLanguages;
    // Empty: the configured default backend.
    QString backend;
    // Unset: the configured detection switch.
    std::optional<bool> detect;
    int suggestions = 0;
    bool json = false;
    // Files checked at once; 0: as many as there are processors.
    int jobs = 0;
    // Whether this process checks files for another one (see -j).
    bool worker = false;
    // Mode::Words: what --add-word and --remove-word name, in order, and whether --personal lists the words after.
    QStringList addWords;
    QStringList removeWords;
    bool listPersonal = false;
    // Never empty: "-" (standard input) when no file is named.
    QStringList inputs;
};

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_GUESSLANGUAGE_H
#define ORTHEL_GUESSLANGUAGE_H

#include "orthelcore_export.h"

#include <QString>
#include <QStringList>

namespace Orthel
{
class GuessLanguagePrivate;

/**
 * Guesses which installed dictionary fits a short text, typically one sentence.
 *
 * Three kinds of evidence are combined, cheapest first: the Unicode scripts of the text's
 * letters narrow the candidates to the languages written in them that have a dictionary;
 * letter-trigram models rank these languages (not their regional variants) within each
 * script; and the dictionaries of the closest languages vote, each scoring the share of the
 * words it accepts less a handicap for its distance in trigrams. A dictionary is loaded only
 * while its language can still win. The caller's suggestions (say, the language of the
 * previous sentence and the default language) join the vote when they write the text's
 * script, pick the variant of the language found (en_GB rather than en_US), and are the
 * fallback when nothing else decides. Without them the language's usual locale answers
 * (de_DE for German).
 *
 * The tables behind the guess (installed dictionaries, the locales of each script, the
 * trigram models) are built once per process, by the first guesser, and shared by all
 * guessers; dictionaries installed later are not seen. Use guessers from one thread only.
 *
 * \code
 * Orthel::GuessLanguage guesser;
 * guesser.setLimits(5, 0.1);
 * const QString dictionary = guesser.identify(sentence, {previousDictionary});
 * \endcode
 *
 * \since 0.1
 * \sa LanguageFilter, Loader
 */
class ORTHELCORE_EXPORT GuessLanguage
{
public:
    /// Creates a guesser with the limits 1 and 0.0, which leave the trigram models unused.
    GuessLanguage();
    ~GuessLanguage();

    /**
     * Sets the limits of the trigram ranking: at most @p maxResults languages per script
     * are kept, and runners-up only while the summed relative gaps of their scores stay
     * below @p gapLimit. Unless both are positive, trigram ranking is not used. Not validated.
     */
    void setLimits(int maxResults, double gapLimit);

    /**
     * The name of the installed dictionary that best fits @p text, or a null string when
     * none can be found (always for an empty text). @p suggestions are dictionary names the
     * caller considers likely, best first; names of dictionaries that are not installed
     * (null and empty ones included) are ignored and never returned.
     */
    QString identify(const QString &text, const QStringList &suggestions = QStringList()) const;

private:
    friend QString identifyAfter(const GuessLanguage &, const QString &, const QString &, const QStringList &);
    GuessLanguagePrivate *const d;
    Q_DISABLE_COPY(GuessLanguage)
};
}

#endif

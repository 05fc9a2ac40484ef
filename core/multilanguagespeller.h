// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_MULTILANGUAGESPELLER_H
#define ORTHEL_MULTILANGUAGESPELLER_H

#include "orthelcore_export.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;

namespace Orthel
{
class MultiLanguageSpellerPrivate;
class Speller;

/**
 * A replacement candidate together with the language whose dictionary offered it.
 *
 * \since 0.2
 * \sa MultiLanguageSpeller::suggest()
 */
struct ORTHELCORE_EXPORT LabelledSuggestion
{
    /// The replacement.
    QString word;
    /// The code of the dictionary that suggested it, such as "de_DE".
    QString language;

    /// Whether both the word and its language are the same.
    bool operator==(const LabelledSuggestion &other) const
    {
        return word == other.word && language == other.language;
    }
};

/**
 * Checks words against several languages at once: a word is misspelled only when no
 * dictionary of the languages accepts it.
 *
 * One language is the primary one, usually the language detected for the sentence at
 * hand: it is asked first, and the others only about the words it rejects, so checking
 * text of the primary language costs little more than checking one language. Its
 * suggestions come first, then those of the other languages in their order, each word
 * once and labelled with its language; additions go to the primary language.
 *
 * Languages without a dictionary are left out. With no language at all every word is
 * correct, as with an invalid Speller.
 *
 * \code
 * Orthel::MultiLanguageSpeller speller({QStringLiteral("en_US"), QStringLiteral("de_DE")});
 * speller.setPrimaryLanguage(QStringLiteral("de_DE"));
 * speller.isMisspelled(QStringLiteral("meeting")); // false: en_US knows it
 * \endcode
 *
 * \since 0.2
 * \sa Speller, Settings::checkAllLanguages
 */
class ORTHELCORE_EXPORT MultiLanguageSpeller
{
public:
    /// A speller over @p languages (codes such as "en_US"); the first one is the primary language.
    explicit MultiLanguageSpeller(const QStringList &languages = {});
    ~MultiLanguageSpeller();
    /// A speller over the same languages with the same primary language.
    MultiLanguageSpeller(const MultiLanguageSpeller &other);
    /// Takes over the languages and the primary language of @p other.
    MultiLanguageSpeller &operator=(const MultiLanguageSpeller &other);

    /**
     * Checks against @p languages from now on, in that order; codes without a dictionary
     * and repeated codes are dropped. The primary language stays when it is among them,
     * otherwise the first language becomes primary.
     */
    void setLanguages(const QStringList &languages);
    /// The languages checked against, the primary language first.
    QStringList languages() const;

    /**
     * Asks @p language first from now on. A variant of one of languages() (de_AT when
     * de_DE is among them) makes that language primary; any other language is added for
     * as long as it is primary, so that the sentence's own language is always checked.
     */
    void setPrimaryLanguage(const QString &language);
    /// The language asked first; empty when there is no language.
    QString primaryLanguage() const;

    /// Whether at least one language has a dictionary.
    bool isValid() const;

    /// Whether some language accepts @p word.
    bool isCorrect(const QString &word) const;
    /// Whether no language accepts @p word.
    bool isMisspelled(const QString &word) const;
    /// The first language, primary first, that accepts @p word; empty when none does.
    QString acceptingLanguage(const QString &word) const;

    /**
     * Up to @p max replacements for @p word (all when negative): the primary language's
     * first, then the other languages' in their order, each word once (the first language
     * that offers it keeps it).
     */
    QList<LabelledSuggestion> suggest(const QString &word, int max = -1) const;
    /**
     * As suggest(), without blocking the caller: every language is asked at once, and
     * @p done gets the merged list once, on @p context's thread, in the same order as
     * suggest() gives it. It comes when the last language has answered, or as soon as the
     * languages ahead of the first one still looking have given @p max suggestions (the
     * others could not change them), and at the latest after about 300 ms with the answers
     * that came by then: a language whose engine took longer offers nothing for @p word
     * (see Speller::suggestLater()). A menu can show at once and fill in the suggestions
     * when they come. Nothing is called once @p context is destroyed; the speller itself
     * may go meanwhile. The caller's thread runs an event loop and owns @p context.
     * \since 0.2
     */
    void suggestLater(const QString &word, int max, const QObject *context, std::function<void(const QList<LabelledSuggestion> &)> done) const;

    /// Adds @p word to the personal dictionary of the primary language.
    bool addToPersonal(const QString &word);
    /// Accepts @p word in the primary language until the process ends.
    bool addToSession(const QString &word);

private:
    Speller *primarySpeller();

    std::unique_ptr<MultiLanguageSpellerPrivate> d;
};
}

#endif

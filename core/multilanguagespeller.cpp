// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "multilanguagespeller.h"
#include "speller.h"

#include <QSet>

namespace Orthel
{
class MultiLanguageSpellerPrivate
{
public:
    // The languages as asked for, before those without a dictionary are dropped.
    QStringList requested;
    // One handle per language with a dictionary, the primary one first.
    QList<Speller> spellers;

    void rebuild(const QStringList &languages, const QString &primary);
};

void MultiLanguageSpellerPrivate::rebuild(const QStringList &languages, const QString &primary)
{
    requested = languages;
    QStringList ordered;
    if (!primary.isEmpty()) {
        ordered.append(primary);
    }
    ordered += languages;

    spellers.clear();
    QSet<QString> seen;
    for (const QString &language : std::as_const(ordered)) {
        if (language.isEmpty() || seen.contains(language)) {
            continue;
        }
        seen.insert(language);
        Speller speller(language);
        // A handle without a backend speller accepts every word; it would hide the
        // misspellings of every other language.
        if (speller.isValid() && speller.language() == language) {
            spellers.append(speller);
        }
    }
}

MultiLanguageSpeller::MultiLanguageSpeller(const QStringList &languages)
    : d(new MultiLanguageSpellerPrivate)
{
    d->rebuild(languages, QString());
}

MultiLanguageSpeller::~MultiLanguageSpeller() = default;

MultiLanguageSpeller::MultiLanguageSpeller(const MultiLanguageSpeller &other)
    : d(new MultiLanguageSpellerPrivate(*other.d))
{
}

MultiLanguageSpeller &MultiLanguageSpeller::operator=(const MultiLanguageSpeller &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

void MultiLanguageSpeller::setLanguages(const QStringList &languages)
{
    const QString primary = primaryLanguage();
    d->rebuild(languages, languages.contains(primary) ? primary : QString());
}

QStringList MultiLanguageSpeller::languages() const
{
    QStringList codes;
    codes.reserve(d->spellers.size());
    for (const Speller &speller : std::as_const(d->spellers)) {
        codes.append(speller.language());
    }
    return codes;
}

void MultiLanguageSpeller::setPrimaryLanguage(const QString &language)
{
    if (language != primaryLanguage()) {
        d->rebuild(d->requested, language);
    }
}

QString MultiLanguageSpeller::primaryLanguage() const
{
    return d->spellers.isEmpty() ? QString() : d->spellers.constFirst().language();
}

bool MultiLanguageSpeller::isValid() const
{
    return !d->spellers.isEmpty();
}

bool MultiLanguageSpeller::isCorrect(const QString &word) const
{
    return d->spellers.isEmpty() || !acceptingLanguage(word).isEmpty();
}

bool MultiLanguageSpeller::isMisspelled(const QString &word) const
{
    return !isCorrect(word);
}

QString MultiLanguageSpeller::acceptingLanguage(const QString &word) const
{
    for (const Speller &speller : std::as_const(d->spellers)) {
        if (speller.isCorrect(word)) {
            return speller.language();
        }
    }
    return QString();
}

QList<LabelledSuggestion> MultiLanguageSpeller::suggest(const QString &word, int max) const
{
    QList<LabelledSuggestion> suggestions;
    QSet<QString> offered;
    for (const Speller &speller : std::as_const(d->spellers)) {
        const QStringList words = speller.suggest(word);
        for (const QString &candidate : words) {
            if (max >= 0 && suggestions.size() >= max) {
                return suggestions;
            }
            if (!offered.contains(candidate)) {
                offered.insert(candidate);
                suggestions.append({candidate, speller.language()});
            }
        }
    }
    return suggestions;
}

bool MultiLanguageSpeller::addToPersonal(const QString &word)
{
    return !d->spellers.isEmpty() && d->spellers.first().addToPersonal(word);
}

bool MultiLanguageSpeller::addToSession(const QString &word)
{
    return !d->spellers.isEmpty() && d->spellers.first().addToSession(word);
}
}

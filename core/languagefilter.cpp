// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "languagefilter.h"

#include "guesslanguage_p.h"
#include "languagefilter_p.h"
#include "loader.h"
#include "sentencetokenizer.h"
#include "settingsimpl.h"

namespace Orthel
{
namespace
{
QString configuredDefaultLanguage()
{
    const Loader *loader = Loader::openLoader();
    return loader ? loader->settings()->defaultLanguage() : QString();
}

// The user's own variants, best first: the default language, then the preferred ones. They
// decide which dictionary of the language found answers (en_GB for a British user).
QStringList configuredLanguages()
{
    const Loader *loader = Loader::openLoader();
    if (!loader) {
        return {};
    }
    return QStringList{loader->settings()->defaultLanguage()} + loader->settings()->preferredLanguages();
}
}

LanguageFilter::LanguageFilter(AbstractTokenizer *source)
    : d(new LanguageFilterPrivate(std::shared_ptr<AbstractTokenizer>(source ? source : new SentenceTokenizer)))
{
    d->previousLanguage = configuredDefaultLanguage();
}

LanguageFilter::LanguageFilter(const LanguageFilter &other)
    : AbstractTokenizer()
    , d(new LanguageFilterPrivate(other.d->tokenizer))
{
    d->currentToken = other.d->currentToken;
    d->currentLanguage = other.d->currentLanguage;
    d->previousLanguage = other.d->previousLanguage;
    d->previousGuessed = other.d->previousGuessed;
    d->previousInstalled = other.d->previousInstalled;
}

LanguageFilter::~LanguageFilter()
{
    delete d;
}

void LanguageFilter::setBuffer(const QString &buffer)
{
    d->tokenizer->setBuffer(buffer);
}

bool LanguageFilter::hasNext() const
{
    return d->tokenizer->hasNext();
}

Token LanguageFilter::next()
{
    d->currentToken = d->tokenizer->next();
    d->previousLanguage = d->currentLanguage;
    d->previousGuessed = !d->currentLanguage.isEmpty();
    d->previousInstalled = d->resolved && d->installed;
    d->currentLanguage = QString();
    d->resolved = false;
    return d->currentToken;
}

QString LanguageFilter::buffer() const
{
    return d->tokenizer->buffer();
}

void LanguageFilter::replace(int position, int len, const QString &newWord)
{
    d->tokenizer->replace(position, len, newWord);
    d->currentLanguage = QString();
    d->resolved = false;
}

QString LanguageFilter::language() const
{
    // Asked several times per sentence (is it checkable, which language): answered once.
    if (d->resolved) {
        return d->currentLanguage;
    }
    if (d->currentLanguage.isNull()) {
        // Within a text the language goes on unless the sentence says otherwise: cheaper than
        // a vote, and steadier on sentences full of names.
        const QString text = d->currentToken.toString();
        d->currentLanguage
            = identifyAfter(d->guesser, text, d->previousGuessed ? d->previousLanguage : QString(), QStringList{d->previousLanguage} + configuredLanguages());
    }
    // The guess is nearly always an installed dictionary, most often the one of the sentence
    // before: no lookup then, else one, instead of listing every dictionary for each sentence.
    const Loader *loader = Loader::openLoader();
    if (d->previousInstalled && d->currentLanguage == d->previousLanguage) {
        d->installed = true;
    } else if (loader && !d->currentLanguage.isEmpty() && !loader->clientsForLanguage(d->currentLanguage).isEmpty()) {
        d->installed = true;
    } else {
        const QStringList available = d->availabilitySpeller.availableLanguages();
        d->currentLanguage = LanguageFilterPrivate::installedDictionary(d->currentLanguage, available);
        d->installed = !d->currentLanguage.isEmpty() && available.contains(d->currentLanguage);
    }
    // A guess of nothing is made again at the next call.
    d->resolved = !d->currentLanguage.isEmpty();
    return d->currentLanguage;
}

bool LanguageFilter::isSpellcheckable() const
{
    language();
    return d->installed;
}
}

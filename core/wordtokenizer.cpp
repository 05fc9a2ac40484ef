// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "wordtokenizer.h"

#include "boundarytokenizer_p.h"

namespace Orthel
{
namespace
{
// The code point at @p i, joining a surrogate pair, so that letters outside the
// Basic Multilingual Plane (Adlam, Osage, Deseret) are judged as letters. A lone
// surrogate is returned as itself and is not a letter.
char32_t codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    return c.unicode();
}

// Letters only decide; text without letters counts as uppercase. Titlecase letters
// (U+01C5 and the like) are not Letter_Uppercase and so make the word not uppercase.
bool isAllUppercase(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t ucs = codePointAt(text, i);
        if (QChar::requiresSurrogates(ucs)) {
            ++i;
        }
        if (QChar::isLetter(ucs) && !QChar::isUpper(ucs)) {
            return false;
        }
    }
    return true;
}

bool isSpaceAt(const QString &text, int i)
{
    return i >= 0 && i < text.size() && text.at(i).isSpace();
}
}

WordTokenizer::WordTokenizer(const QString &buffer)
    : d(new BoundaryTokenizerPrivate(BoundaryTokenizerPrivate::Words))
{
    setBuffer(buffer);
}

WordTokenizer::~WordTokenizer()
{
    delete d;
}

void WordTokenizer::setBuffer(const QString &buffer)
{
    // White space at the end of the old buffer ended the address there: the next
    // buffer's first word is set apart from it, as a sentence after "see a@b.org. " is.
    if (d->withinAddress && !d->buffer.isEmpty() && d->buffer.back().isSpace()) {
        d->withinAddress = false;
    }
    d->setBuffer(buffer);
}

bool WordTokenizer::hasNext() const
{
    return d->hasNext();
}

Token WordTokenizer::next()
{
    const Token token = d->next();
    if (token.isNull()) {
        return token;
    }
    // An address ends with the first word that white space sets apart; it begins
    // with a word glued to "@" (an e-mail's local part) or to "://" (a URL's scheme).
    if (d->withinAddress && isSpaceAt(d->buffer, token.position - 1)) {
        d->withinAddress = false;
    }
    const QStringView after = QStringView(d->buffer).mid(token.position + token.length());
    if (!after.isEmpty() && (after.front() == u'@' || (after.front() == u':' && after.startsWith(u"://")))) {
        d->withinAddress = true;
    }
    return token;
}

QString WordTokenizer::buffer() const
{
    return d->buffer;
}

void WordTokenizer::replace(int position, int len, const QString &newWord)
{
    d->replace(position, len, newWord);
}

bool WordTokenizer::isSpellcheckable() const
{
    const Token token = d->currentToken();
    const QStringView word = token.text;
    if (word.isEmpty()) {
        return false;
    }
    if (!QChar::isLetter(codePointAt(word, 0))) {
        return false;
    }
    if (d->withinAddress) {
        return false;
    }
    return !(d->ignoreUppercase && isAllUppercase(word));
}

void WordTokenizer::setIgnoreUppercase(bool ignore)
{
    d->ignoreUppercase = ignore;
}
}

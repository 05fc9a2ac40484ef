// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sentencetokenizer.h"

#include "boundarytokenizer_p.h"

namespace Orthel
{
// Passes the calls of the AbstractTokenizer interface on to one BoundaryTokenizerPrivate, made in
// Sentences mode, which holds the buffer and finds the sentences in it.
SentenceTokenizer::SentenceTokenizer(const QString &buffer)
    : d(new BoundaryTokenizerPrivate(BoundaryTokenizerPrivate::Sentences))
{
    // Virtual, but inside a constructor it runs SentenceTokenizer's own version, even for a
    // subclass.
    setBuffer(buffer);
}

SentenceTokenizer::~SentenceTokenizer()
{
    delete d;
}

void SentenceTokenizer::setBuffer(const QString &buffer)
{
    d->setBuffer(buffer);
}

bool SentenceTokenizer::hasNext() const
{
    return d->hasNext();
}

Token SentenceTokenizer::next()
{
    return d->next();
}

QString SentenceTokenizer::buffer() const
{
    return d->buffer;
}

void SentenceTokenizer::replace(int position, int len, const QString &newWord)
{
    d->replace(position, len, newWord);
}
}

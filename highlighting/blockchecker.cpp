// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "blockchecker.h"

#include "sentencetokenizer.h"

namespace Orthel
{
BlockChecker::BlockChecker()
    : m_wordTokenizer(std::make_unique<WordTokenizer>())
    , m_sentenceFilter(std::make_unique<LanguageFilter>(new SentenceTokenizer))
{
}

BlockChecker::~BlockChecker() = default;

QString BlockChecker::detectedLanguage() const
{
    return m_sentenceFilter->isSpellcheckable() ? m_sentenceFilter->language() : QString();
}
}

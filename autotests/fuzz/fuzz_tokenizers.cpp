// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The word and sentence tokenizers on arbitrary UTF-16, walked with next(), judged
// with isSpellcheckable() and changed under the walk with replace() and setBuffer()
// at arbitrary positions, lengths and texts.

#include "fuzzinput.h"

#include "sentencetokenizer.h"
#include "textbreaks.h"
#include "wordtokenizer.h"

#include <memory>

using namespace Orthel;

namespace
{
// What holds for the spans of any text: in order, apart, inside the text, never empty;
// sentences also leave no gap.
void checkSpans(const TextSpans &spans, const QString &text, bool contiguous)
{
    int end = 0;
    for (const TextSpan &span : spans) {
        FUZZ_CHECK(span.length >= 1);
        FUZZ_CHECK(span.start >= end);
        FUZZ_CHECK(!contiguous || span.start == end);
        end = span.start + span.length;
        FUZZ_CHECK(end <= text.size());
    }
    FUZZ_CHECK(!contiguous || end == text.size());
    FUZZ_CHECK(!spans.isEmpty() || text.isEmpty() || !contiguous);
}

bool startsWithLetter(QStringView word)
{
    if (word.isEmpty()) {
        return false;
    }
    char32_t ucs = word.at(0).unicode();
    if (word.at(0).isHighSurrogate() && word.size() > 1 && word.at(1).isLowSurrogate()) {
        ucs = QChar::surrogateToUcs4(word.at(0), word.at(1));
    }
    return QChar::isLetter(ucs);
}

class Walk
{
public:
    Walk(bool sentences, bool ignoreUppercase, const QString &text)
        : m_sentences(sentences)
    {
        if (sentences) {
            m_tokenizer = std::make_unique<SentenceTokenizer>(text);
        } else {
            auto words = std::make_unique<WordTokenizer>(text);
            words->setIgnoreUppercase(ignoreUppercase);
            m_words = words.get();
            m_tokenizer = std::move(words);
        }
        start(text);
    }

    void setBuffer(const QString &text)
    {
        m_tokenizer->setBuffer(text);
        start(text);
    }

    void next()
    {
        const bool more = m_tokenizer->hasNext();
        const Token token = m_tokenizer->next();
        const QString buffer = m_tokenizer->buffer();
        FUZZ_CHECK(buffer == m_expectedBuffer);
        if (!more) {
            FUZZ_CHECK(token.isNull());
            FUZZ_CHECK(token.text.isNull());
            FUZZ_CHECK(!m_tokenizer->hasNext());
            FUZZ_CHECK(!m_words || !m_words->isSpellcheckable());
            if (m_pristine) {
                FUZZ_CHECK(m_taken == m_spans.size());
            }
            return;
        }
        // A token is never the end marker while the walk goes on, and never points
        // outside the buffer, even after replacements moved the words around.
        FUZZ_CHECK(!token.isNull());
        FUZZ_CHECK(token.position >= 0);
        FUZZ_CHECK(token.length() == token.text.size());
        FUZZ_CHECK(token.position + token.length() <= buffer.size());
        FUZZ_CHECK(token.text == QStringView(buffer).mid(token.position, token.length()));
        if (m_pristine) {
            FUZZ_CHECK(m_taken < m_spans.size());
            const TextSpan span = m_spans.at(m_taken);
            FUZZ_CHECK(token.position == span.start);
            FUZZ_CHECK(token.length() == span.length);
        }
        ++m_taken;
        if (m_words && m_words->isSpellcheckable()) {
            FUZZ_CHECK(startsWithLetter(token.text));
        }
    }

    void replace(int position, int length, const QString &word)
    {
        m_tokenizer->replace(position, length, word);
        // Outside the buffer nothing changes; a length past the end is cut at the end.
        if (position >= 0 && position <= m_expectedBuffer.size()) {
            length = qBound(0, length, int(m_expectedBuffer.size()) - position);
            m_expectedBuffer.replace(position, length, word);
            m_pristine = false;
        }
        FUZZ_CHECK(m_tokenizer->buffer() == m_expectedBuffer);
    }

    int bufferSize() const
    {
        return int(m_expectedBuffer.size());
    }

private:
    void start(const QString &text)
    {
        m_expectedBuffer = text;
        m_spans = m_sentences ? TextBreaks::sentenceBreaks(text) : TextBreaks::wordBreaks(text);
        checkSpans(m_spans, text, m_sentences);
        m_pristine = true;
        m_taken = 0;
    }

    const bool m_sentences;
    std::unique_ptr<AbstractTokenizer> m_tokenizer;
    WordTokenizer *m_words = nullptr;
    QString m_expectedBuffer;
    TextSpans m_spans;
    // No replacement since the last buffer: the walk must match the boundaries exactly.
    bool m_pristine = true;
    qsizetype m_taken = 0;
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    Walk walk(flags & 1, flags & 2, input.utf16(1024));
    while (!input.atEnd()) {
        switch (input.byte() % 8) {
        case 0:
        case 1:
        case 2:
        case 3: {
            walk.next();
            break;
        }
        case 4:
        case 5: {
            const int position = input.number(walk.bufferSize());
            const int length = input.number(16);
            walk.replace(position, length, input.utf16(16));
            break;
        }
        case 6:
            walk.setBuffer(input.utf16(255));
            break;
        default:
            // Walk to the end, so every input also sees the end of its buffer.
            for (int i = 0; i <= walk.bufferSize() + 1; ++i) {
                walk.next();
            }
            break;
        }
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionaryvote_p.h"

#include "loader.h"
#include "logging.h"
#include "spellerplugin.h"
#include "wordtokenizer.h"

#include <QHash>
#include <QSet>
#include <QSharedPointer>

#include <algorithm>
#include <numeric>

namespace Orthel
{
namespace
{
// Random strings of the letters of @p script: no real dictionary accepts them.
QStringList nonsenseWords(QChar::Script script)
{
    QString letters;
    for (char32_t c = 0x41; c < 0x10000 && letters.size() < 200; ++c) {
        const QChar ch{char16_t(c)};
        if (ch.isLetter() && !ch.isUpper() && ch.script() == script) {
            letters.append(ch);
        }
    }
    QStringList words;
    if (letters.size() < 5) {
        return words;
    }
    quint32 state = 2463534242u;
    for (int w = 0; w < 8; ++w) {
        QString word;
        for (int i = 0; i < 8; ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            word.append(letters.at(int(state % quint32(letters.size()))));
        }
        words.append(word);
    }
    return words;
}

// The spellers of the vote: a few are kept, the others released, so that a text in many
// languages does not keep every dictionary of the machine in memory. The one that won
// longest ago goes first, so that a dictionary loaded for one stray sentence does not push out
// the text's own language; among those that never won, the least recently used.
class VoterSpellers
{
public:
    VoterSpellers()
    {
        if (Loader *loader = Loader::openLoader()) {
            QObject::connect(loader, &Loader::configurationChanged, loader, [this] {
                clear();
            });
        }
    }

    // Null when the dictionary cannot be loaded, or reads @p script as if every string were a word.
    QSharedPointer<SpellerPlugin> speller(const QString &dictionary, QChar::Script script)
    {
        Entry *entry = find(dictionary);
        if (!entry) {
            if (m_failed.contains(dictionary)) {
                return {};
            }
            qCDebug(ORTHEL_CORE_LOG) << "Dictionary vote loads" << dictionary;
            Loader *loader = Loader::openLoader();
            QSharedPointer<SpellerPlugin> loaded(loader ? loader->createSpeller(dictionary, QString()) : nullptr);
            if (!loaded) {
                m_failed.insert(dictionary);
                return {};
            }
            if (m_entries.size() >= voteWorkingSet) {
                m_entries.erase(std::min_element(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
                    return a.lastWin != b.lastWin ? a.lastWin < b.lastWin : a.lastUse < b.lastUse;
                }));
            }
            m_entries.append({dictionary, loaded, 0, 0});
            entry = &m_entries.last();
        }
        entry->lastUse = ++m_uses;
        if (acceptsNonsense(*entry, script)) {
            return {};
        }
        return entry->speller;
    }

    void win(const QString &dictionary)
    {
        if (Entry *entry = find(dictionary)) {
            entry->lastWin = ++m_uses;
        }
    }

    void clear()
    {
        m_entries.clear();
        m_failed.clear();
    }

private:
    struct Entry
    {
        QString dictionary;
        QSharedPointer<SpellerPlugin> speller;
        // When it was last used and last won, on the clock of m_uses; 0 for never.
        qint64 lastWin;
        qint64 lastUse;
        // Whether the dictionary accepts random strings of a script, by script, once measured.
        QHash<int, bool> nonsense = {};
    };

    Entry *find(const QString &dictionary)
    {
        const auto entry = std::find_if(m_entries.begin(), m_entries.end(), [&dictionary](const Entry &e) {
            return e.dictionary == dictionary;
        });
        return entry == m_entries.end() ? nullptr : &*entry;
    }

    static bool acceptsNonsense(Entry &entry, QChar::Script script)
    {
        const auto known = entry.nonsense.constFind(int(script));
        if (known != entry.nonsense.cend()) {
            return *known;
        }
        const QStringList words = nonsenseWords(script);
        const auto accepted = std::count_if(words.cbegin(), words.cend(), [&entry](const QString &word) {
            return entry.speller->isCorrect(word);
        });
        const bool nonsense = !words.isEmpty() && accepted * 2 > words.size();
        entry.nonsense.insert(int(script), nonsense);
        return nonsense;
    }

    QList<Entry> m_entries;
    qint64 m_uses = 0;
    QSet<QString> m_failed;
};

VoterSpellers &voterSpellers()
{
    static VoterSpellers instance;
    return instance;
}

// Whether the run @p begin to @p end of @p text, between white space, is code, an option or
// a file name rather than words: "[-march=arch]", "bzip2,", "file1.txt", "pinsrd_1:". No
// dictionary knows such words, and counting them would make a line of a manual page look like
// a sentence in another language. Punctuation around words is not code, and neither is text
// with letters beyond ASCII.
bool isCode(const QString &text, qsizetype begin, qsizetype end)
{
    const char16_t *const units = QStringView(text).utf16();
    const auto opening = [](char16_t c) {
        return c == u'"' || c == u'\'' || c == u'(' || c == u'[' || c == u'{';
    };
    const auto closing = [](char16_t c) {
        return c == u'"' || c == u'\'' || c == u')' || c == u']' || c == u'}' || c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?';
    };
    while (begin < end && opening(units[begin])) {
        ++begin;
    }
    while (end > begin && closing(units[end - 1])) {
        --end;
    }
    if (begin < end && units[begin] == u'-') {
        return true;
    }
    // Only ASCII gets this far, so its letters are all there is to tell apart.
    const auto isLower = [](char16_t c) {
        return c >= u'a' && c <= u'z';
    };
    bool code = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = units[i];
        if (c > 0x7f) {
            return false;
        }
        const bool upper = c >= u'A' && c <= u'Z';
        // An identifier in camel case ("layoutFileName") is code too.
        const bool camelCase = upper && i > begin && isLower(units[i - 1]);
        code = code || camelCase || !(upper || isLower(c) || c == u'-' || c == u'\'');
    }
    return code;
}

// Whether @p word is an abbreviation in capitals, two to four letters ("DNS", "ROM", "PGP"):
// some dictionaries list thousands of them (gl_ES knows "XBM" and "FPU"), and knowing one says
// nothing of the language of the words around it.
bool isAbbreviation(QStringView word)
{
    return word.size() >= 2 && word.size() <= 4 && std::all_of(word.cbegin(), word.cend(), [](QChar c) {
        return c.isUpper();
    });
}

// Calls @p take with each word of @p text that votes, a view into it, and returns how many
// runs of code between white space it left out. Each run is judged once, however many words
// it holds.
template<typename Take>
int forEachVoteWord(const QString &text, Take take)
{
    WordTokenizer tokenizer(text);
    qsizetype runEnd = -1;
    bool code = false;
    int codeRuns = 0;
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        if (!tokenizer.isSpellcheckable()) {
            continue;
        }
        if (token.position >= runEnd) {
            qsizetype runBegin = token.position;
            while (runBegin > 0 && !text.at(runBegin - 1).isSpace()) {
                --runBegin;
            }
            runEnd = token.position;
            while (runEnd < text.size() && !text.at(runEnd).isSpace()) {
                ++runEnd;
            }
            code = isCode(text, runBegin, runEnd);
            codeRuns += code ? 1 : 0;
        }
        const QStringView word = QStringView(text).mid(token.position, token.length());
        if (!code && !isAbbreviation(word)) {
            take(word);
        }
    }
    return codeRuns;
}

// The backends only read the word, so it is lent to them without a copy.
bool accepts(const SpellerPlugin &speller, QStringView word)
{
    return speller.isCorrect(QString::fromRawData(word.data(), word.size()));
}
}

std::optional<WordCounts> readWords(const QString &text, const VoteCandidate &candidate)
{
    const QSharedPointer<SpellerPlugin> speller = voterSpellers().speller(candidate.dictionary, candidate.script);
    if (!speller) {
        return std::nullopt;
    }
    voterSpellers().win(candidate.dictionary);
    WordCounts counts;
    counts.code = forEachVoteWord(text, [&](QStringView word) {
        if (accepts(*speller, word)) {
            ++counts.known;
        } else if (word.at(0).isUpper()) {
            ++counts.names;
        } else {
            ++counts.unknown;
        }
    });
    return counts;
}

QString bestDictionaryMatch(const QString &text, const QList<VoteCandidate> &candidates)
{
    // The words are listed first: knowing how many there are tells which candidates can
    // still win before their dictionary is loaded.
    QList<QStringView> words;
    forEachVoteWord(text, [&words](QStringView word) {
        words.append(word);
    });
    if (words.isEmpty()) {
        return {};
    }

    // The most promising first: a candidate that cannot pass the leader even if its
    // dictionary accepts every word is not loaded, nor is any after it. Draws go to the
    // candidate that comes first.
    QList<qsizetype> order(candidates.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&candidates](qsizetype a, qsizetype b) {
        return candidates.at(a).penalty < candidates.at(b).penalty;
    });
    const double count = double(words.size());
    QString best;
    double bestScore = 0.0;
    QList<QSharedPointer<SpellerPlugin>> asked;
    for (const qsizetype index : std::as_const(order)) {
        const VoteCandidate &candidate = candidates.at(index);
        const double handicap = candidate.penalty * count;
        if (!best.isEmpty() && count - handicap <= bestScore) {
            break;
        }
        const QSharedPointer<SpellerPlugin> speller = voterSpellers().speller(candidate.dictionary, candidate.script);
        if (!speller || asked.contains(speller)) {
            continue;
        }
        asked.append(speller);
        int hits = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            // Stop counting once even the remaining words cannot make this candidate win.
            if (!best.isEmpty() && double(hits + words.size() - i) - handicap <= bestScore) {
                break;
            }
            hits += accepts(*speller, words.at(i)) ? 1 : 0;
        }
        const double score = double(hits) - handicap;
        if (hits > 0 && (best.isEmpty() || score > bestScore)) {
            best = candidate.dictionary;
            bestScore = score;
        }
    }
    voterSpellers().win(best);
    return best;
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionaryvote_p.h"

#include "dictionaryvoteloads_p.h"
#include "loader.h"
#include "logging.h"
#include "spellerplugin.h"
#include "wordtokenizer.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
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
// Shared by every thread: a vote inside a DictionaryVoteLoads::Deferral has slow loads made
// on a thread of the set's own.
class VoterSpellers
{
public:
    VoterSpellers()
    {
        // One load at a time: a backend loads one dictionary at a time anyway.
        m_loadThread.setMaxThreadCount(1);
        // A load still running when the application ends is waited for before the statics of
        // the backends and of this library are destroyed under it.
        qAddPostRoutine(waitForLoads);
        if (Loader *loader = Loader::openLoader()) {
            QObject::connect(loader, &Loader::configurationChanged, loader, [this] {
                clear();
            });
        }
    }

    ~VoterSpellers()
    {
        m_loadThread.waitForDone();
    }

    static void waitForLoads();

    // Null when the dictionary cannot be loaded, is still loading for a Deferral, or reads
    // @p script as if every string were a word.
    QSharedPointer<SpellerPlugin> speller(const QString &dictionary, QChar::Script script)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        Entry *entry = entryFor(dictionary, lock);
        if (!entry || acceptsNonsense(*entry, script)) {
            return {};
        }
        return entry->speller;
    }

    // Whether a speller of @p dictionary can be made without waiting for a load: only not
    // when it is still loading for a Deferral.
    bool atHand(const QString &dictionary)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return entryFor(dictionary, lock) || !m_loading.contains(dictionary);
    }

    void win(const QString &dictionary)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (Entry *entry = find(dictionary)) {
            entry->lastWin = ++m_uses;
        }
    }

    void setSize(int size)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_size = std::max(1, size);
    }

    void clear()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
        m_failed.clear();
        // A load still running was made with the old configuration: its speller is dropped.
        m_loading.clear();
        ++m_generation;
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

    // With @p lock held: the entry of @p dictionary, loaded now unless a Deferral leaves the
    // load on the loading thread; null when it cannot be loaded or is still loading.
    Entry *entryFor(const QString &dictionary, std::unique_lock<std::mutex> &lock)
    {
        Entry *entry = find(dictionary);
        if (!entry) {
            if (m_failed.contains(dictionary)) {
                return nullptr;
            }
            DictionaryVoteLoads::Deferral *deferral = DictionaryVoteLoads::Deferral::current();
            const Loader *loader = Loader::openLoader();
            // A language no backend serves fails at once, where the caller can hear of it.
            if (deferral && loader && !loader->clientsForLanguage(dictionary).isEmpty()) {
                // The answer is provisional already: the votes after this load begin only the
                // loads a vote with it would still need, one at a time.
                if (deferral->pending()) {
                    return nullptr;
                }
                if (!m_loading.contains(dictionary)) {
                    startLoad(dictionary);
                    // A quick load is waited for: only a slow one leaves the vote provisional.
                    m_loadEnded.wait_for(lock, loadWait, [this, &dictionary] {
                        return !m_loading.contains(dictionary);
                    });
                }
                entry = find(dictionary);
                if (!entry) {
                    if (m_loading.contains(dictionary)) {
                        deferral->setPending();
                    }
                    return nullptr;
                }
            } else {
                // Other votes go on while this one loads.
                lock.unlock();
                const QSharedPointer<SpellerPlugin> loaded = load(dictionary);
                lock.lock();
                entry = keep(dictionary, loaded);
                if (!entry) {
                    return nullptr;
                }
            }
        }
        entry->lastUse = ++m_uses;
        return entry;
    }

    // How long a vote in a Deferral waits for a load before it leaves the dictionary pending.
    static constexpr std::chrono::milliseconds loadWait{5};

    static QSharedPointer<SpellerPlugin> load(const QString &dictionary)
    {
        qCDebug(ORTHEL_CORE_LOG) << "Dictionary vote loads" << dictionary;
        Loader *loader = Loader::openLoader();
        return QSharedPointer<SpellerPlugin>(loader ? loader->createSpeller(dictionary, QString()) : nullptr);
    }

    // With the mutex held: loads @p dictionary on the loading thread.
    void startLoad(const QString &dictionary)
    {
        m_loading.insert(dictionary);
        DictionaryVoteLoads *const loads = DictionaryVoteLoads::instance();
        if (loads) {
            loads->loadStarted();
        }
        m_loadThread.start([this, dictionary, generation = m_generation, loads] {
            const QSharedPointer<SpellerPlugin> loaded = load(dictionary);
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                if (generation == m_generation) {
                    m_loading.remove(dictionary);
                    keep(dictionary, loaded);
                }
            }
            m_loadEnded.notify_all();
            if (loads) {
                loads->loadEnded();
            }
        });
    }

    // With the mutex held: the entry of @p dictionary, with @p loaded unless another thread
    // loaded it meanwhile; null, and not tried again, when nothing was loaded.
    Entry *keep(const QString &dictionary, const QSharedPointer<SpellerPlugin> &loaded)
    {
        if (Entry *entry = find(dictionary)) {
            return entry;
        }
        if (!loaded) {
            m_failed.insert(dictionary);
            return nullptr;
        }
        // A loop: the size may have been made smaller since the set filled.
        while (!m_entries.isEmpty() && m_entries.size() >= m_size) {
            m_entries.erase(std::min_element(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
                return a.lastWin != b.lastWin ? a.lastWin < b.lastWin : a.lastUse < b.lastUse;
            }));
        }
        m_entries.append({dictionary, loaded, 0, 0});
        return &m_entries.last();
    }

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

    std::mutex m_mutex;
    std::condition_variable m_loadEnded;
    QList<Entry> m_entries;
    qsizetype m_size = voteWorkingSet;
    qint64 m_uses = 0;
    QSet<QString> m_failed;
    // The dictionaries loading on m_loadThread, and the configuration they are loaded with.
    QSet<QString> m_loading;
    quint64 m_generation = 0;
    // Last, so that it is gone, its loads ended, before what they fill.
    QThreadPool m_loadThread;
};

VoterSpellers &voterSpellers()
{
    static VoterSpellers instance;
    return instance;
}

void VoterSpellers::waitForLoads()
{
    voterSpellers().m_loadThread.waitForDone();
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

void setVoteWorkingSetSize(int size)
{
    voterSpellers().setSize(size);
}

bool dictionaryAtHand(const QString &dictionary)
{
    return voterSpellers().atHand(dictionary);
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

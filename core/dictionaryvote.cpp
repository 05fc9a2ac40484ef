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

// The spellers of the vote: the few most recently used are kept, the others released, so
// that a text in many languages does not keep every dictionary of the machine in memory.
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
        const auto used = std::find_if(m_recent.begin(), m_recent.end(), [&dictionary](const Entry &entry) {
            return entry.dictionary == dictionary;
        });
        QSharedPointer<SpellerPlugin> speller;
        if (used != m_recent.end()) {
            speller = used->speller;
            std::rotate(m_recent.begin(), used, used + 1);
        } else if (!m_failed.contains(dictionary)) {
            qCDebug(ORTHEL_CORE_LOG) << "Dictionary vote loads" << dictionary;
            Loader *loader = Loader::openLoader();
            speller.reset(loader ? loader->createSpeller(dictionary, QString()) : nullptr);
            if (!speller) {
                m_failed.insert(dictionary);
                return {};
            }
            m_recent.prepend({dictionary, speller});
            if (m_recent.size() > voteWorkingSet) {
                m_recent.removeLast();
            }
        }
        if (speller && acceptsNonsense(dictionary, *speller, script)) {
            return {};
        }
        return speller;
    }

    void clear()
    {
        m_recent.clear();
        m_failed.clear();
        m_nonsense.clear();
    }

private:
    struct Entry
    {
        QString dictionary;
        QSharedPointer<SpellerPlugin> speller;
    };

    bool acceptsNonsense(const QString &dictionary, SpellerPlugin &speller, QChar::Script script)
    {
        const QString key = dictionary + QLatin1Char('/') + QString::number(int(script));
        const auto known = m_nonsense.constFind(key);
        if (known != m_nonsense.cend()) {
            return *known;
        }
        const QStringList words = nonsenseWords(script);
        const auto accepted = std::count_if(words.cbegin(), words.cend(), [&speller](const QString &word) {
            return speller.isCorrect(word);
        });
        const bool nonsense = !words.isEmpty() && accepted * 2 > words.size();
        m_nonsense.insert(key, nonsense);
        return nonsense;
    }

    // Most recently used first.
    QList<Entry> m_recent;
    QSet<QString> m_failed;
    QHash<QString, bool> m_nonsense;
};

VoterSpellers &voterSpellers()
{
    static VoterSpellers instance;
    return instance;
}

QStringList voteWords(const QString &text)
{
    QStringList words;
    WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        if (tokenizer.isSpellcheckable()) {
            words.append(token.toString());
        }
    }
    return words;
}
}

bool knowsAllButNames(const QString &text, const VoteCandidate &candidate)
{
    const QStringList words = voteWords(text);
    if (words.isEmpty()) {
        return false;
    }
    const QSharedPointer<SpellerPlugin> speller = voterSpellers().speller(candidate.dictionary, candidate.script);
    if (!speller) {
        return false;
    }
    qsizetype accepted = 0;
    for (const QString &word : words) {
        if (speller->isCorrect(word)) {
            ++accepted;
        } else if (!word.at(0).isUpper()) {
            return false;
        }
    }
    return accepted * 2 >= words.size();
}

QString bestDictionaryMatch(const QString &text, const QList<VoteCandidate> &candidates)
{
    // The words are listed first: knowing how many there are tells which candidates can
    // still win before their dictionary is loaded.
    const QStringList words = voteWords(text);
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
            hits += speller->isCorrect(words.at(i)) ? 1 : 0;
        }
        const double score = double(hits) - handicap;
        if (hits > 0 && (best.isEmpty() || score > bestScore)) {
            best = candidate.dictionary;
            bestScore = score;
        }
    }
    return best;
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dictionaryvote_p.h"

#include "loader.h"
#include "logging.h"
#include "spellerplugin.h"
#include "wordtokenizer.h"

#include <QMap>
#include <QSharedPointer>

#include <algorithm>

namespace Orthel
{
QString bestDictionaryMatch(const QString &text, const QStringList &candidates, const QStringList &preferred)
{
    Loader *loader = Loader::openLoader();
    if (!loader) {
        return {};
    }
    const QStringList installed = loader->languages();
    // Candidates whose speller falls back to the same backend speller share it: each word
    // is checked once and counts once for every candidate that brought the speller.
    struct Voter
    {
        QSharedPointer<SpellerPlugin> speller;
        int votes;
    };
    QList<Voter> voters;
    for (const QString &candidate : candidates) {
        if (!installed.contains(candidate)) {
            qCWarning(ORTHEL_CORE_LOG) << "Dictionary asked for invalid speller" << candidate;
            continue;
        }
        if (QSharedPointer<SpellerPlugin> speller = loader->cachedSpeller(candidate)) {
            const auto same = std::find_if(voters.begin(), voters.end(), [&speller](const Voter &voter) {
                return voter.speller == speller;
            });
            if (same != voters.end()) {
                ++same->votes;
            } else {
                voters.append({speller, 1});
            }
        }
    }
    if (voters.isEmpty()) {
        return {};
    }

    // The words are listed first: knowing how many are left tells when the vote is decided.
    QStringList words;
    WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        if (tokenizer.isSpellcheckable()) {
            words.append(token.toString());
        }
    }

    // Each language's hits and the votes a word can still give it (several spellers may
    // answer for one language). Kept in name order.
    struct Tally
    {
        int hits = 0;
        int votesPerWord = 0;
        // Equal counts go to the caller's preferred languages (the previous sentence's, the
        // default one) in their order, then to the name that sorts first. Dictionaries of one
        // language for several countries tie on most sentences, and by name alone en_AU or
        // de_AT would take every English or German sentence from a user's en_US or de_DE.
        qsizetype preference = 0;
    };
    QMap<QString, Tally> tallies;
    QList<Tally *> tallyOfVoter;
    for (const Voter &voter : std::as_const(voters)) {
        const QString language = voter.speller->language();
        Tally &tally = tallies[language];
        tally.votesPerWord += voter.votes;
        const qsizetype rank = preferred.indexOf(language);
        tally.preference = rank < 0 ? preferred.size() : rank;
        tallyOfVoter.append(&tally);
    }
    // Whether @p a wins a draw against @p b.
    const auto winsDraw = [](QMap<QString, Tally>::const_iterator a, QMap<QString, Tally>::const_iterator b) {
        return a->preference < b->preference || (a->preference == b->preference && a.key() < b.key());
    };
    const auto leader = [&tallies, &winsDraw] {
        auto best = tallies.cend();
        for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
            if (it->hits > 0 && (best == tallies.cend() || it->hits > best->hits || (it->hits == best->hits && winsDraw(it, best)))) {
                best = it;
            }
        }
        return best;
    };
    // The leader has won when no other language could reach it with every remaining word,
    // or could only draw with it and lose the draw. Stopping then saves the engine calls
    // and leaves the answer as the full count would give it.
    const auto decided = [&tallies, &winsDraw](QMap<QString, Tally>::const_iterator best, qint64 remaining) {
        for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
            const qint64 reachable = it->hits + remaining * it->votesPerWord;
            if (it != best && (reachable > best->hits || (reachable == best->hits && winsDraw(it, best)))) {
                return false;
            }
        }
        return true;
    };

    for (qsizetype i = 0; i < words.size(); ++i) {
        for (qsizetype v = 0; v < voters.size(); ++v) {
            if (voters.at(v).speller->isCorrect(words.at(i))) {
                tallyOfVoter.at(v)->hits += voters.at(v).votes;
            }
        }
        const auto best = leader();
        if (best != tallies.cend() && decided(best, words.size() - i - 1)) {
            return best.key();
        }
    }
    return {};
}
}

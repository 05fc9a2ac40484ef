// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_DICTIONARYVOTE_P_H
#define ORTHEL_DICTIONARYVOTE_P_H

#include <QChar>
#include <QList>
#include <QString>

// The dictionary vote of the language guesser. Internal to OrthelCore.

namespace Orthel
{
/// A dictionary that takes part in the vote.
struct VoteCandidate
{
    QString dictionary;
    /// The script the dictionary is asked to read.
    QChar::Script script = QChar::Script_Latin;
    /// Subtracted from the share of accepted words: the weight of the trigrams against it.
    double penalty = 0.0;
};

/**
 * The dictionary of @p candidates with the best score on @p text, or a null string when no
 * dictionary accepts a word. A candidate's score is the share of the words its dictionary
 * accepts minus its penalty; a draw goes to the candidate listed first.
 *
 * The spellers come from a small working set shared by the process: the few most recently
 * used are kept, older ones are released, and a dictionary that cannot be loaded is not
 * tried again until the configuration changes. A dictionary that accepts strings of random
 * letters of the script (it maps the script's letters away) does not vote on that script.
 * Candidates are asked in the order of their penalty, and those that could not overtake the
 * leader with every word accepted are not asked at all.
 */
QString bestDictionaryMatch(const QString &text, const QList<VoteCandidate> &candidates);

/**
 * Whether the dictionary of @p candidate (its penalty is not used) knows at least half of
 * the words of @p text and every word it does not know begins with a capital letter, as
 * names do. The speller comes from the working set of the vote.
 */
bool knowsAllButNames(const QString &text, const VoteCandidate &candidate);

/// How many dictionaries the working set of the vote keeps loaded.
constexpr int voteWorkingSet = 24;
}

#endif

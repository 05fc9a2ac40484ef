// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_DICTIONARYVOTE_P_H
#define ORTHEL_DICTIONARYVOTE_P_H

#include "orthelcore_export.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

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
 * The spellers come from a small working set shared by the process: the dictionaries that
 * won most recently are kept, then the most recently used, the others are released, and a
 * dictionary that cannot be loaded is not tried again until the configuration changes. The
 * answer does not depend on which dictionaries are loaded, except inside a
 * DictionaryVoteLoads::Deferral: there a dictionary still loading does not vote, and the
 * Deferral tells that the answer is provisional. Safe to call from several threads. A dictionary that accepts strings of random
 * letters of the script (it maps the script's letters away) does not vote on that script.
 * Candidates are asked in the order of their penalty, and those that could not overtake the
 * leader with every word accepted are not asked at all.
 */
QString bestDictionaryMatch(const QString &text, const QList<VoteCandidate> &candidates);

/// How one dictionary reads the words of a text.
struct WordCounts
{
    /// Words it accepts.
    int known = 0;
    /// Words it rejects that begin with a capital letter, as names do.
    int names = 0;
    /// Words it rejects that begin otherwise.
    int unknown = 0;
    /// Runs between white space that are code, options or file names ("--config=Name:db"),
    /// which no dictionary is asked about.
    int code = 0;
};

/**
 * How the dictionary of @p candidate (its penalty is not used) reads the words of @p text;
 * nothing when it cannot be loaded or does not vote on the candidate's script. The speller
 * comes from the working set of the vote, and counts as a win there.
 */
std::optional<WordCounts> readWords(const QString &text, const VoteCandidate &candidate);

/**
 * Whether a speller of @p dictionary can be made without waiting for the first load of its
 * dictionary. Inside a DictionaryVoteLoads::Deferral a dictionary the working set does not
 * hold is loaded as for the vote: a slow load goes on on the loading thread, this answers
 * false and the Deferral is pending. Outside one the dictionary is loaded at once.
 */
bool dictionaryAtHand(const QString &dictionary);

/// How many dictionaries the working set of the vote keeps loaded.
constexpr int voteWorkingSet = 8;

/**
 * Benchmark hook: makes the working set keep @p size dictionaries (at least one) instead of
 * voteWorkingSet. A measurement over every installed language would otherwise reload the same
 * dictionaries over and over; the answers do not depend on the size.
 */
ORTHELCORE_EXPORT void setVoteWorkingSetSize(int size);
}

#endif

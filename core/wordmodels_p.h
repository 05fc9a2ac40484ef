// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_WORDMODELS_P_H
#define ORTHEL_WORDMODELS_P_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Word-frequency language models: each language's most frequent words, which tell apart
// close languages whose letters and dictionaries read a short text alike ("que" and "che",
// "ikke" and "ikkje"). Stored in the trigram model file beside each language's trigrams.
// Internal to OrthelCore; the autotests and the model generator compile this file themselves.

namespace Orthel
{
/// Language name to its words (lower case), most frequent first.
using WordModels = QHash<QString, QStringList>;

/// Number of words a model ranks at most (more than any language's training text holds).
constexpr int wordModelSize = 10000;
/// How much rarer than a model's last word a word it lacks counts, in ln units (e to the 2nd:
/// some seven times).
constexpr double missingWordRanks = 2.0;

/**
 * 1000 × ln(1 + rank), rounded, for the ranks 0 to wordModelSize - 1, computed once: what a
 * word, or a trigram, of that rank costs, an estimate of how improbable it is in the language
 * (frequencies fall as one over the rank).
 */
const std::vector<int> &rankCosts();

/// The cost of a word of rank @p rank, as rankCosts() gives it, also beyond the table.
int wordCost(int rank);

/**
 * The cost of a word that a model of @p size words lacks: 1000 × (ln(1 + size) +
 * missingWordRanks). A model made from little text lacks more words of its language, so a
 * word it lacks says less against it.
 */
int missingWordCost(int size);

/**
 * The words of @p text as the models hold them, in order: the runs of letters and marks,
 * lower-cased. Digits, punctuation, apostrophes and hyphens end a word.
 */
QStringList modelWords(QStringView text);

/**
 * The different words of @p text (modelWords()), each once, in the order of their first
 * occurrence: a text is judged by the words it uses, as by the trigrams it holds, not by how
 * often it repeats them.
 */
QStringList distinctModelWords(QStringView text);

/**
 * The key of @p word in the index of the word models: FNV-1a over its UTF-16 code units, 64
 * bits. Among the few hundred thousand words of all models a collision is as unlikely as a
 * damaged file that happens to parse.
 */
quint64 wordKey(QStringView word);

/// Language name to the wordKey() of its words, most frequent first.
using WordKeys = QHash<QString, QList<quint64>>;

/// Whether the process-wide word models hold any model.
bool hasWordModels();

/// Replaces the process-wide word models with @p models (tests, fuzzing).
void setWordModels(const WordModels &models);

/// Replaces the process-wide word models with the words whose keys @p models lists (the
/// model file's reader, which so makes no string per word).
void setWordModelKeys(const WordKeys &models);

/// The rank of @p word (as modelWords() forms it) in the word model of @p language, or -1.
int wordRank(const QString &language, QStringView word);

/**
 * For each of @p languages, what @p words cost in its word model beyond the cheapest of
 * @p languages, word by word: a word that no model knows, or that every model ranks alike,
 * costs nothing anywhere. A language without a word model pays for each word as missing.
 * All zero when there are no word models.
 */
QList<int> excessWordCosts(const QStringList &words, const QStringList &languages);
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TRIGRAMMODELS_P_H
#define ORTHEL_TRIGRAMMODELS_P_H

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "wordmodels_p.h"

class QDataStream;

// Letter-trigram language models: the model file, the ranking of a text's trigrams and
// the comparison of a text with the models. Internal to OrthelCore; nothing here is
// exported. The autotests and the model generator compile this file themselves.

namespace Orthel
{
/// Trigram (three UTF-16 code units, lower case) to its frequency rank, 0 for the most
/// frequent. A rank of -1 counts as absent.
using TrigramModel = QHash<QString, int>;
/// Language name (a locale name such as "en_US") to its model.
using TrigramModels = QHash<QString, TrigramModel>;

/// Number of trigrams a complete model ranks.
constexpr int trigramModelSize = 3000;
/// Fewest trigrams a shipped model ranks: languages with little text have smaller models.
constexpr int minimumTrigramModelSize = 300;
/**
 * The cost of a trigram a model lacks, in the units of trigramCost(): 1000 × (ln(1 +
 * trigramModelSize) + 4), as if it were some 50 times rarer than the model's last trigram.
 */
constexpr int missingTrigramCost = 12007;

/**
 * The cost of a trigram of rank @p rank in a model: 1000 × ln(1 + rank), rounded, which
 * estimates how improbable the trigram is in the language (frequencies fall as one over the
 * rank). Negative ranks count as absent; no trigram costs more than missingTrigramCost.
 */
int trigramCost(int rank);

/// Whether the process-wide models are there; none until loadTrigramModels() reads the file.
bool hasTrigramModels();

/// Whether the process-wide models hold one for @p language.
bool hasTrigramModel(const QString &language);

/// The languages of the process-wide models, in no particular order.
QStringList trigramModelLanguages();

/**
 * The process-wide models as hashes of trigram to rank: made on each call, for the tests.
 * The guesser keeps them in one inverted index, a fraction of the size.
 */
TrigramModels trigramModelTable();

/// Replaces the process-wide models with @p models and the word models with @p words (tests
/// and fuzzing).
void setTrigramModels(const TrigramModels &models, const WordModels &words = {});

/**
 * Replaces the process-wide models, trigrams and words, with those of the model file.
 * @p scriptLanguages are the language names the guesser's script table lists; those without a
 * model are logged (at debug level). An empty set suppresses that message. A file that cannot
 * be opened, is damaged or of another format version leaves no models, so that the next call
 * tries again.
 */
void loadTrigramModels(const QSet<QString> &scriptLanguages);

/**
 * Writes the model file: @p rankings maps each language to its trigrams, most frequent first,
 * @p words each language of @p rankings to its words, most frequent first (none where it lists
 * none). The same rankings give the same bytes. Sets the stream's version, as the reader does.
 */
void writeTrigramModels(QDataStream &stream, const QMap<QString, QStringList> &rankings, const QMap<QString, QStringList> &words = {});

/**
 * Reads a model file from @p stream into @p models, which is emptied first, and its words
 * into @p words when given; each trigram's rank is its place in its language's ranking. A stream
 * that is not a model file, or fails while an entry is read, leaves @p models and @p words empty
 * (and the stream not Ok). Exposed for the autotests and fuzzing.
 */
void readTrigramModels(QDataStream &stream, TrigramModels &models, WordModels *words = nullptr);

/**
 * Test hook: makes later loads read @p path instead of the compiled-in resource (an empty
 * path restores the resource) and drops the process-wide models so that the next load happens.
 */
void setTrigramModelFile(const QString &path);

/**
 * The trigrams of @p text, lower-cased, most frequent first; trigrams of equal count in
 * code-unit order. Trigrams with white space in the middle and at one end are dropped.
 * Empty for texts of fewer than 3 code units.
 */
QStringList orderedTrigrams(const QString &text);

/**
 * How far the ranking @p ordered is from @p model: the sum of the trigramCost() of its trigrams
 * in the model, until the model has found trigramModelSize of them; smaller is closer, 0 for
 * an empty ranking. The sum saturates at INT_MAX.
 */
int trigramDistance(const QStringList &ordered, const TrigramModel &model);

/// A language and the trigram distance of a text to its model.
struct TrigramScore
{
    QString language;
    int distance = 0;
};

/**
 * The distance of @p text, with a space before and after it (so that its first and last
 * letters form the trigrams of a word's start and end), to the model of each of @p languages
 * that has one, closest first; among equal distances the language that comes later in
 * @p languages comes first. Empty when no model shares a trigram with the text.
 */
QList<TrigramScore> scoreByTrigrams(const QString &text, const QStringList &languages);

/**
 * How many of @p scores (closest first) make the ranking: the closest, followed by the
 * runners-up whose summed relative gaps (each gap divided by the larger distance) stay below
 * @p gapLimit, at most @p maxResults in all; 0 when either limit is not positive.
 */
qsizetype closeTrigramScores(const QList<TrigramScore> &scores, int maxResults, double gapLimit);

/**
 * The language of @p languages whose model is closest to @p text, followed by the runners-up
 * whose summed relative gaps stay below @p gapLimit, at most @p maxResults in all. Languages
 * without a model are ignored. Empty when no model shares a trigram with the text, or when
 * either limit is not positive.
 */
QStringList rankByTrigrams(const QString &text, const QStringList &languages, int maxResults, double gapLimit);
}

#endif

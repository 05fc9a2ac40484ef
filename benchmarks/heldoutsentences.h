// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BENCH_HELDOUTSENTENCES_H
#define ORTHEL_BENCH_HELDOUTSENTENCES_H

#include <QStringList>

#include <array>
#include <functional>

// The sentences the language guessing benchmarks measure on, and how they time them.

namespace HeldOutSentences
{
/**
 * The sentences of the prose messages of the installed gettext catalogs that the trigram
 * generator does not train on (English, German, French, Spanish, Italian, Portuguese), in
 * three buckets by length in UTF-16 code units: under 40, 40 to 120, over 120. Up to
 * @p perLanguage sentences of each language in each bucket, spread over its catalogs.
 */
std::array<QStringList, 3> byLength(int perLanguage);

/// The names of the buckets of byLength(), for the report.
extern const char *const bucketNames[3];

/// The best of a few rounds of @p perSentence over @p sentences, in sentences per second;
/// @p sink keeps the work observable.
double rate(const QStringList &sentences, const std::function<qint64(const QString &)> &perSentence, qint64 &sink);
}

#endif

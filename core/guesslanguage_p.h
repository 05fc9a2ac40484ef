// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_GUESSLANGUAGE_P_H
#define ORTHEL_GUESSLANGUAGE_P_H

#include "orthelcore_export.h"

#include <QString>
#include <QStringList>

// Continuity of the language guesser within a text. Internal to OrthelCore.

namespace Orthel
{
class GuessLanguage;

/**
 * Whether @p text goes on in @p dictionary, the language of the sentence before it, without
 * a vote. Its dictionary must know at least as many of the words as it rejects, not counting
 * names (capitalised words it rejects); then the text goes on when it is mostly names, or
 * when the dictionary rejects at most one word for five it knows (archaic forms, terms and
 * misspellings are what it lacks, and no other dictionary would know more), or else when
 * its trigrams are close to the closest of the text's script.
 * Asking every close language about names and terms would load many dictionaries for nothing.
 */
ORTHELCORE_EXPORT bool continuesLanguage(const QString &text, const QString &dictionary);

/**
 * The dictionary of @p text, a sentence that follows one in @p previous (empty when there
 * is none): @p previous when the text goes on in it (continuesLanguage()), else what
 * @p guesser identifies with @p suggestions, where only @p previous and the languages whose
 * trigrams are clearly closer than its own vote (by a margin that grows as the text gets
 * shorter); when none of them knows a word, @p previous. The text's trigrams are scored once.
 */
ORTHELCORE_EXPORT QString identifyAfter(const GuessLanguage &guesser, const QString &text, const QString &previous, const QStringList &suggestions);
}

#endif

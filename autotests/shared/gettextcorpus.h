// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_GETTEXTCORPUS_H
#define ORTHEL_TEST_GETTEXTCORPUS_H

#include <QStringList>

// Labelled text for measuring language identification, taken from the gettext catalogs
// installed on the machine (/usr/share/locale/<language>/LC_MESSAGES/*.mo): the translations
// of a language, or the English originals. Only prose-like messages are kept: several words,
// mostly letters, no format directives, options, paths or markup.

namespace GettextCorpus
{
/// Which catalogs: those the trigram generator trains on, or the others, kept for measuring.
enum class Part { Training, Evaluation };

/**
 * Whether the catalog @p fileName ("coreutils.mo") is one the trigram generator trains on.
 * The catalogs are split by a fixed hash of their name, so that a measurement never sees a
 * message the models were made from, whatever packages are installed.
 */
bool isTrainingCatalog(const QString &fileName);

/**
 * The distinct prose messages of the catalogs of @p part, in a fixed order (catalogs by name,
 * messages in catalog order). @p catalogLanguage names the catalog directory ("de", "pt");
 * with @p originals the English source messages of those catalogs are returned instead of
 * the translations. Catalogs of names (ISO code lists, keyboard layouts) are left out.
 */
QStringList messages(const QString &catalogLanguage, bool originals, Part part = Part::Evaluation);

/// Up to @p count entries of @p texts, spread evenly over the list, in their order.
QStringList spread(const QStringList &texts, int count);
}

#endif

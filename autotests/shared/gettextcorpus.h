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
/**
 * Which catalogs. The trigram generator trains on Training. The others are held out: half of
 * them (Development) is for studying errors and choosing the guesser's constants, the other
 * half (Evaluation) for the accuracy test and benchmark, which must measure on messages that
 * nothing was trained or tuned on. The speed benchmarks time all held-out catalogs.
 */
enum class Part { Training, HeldOut, Development, Evaluation };

/// The part the catalog @p fileName ("coreutils.mo") belongs to: Training, Development or Evaluation.
Part partOf(const QString &fileName);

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
QStringList messages(const QString &catalogLanguage, bool originals, Part part = Part::HeldOut);

/// A prose message of a catalog and the English original it translates.
struct Message
{
    QString text;
    /// Empty when the message is itself an original.
    QString original;
};

/// The messages() of the same arguments, each with its original.
QList<Message> messagesWithOriginals(const QString &catalogLanguage, bool originals, Part part = Part::HeldOut);

/// Up to @p count entries of @p texts, spread evenly over the list, in their order.
QStringList spread(const QStringList &texts, int count);
}

#endif

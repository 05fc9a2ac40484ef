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
 * The distinct prose messages of the catalogs, in a fixed order (catalogs by name, messages
 * in catalog order). @p catalogLanguage names the catalog directory ("de", "pt"); with
 * @p originals the English source messages of those catalogs are returned instead of the
 * translations. Catalogs of names (ISO code lists, keyboard layouts) are left out.
 */
QStringList messages(const QString &catalogLanguage, bool originals);

/// Up to @p count entries of @p texts, spread evenly over the list, in their order.
QStringList spread(const QStringList &texts, int count);
}

#endif

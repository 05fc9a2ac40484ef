// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEXTSCRIPTS_P_H
#define ORTHEL_TEXTSCRIPTS_P_H

#include <QChar>
#include <QList>
#include <QLocale>
#include <QString>

// The Unicode scripts of a text and the locale scripts that write them, for the language
// guesser. Internal to OrthelCore; the autotests compile this file themselves.

namespace Orthel
{
/// The locale scripts whose locales write @p script, in the order to ask them; empty for
/// scripts no language is looked up for.
QList<QLocale::Script> localeScriptsOf(QChar::Script script);

/**
 * The scripts that make up @p text: each script of at least 40 % of its letters, and Latin
 * from 15 %; a script alone when it is the only one. Letters of the common and inherited
 * scripts and non-letters (surrogates included) are not counted. Empty without letters.
 */
QList<QChar::Script> dominantScripts(const QString &text);
}

#endif

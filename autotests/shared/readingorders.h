// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_READINGORDERS_H
#define ORTHEL_TEST_READINGORDERS_H

#include <QStringList>

// The eighteen dictionaries of the "languages" test backend in the order of their shown
// names, in the collations a reader expects: American English, British English, čeština,
// Deutsch, español de España, français, italiano, Nederlands, Österreichisches Deutsch,
// polski, português europeu, Schweizer Hochdeutsch, svenska, Türkçe, Ελληνικά, русский,
// українська, 日本語. By code point every name in capitals would come first, then
// "Österreichisches Deutsch", "čeština" and the names in other scripts.

inline QStringList splitCodes(const char *codes)
{
    return QString::fromLatin1(codes).split(QLatin1Char(' '));
}

// English, German and the C locale put Ö with O.
inline QStringList latinAlphabetOrder()
{
    return splitCodes("en_US en_GB cs_CZ de_DE es_ES fr_FR it_IT nl_NL de_AT pl_PL pt_PT de_CH sv_SE tr_TR el_GR ru_RU uk_UA ja_JP");
}

// Swedish sorts Ö after Z.
inline QStringList swedishOrder()
{
    return splitCodes("en_US en_GB cs_CZ de_DE es_ES fr_FR it_IT nl_NL pl_PL pt_PT de_CH sv_SE tr_TR de_AT el_GR ru_RU uk_UA ja_JP");
}

#endif

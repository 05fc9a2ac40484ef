// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_WORDENCODER_H
#define ORTHEL_WORDENCODER_H

#include <QString>

#include <string>
#include <vector>

namespace Orthel
{
/**
 * Converts words between QString and the character set a dictionary is written in
 * (the SET line of a .aff file: "UTF-8", "ISO8859-1", "KOI8-R", "microsoft-cp1251", ...).
 *
 * Encoding is on the hot path of every check, so it allocates nothing once the output
 * buffer has grown: UTF-8 is written directly, and the 8-bit character sets go through
 * tables that glibc's iconv fills once, when the encoder is made.
 *
 * encode() is also the gate in front of the engine: it refuses what no engine should be
 * handed (empty words, NUL and other control characters, lone surrogates, characters the
 * character set lacks, words of maxBytes bytes or more).
 */
class WordEncoder
{
public:
    /**
     * An encoder for @p encoding (case-insensitive; empty means ISO8859-1, the default of
     * .aff files) that refuses encoded words of @p maxBytes bytes or more.
     * isValid() is false when the character set is unknown or not an 8-bit set.
     */
    WordEncoder(const QString &encoding, int maxBytes);

    /// Whether the character set is known; an invalid encoder refuses every word.
    bool isValid() const;

    /// Whether words are encoded as UTF-8.
    bool isUtf8() const;

    /// Whether @p encoding names UTF-8.
    static bool isUtf8Encoding(const QString &encoding);

    /**
     * Writes @p word into @p out in the dictionary's character set, replacing what @p out
     * held. Returns false, with @p out unspecified, when the word cannot be handed to an
     * engine (see the class description).
     */
    bool encode(QStringView word, std::string &out) const;

    /// @p bytes decoded from the dictionary's character set; a null string when they are not valid in it.
    QString decode(const std::string &bytes) const;

private:
    void buildTables(const QByteArray &charset);

    int m_maxBytes;
    bool m_valid = false;
    bool m_utf8 = false;
    // byte -> UTF-16 code unit; 0 for bytes the character set does not define
    std::vector<char16_t> m_toUnicode;
    // UTF-16 code unit -> byte; 0 for characters the character set lacks
    std::vector<unsigned char> m_fromUnicode;
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_DICTIONARYFINDER_H
#define ORTHEL_DICTIONARYFINDER_H

#include <QMap>
#include <QStringList>

namespace Orthel
{
/**
 * Finds the installed dictionaries in the .aff/.dic format of Hunspell and its kin.
 *
 * A dictionary is a readable CODE.dic with a readable CODE.aff beside it; its language
 * code is the base name ("en_US", "de_DE", "en_GB-ize"). Only the directory listings are
 * read, so finding is cheap; nothing is loaded.
 */
class DictionaryFinder
{
public:
    /// The two files of one dictionary, as absolute paths.
    struct Files
    {
        QString affix;
        QString dictionary;
    };

    /**
     * The directories searched, in order: those of DICPATH (colon-separated), then
     * "hunspell", "myspell" and "myspell/dicts" below each XDG data directory
     * (XDG_DATA_HOME first, then XDG_DATA_DIRS, which defaults to /usr/local/share and
     * /usr/share). A directory listed twice stays at its first place.
     */
    static QStringList standardDirectories();

    /**
     * The dictionaries of @p directories by language code. The first directory that has
     * a code wins, so aliases of the same files (Debian's de_AT.dic -> de_DE.dic links in
     * several directories) count once per code. Hidden, unreadable and dangling files,
     * and missing directories, are skipped silently.
     */
    static QMap<QString, Files> find(const QStringList &directories);
};
}

#endif

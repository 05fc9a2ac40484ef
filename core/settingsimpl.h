// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SETTINGSIMPL_H
#define ORTHEL_SETTINGSIMPL_H

#include "orthelcore_export.h"

#include <QStringList>

namespace Orthel
{
class Loader;
class SettingsImplPrivate;

/**
 * The in-memory spell-checking configuration of the process and its link to storage.
 *
 * There is one store per loader, reached through Loader::settings(); every speller
 * handle, settings object and highlighter of the process reads and changes the
 * configuration through it, so a change made anywhere is seen everywhere at once.
 * The configuration lives in QSettings("NUVO", "Orthel") and is shared by all
 * applications of the user. The store writes to storage only in save(), and only the
 * values this process changed, so that applications saving one after the other keep
 * each other's changes. Storage that is not a regular file (a FIFO, a device) is
 * neither read nor written.
 *
 * Setters return whether they changed something; a successful setter sets the
 * modified() flag, which tells speller handles that their backend spellers are stale.
 * No setter emits a signal.
 *
 * \since 0.1
 * \sa Loader, Settings
 */
class ORTHELCORE_EXPORT SettingsImpl
{
public:
    /// Only the loader creates a store; it is restored from storage at once.
    ORTHELCORE_NO_EXPORT explicit SettingsImpl(Loader *loader);
    /// Does not save.
    ~SettingsImpl();

    /// The language used when a speller is asked for no particular language.
    QString defaultLanguage() const;
    /**
     * Makes @p lang the default language and notifies the loader.
     * Returns false, changing nothing, when no backend serves @p lang (exact,
     * case-sensitive comparison) or when it already is the default.
     */
    bool setDefaultLanguage(const QString &lang);

    /// The languages the user marked as preferred, in the order given.
    QStringList preferredLanguages() const;
    /// Stores @p lang unvalidated; returns false when it equals the current list.
    bool setPreferredLanguages(const QStringList &lang);

    /// The name of the backend used when none is asked for; empty for none.
    QString defaultClient() const;
    /**
     * Makes @p client the default backend and notifies the loader, also when it
     * already is the default. Returns false, changing nothing, when no loaded
     * backend has that name.
     */
    bool setDefaultClient(const QString &client);

    /// Whether words written all in capitals are checked.
    bool checkUppercase() const;
    /// Returns false when the value is unchanged.
    bool setCheckUppercase(bool check);

    /// Whether the language of each sentence or text block is detected.
    bool autodetectLanguage() const;
    /// Returns false when the value is unchanged.
    bool setAutodetectLanguage(bool autodetect);

    /// Whether words run together are skipped.
    bool skipRunTogether() const;
    /// Returns false when the value is unchanged.
    bool setSkipRunTogether(bool skip);

    /// Whether checking as you type starts switched on.
    bool checkerEnabledByDefault() const;
    /// Returns false when the value is unchanged.
    bool setCheckerEnabledByDefault(bool enabled);

    /// Whether checking as you type is available at all.
    bool backgroundCheckerEnabled() const;
    /// Returns false when the value is unchanged.
    bool setBackgroundCheckerEnabled(bool enabled);

    /**
     * Whether a word counts as misspelled only when no dictionary of the user's
     * languages (userLanguages()) accepts it; off by default, when each word is checked
     * against the language of its sentence alone. Stored under "checkAllLanguages".
     * \since 0.2
     */
    bool checkAllLanguages() const;
    /// Returns false when the value is unchanged.
    bool setCheckAllLanguages(bool checkAll);

    /**
     * The user's languages: the default language, then the preferred languages in
     * their order, each once, empty codes left out. They are what checkAllLanguages()
     * checks against; the list does not depend on that switch.
     * \since 0.2
     */
    QStringList userLanguages() const;

    /// The words of the ignore list, each once, in ascending (case-sensitive) order.
    QStringList currentIgnoreList() const;
    /**
     * Replaces the whole ignore list by @p words (duplicates collapse) and sets the
     * modified flag. Returns false when @p words is empty, which leaves the list empty.
     */
    bool setCurrentIgnoreList(const QStringList &words);
    /// Adds @p word; returns false, changing nothing, when it is already listed.
    bool addWordToIgnore(const QString &word);
    /// Whether @p word is in the ignore list (exact, case-sensitive).
    bool ignore(const QString &word) const;

    /**
     * The ignore list stored for @p language, each word once, in ascending order: the
     * default list when none is stored, its value is unreadable or storage is unusable.
     * It is read from storage, not from this store, whose list is the default language's.
     * \since 0.2
     */
    QStringList storedIgnoreList(const QString &language) const;
    /**
     * Writes @p words (each once, sorted) as the stored ignore list of @p language, or
     * removes the stored list when @p words is empty. Nothing is written to unusable
     * storage. This store's own list is not touched: save() writes that one.
     * \since 0.2
     */
    void storeIgnoreList(const QString &language, const QStringList &words);

    /// Percentage of misspelled words at which as-you-type checking judges a text too faulty.
    int disablePercentageWordError() const;
    /// Number of misspelled words that must also be reached for that judgement.
    int disableWordErrorCount() const;

    /**
     * Writes the values changed since the last restore() or save() to storage and clears
     * the modified flag; the other keys keep what is stored, which another application
     * may have written meanwhile. When nothing can be stored (unwritable storage, or a
     * file that is not a regular file) the flag stays set and a later save() tries again.
     *
     * The ignore list is written under the key of the language it was read for,
     * never over another language's list. When the default language has changed
     * since, the default language's own list is read afterwards, so that the
     * store again holds the ignore list of the default language.
     */
    void save();
    /// Reads the configuration from storage; missing or unreadable values take their
    /// defaults, as every value does when the storage is not a regular file.
    void restore();

    /// Whether some value changed since the last save() or setModified(false).
    bool modified() const;
    /// Sets or clears the modified flag; speller handles clear it once their spellers are fresh.
    void setModified(bool modified);

private:
    SettingsImplPrivate *const d;
    Q_DISABLE_COPY(SettingsImpl)
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SETTINGS_H
#define ORTHEL_SETTINGS_H

#include "orthelcore_export.h"

#include <QObject>
#include <QStringList>

class QAbstractListModel;

namespace Orthel
{
class PersonalWordsModel;
class SettingsPrivate;

/**
 * The user's spell-checking configuration as seen by applications, configuration
 * widgets and QML.
 *
 * A Settings object keeps no values of its own: every getter reads and every setter
 * writes the process's one settings store (Loader::settings()), so all Settings
 * objects of a process always show the same values. A setter that changes something
 * emits the property's change signal and modifiedChanged(); only the object through
 * which the change was made emits. Changes become persistent with save().
 *
 * \code
 * Orthel::Settings settings;
 * settings.setSkipUppercase(true);
 * settings.setPreferredLanguages({QStringLiteral("de_DE"), QStringLiteral("en_US")});
 * settings.save();
 * \endcode
 *
 * The static functions give the values a key takes when the stored configuration
 * does not have it; the settings store falls back to them at every restore, and
 * configuration forms use them to offer a reset.
 *
 * When the loader is already gone (a Settings object used while the process tears
 * the library down), getters give false, empty strings and empty lists, and setters
 * change nothing.
 *
 * \since 0.1
 * \sa SettingsImpl, Loader
 */
class ORTHELCORE_EXPORT Settings : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("personalwordsmodel.h")
    /// Skip words written all in capitals (the store keeps the opposite, "checkUppercase").
    Q_PROPERTY(bool skipUppercase READ skipUppercase WRITE setSkipUppercase NOTIFY skipUppercaseChanged)
    /// Detect the language of each sentence or text block.
    Q_PROPERTY(bool autodetectLanguage READ autodetectLanguage WRITE setAutodetectLanguage NOTIFY autodetectLanguageChanged)
    /// Checking as you type is available.
    Q_PROPERTY(bool backgroundCheckerEnabled READ backgroundCheckerEnabled WRITE setBackgroundCheckerEnabled NOTIFY backgroundCheckerEnabledChanged)
    /// Checking as you type starts switched on.
    Q_PROPERTY(bool checkerEnabledByDefault READ checkerEnabledByDefault WRITE setCheckerEnabledByDefault NOTIFY checkerEnabledByDefaultChanged)
    /// Skip words run together.
    Q_PROPERTY(bool skipRunTogether READ skipRunTogether WRITE setSkipRunTogether NOTIFY skipRunTogetherChanged)
    /// A word is misspelled only when none of the user's languages (the default and the preferred ones) accepts it.
    Q_PROPERTY(bool checkAllLanguages READ checkAllLanguages WRITE setCheckAllLanguages NOTIFY checkAllLanguagesChanged)
    /// The ignore list of the default language, sorted, each word once.
    Q_PROPERTY(QStringList currentIgnoreList READ currentIgnoreList WRITE setCurrentIgnoreList NOTIFY currentIgnoreListChanged)
    /// The codes the user marked as preferred, in the order given.
    Q_PROPERTY(QStringList preferredLanguages READ preferredLanguages WRITE setPreferredLanguages NOTIFY preferredLanguagesChanged)
    /// The code used when a speller is asked for no particular language.
    Q_PROPERTY(QString defaultLanguage READ defaultLanguage WRITE setDefaultLanguage NOTIFY defaultLanguageChanged)
    /// The installed dictionaries as a list model, made on first use and owned by this object.
    Q_PROPERTY(QAbstractListModel *dictionaryModel READ dictionaryModel CONSTANT)
    /**
     * The user's personal words of the default language as a list model with functions to
     * change them (PersonalWordsModel: language, kind, filter, addWord(), removeWord(),
     * excludeWord(), importFile(), exportFile()); made on first use and owned by this
     * object. Changes are stored at once, without save(). \since 0.2
     */
    Q_PROPERTY(Orthel::PersonalWordsModel *personalWords READ personalWords CONSTANT)
    /// Some value changed since the store was last saved.
    Q_PROPERTY(bool modified READ modified NOTIFY modifiedChanged)

public:
    /// A face of the process's settings store; @p parent may be null (as the QML engine makes it).
    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    /// Makes words written all in capitals skipped (@p skip true) or checked.
    void setSkipUppercase(bool skip);
    /// Whether words written all in capitals are skipped.
    bool skipUppercase() const;

    /// Makes the language of each sentence detected (@p autodetect true) or not.
    void setAutodetectLanguage(bool autodetect);
    /// Whether the language of each sentence is detected.
    bool autodetectLanguage() const;

    /// Makes checking as you type available (@p enabled true) or not.
    void setBackgroundCheckerEnabled(bool enabled);
    /// Whether checking as you type is available.
    bool backgroundCheckerEnabled() const;

    /// Makes checking as you type start switched on (@p enabled true) or off.
    void setCheckerEnabledByDefault(bool enabled);
    /// Whether checking as you type starts switched on.
    bool checkerEnabledByDefault() const;

    /// Makes words run together skipped (@p skip true) or checked.
    void setSkipRunTogether(bool skip);
    /// Whether words run together are skipped.
    bool skipRunTogether() const;

    /**
     * Makes a word count as misspelled only when no dictionary of the user's languages
     * accepts it (@p checkAll true), or when the language of its sentence rejects it.
     * \since 0.2
     */
    void setCheckAllLanguages(bool checkAll);
    /// Whether a word is checked against all of the user's languages. \since 0.2
    bool checkAllLanguages() const;

    /**
     * Replaces the ignore list of the default language by @p ignores (duplicates
     * collapse). Counts as a change whenever @p ignores differs from
     * currentIgnoreList() element by element, so an unsorted list or one with
     * duplicates always emits, even when it holds the same words. An empty list
     * empties the ignore list.
     */
    void setCurrentIgnoreList(const QStringList &ignores);
    /// The ignore list of the default language, sorted, each word once.
    QStringList currentIgnoreList() const;

    /**
     * Stores @p lang as the preferred languages, unvalidated; nothing happens when it
     * equals the current list. Emits modifiedChanged() before preferredLanguagesChanged().
     */
    void setPreferredLanguages(const QStringList &lang);
    /// The codes the user marked as preferred, in the order given.
    QStringList preferredLanguages() const;

    /**
     * Makes @p lang the default language. Nothing happens, and nothing is emitted,
     * when @p lang already is the default or no backend serves it.
     */
    void setDefaultLanguage(const QString &lang);
    /// The code used when a speller is asked for no particular language.
    QString defaultLanguage() const;

    /**
     * Makes @p client the default backend; emits also when it already is the default.
     * Nothing happens when no loaded backend has that name.
     */
    void setDefaultClient(const QString &client);
    /// The name of the backend used when none is asked for; empty for none.
    QString defaultClient() const;

    /// The names of the loaded backends, in the order of registration.
    QStringList clients() const;

    /// Whether some value changed since the store was last saved.
    bool modified() const;

    /**
     * The installed dictionaries: one row per dictionary, ordered by display name,
     * with its code, whether it is preferred and whether it is the default language.
     * Checking or unchecking a row changes preferredLanguages(). The model is made on
     * the first call, owned by this object, and not refreshed later.
     */
    QAbstractListModel *dictionaryModel();

    /// \since 0.2
    PersonalWordsModel *personalWords();

    /// Writes the configuration to storage; emits modifiedChanged() also when nothing was modified.
    Q_INVOKABLE void save();

    /// Whether words written all in capitals are skipped by default: false, so they are checked.
    static bool defaultSkipUppercase();

    /// Whether the language of each sentence is detected by default: true.
    static bool defaultAutodetectLanguage();

    /// Whether checking as you type is available by default: true.
    static bool defaultBackgroundCheckerEnabled();

    /// Whether checking as you type starts switched on by default: false.
    static bool defaultCheckerEnabledByDefault();

    /// Whether words run together are skipped by default: true. (The name keeps its historical spelling.)
    static bool defauktSkipRunTogether();

    /// Whether words are checked against all of the user's languages by default: false. \since 0.2
    static bool defaultCheckAllLanguages();

    /// The name of the system locale at the moment of the call, such as "en_US" ("C" for the C locale).
    static QString defaultDefaultLanguage();

    /// The preferred languages by default: none.
    static QStringList defaultPreferredLanguages();

    /**
     * The ignore list every language starts with: 15 proper names that are not
     * to be flagged as misspelled, among them "Orthel" and "Qt".
     */
    static QStringList defaultIgnoreList();

Q_SIGNALS:
    /// skipUppercase() changed through this object.
    void skipUppercaseChanged();
    /// autodetectLanguage() changed through this object.
    void autodetectLanguageChanged();
    /// backgroundCheckerEnabled() changed through this object.
    void backgroundCheckerEnabledChanged();
    /// setDefaultClient() was given a loaded backend, also the current default one.
    void defaultClientChanged();
    /// defaultLanguage() changed through this object.
    void defaultLanguageChanged();
    /// preferredLanguages() changed through this object.
    void preferredLanguagesChanged();
    /// skipRunTogether() changed through this object.
    void skipRunTogetherChanged();
    /// checkerEnabledByDefault() changed through this object.
    void checkerEnabledByDefaultChanged();
    /// currentIgnoreList() was replaced through this object.
    void currentIgnoreListChanged();
    /// checkAllLanguages() changed through this object. \since 0.2
    void checkAllLanguagesChanged();
    /// Emitted by this object's own setters and save() only, not when the store's flag changes elsewhere.
    void modifiedChanged();

private:
    SettingsPrivate *const d;
    Q_DISABLE_COPY(Settings)
};
}

#endif

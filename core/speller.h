// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_SPELLER_H
#define ORTHEL_SPELLER_H

#include "orthelcore_export.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <functional>

namespace Orthel
{
class SpellerPrivate;

/**
 * A cheap handle for checking words in one language.
 *
 * All handles of a language share one backend speller from the loader's cache.
 * When the configuration changes (the settings store reports itself modified),
 * the next query on any handle drops the cache and fetches a fresh backend
 * speller for that handle; other handles keep the speller they hold until they
 * are assigned, given a new language or restored.
 *
 * Without a backend speller (no backend serves the language, the backend gave
 * none, or the process is already tearing the loader down) every word is correct,
 * there are no suggestions and every addition is refused.
 *
 * \code
 * Orthel::Speller speller(QStringLiteral("en_US"));
 * if (speller.isMisspelled(word)) {
 *     const QStringList candidates = speller.suggest(word);
 * }
 * \endcode
 *
 * \since 0.1
 * \sa Loader, SettingsImpl
 */
class ORTHELCORE_EXPORT Speller
{
    Q_GADGET
public:
    /// Behaviour switches kept in the settings store.
    enum Attribute {
        CheckUppercase = 0, ///< check words written all in capitals
        SkipRunTogether = 1, ///< skip words run together
        AutoDetectLanguage = 2, ///< detect the language of each sentence
    };
    Q_ENUM(Attribute)

    /// A handle for @p lang; an empty @p lang means the default language.
    explicit Speller(const QString &lang = QString());
    ~Speller();
    /// A handle for the language of @p other's backend speller (the default language when it has none).
    Speller(const Speller &other);
    /// Takes over the language of @p other's backend speller and fetches it.
    Speller &operator=(const Speller &other);

    /// Whether the handle currently holds a backend speller; does not refresh.
    bool isValid() const;

    /// The code the backend speller was made for (after a fallback it differs from the one asked for); empty without one.
    QString language() const;
    /// Asks for the speller of @p lang (empty: the default language).
    void setLanguage(const QString &lang);

    /// Whether @p word is correct; true without a backend speller.
    bool isCorrect(const QString &word) const;
    /// Whether @p word is misspelled; false without a backend speller.
    bool isMisspelled(const QString &word) const;
    /// Replacement candidates for @p word, best first; empty without a backend speller.
    QStringList suggest(const QString &word) const;
    /**
     * Whether @p word is correct; when it is not, @p suggestions is replaced by its
     * candidates. Without a backend speller returns true and leaves @p suggestions alone.
     */
    bool checkAndSuggest(const QString &word, QStringList &suggestions) const;
    /**
     * Looks up the suggestions for @p word without blocking the caller and calls @p done
     * with them on @p context's thread, once: as soon as the engine answers, and at the
     * latest after about 300 ms with an empty list (the engine took too long; the word then
     * gets no suggestions in this process). A menu can show at once and fill in the
     * suggestions when they come. Nothing is called once @p context is destroyed. Without a
     * backend speller @p done gets an empty list. The caller's thread runs an event loop
     * and owns @p context.
     * \since 0.2
     */
    void suggestLater(const QString &word, const QObject *context, std::function<void(const QStringList &)> done) const;
    /**
     * Whether the engine ran out of time on @p word in this process (about 100 ms for a
     * check, 300 ms for suggestions): the word is then taken as correct, without asking the
     * engine again, and has no suggestions. Checkers may report it as not checked.
     * \since 0.2
     */
    bool isTooSlow(const QString &word) const;
    /// Tells the backend that @p bad was replaced by @p good; false when it did not store it.
    bool storeReplacement(const QString &bad, const QString &good);
    /// Adds @p word to the personal dictionary; false when it was not added.
    bool addToPersonal(const QString &word);
    /// Accepts @p word for the rest of the process; false when it was not accepted.
    bool addToSession(const QString &word);

    /// Writes the shared configuration to storage.
    void save();
    /// Reads the shared configuration from storage and fetches a fresh backend speller.
    void restore();

    /// The names of all backends.
    QStringList availableBackends() const;
    /// The codes of all languages some backend serves, in ascending order.
    QStringList availableLanguages() const;
    /// The display names of availableLanguages(), in the same order.
    QStringList availableLanguageNames() const;
    /// Display name to code for every available language, ordered by display name.
    QMap<QString, QString> availableDictionaries() const;
    /// Display name to code for every preferred language, served or not.
    QMap<QString, QString> preferredDictionaries() const;

    /// Makes @p lang the default language and saves at once; ignored when no backend serves it.
    void setDefaultLanguage(const QString &lang);
    /// The code of the default language of the configuration.
    QString defaultLanguage() const;

    /// Makes @p client the default backend and saves at once; ignored when no backend has that name.
    void setDefaultClient(const QString &client);
    /// The name of the default backend of the configuration.
    QString defaultClient() const;

    /// Sets the switch @p attr to @p b and saves the configuration (also for an unknown @p attr, which changes nothing).
    void setAttribute(Attribute attr, bool b = true);
    /// The switch @p attr; false for an unknown value.
    bool testAttribute(Attribute attr) const;

private:
    SpellerPrivate *const d;
};
}

#endif

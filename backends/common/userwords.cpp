// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "userwords.h"

#include "spellerplugin_p.h"

#include <memory>

namespace Orthel
{
namespace
{
// How long a look at the personal dictionary's file stays good for changes by other processes.
constexpr qint64 lookIntervalMs = 1000;

// The mutex guards the map alone; the contents of each UserWords have their own lock. Entries are
// never removed, so the raw pointers that forLanguage() hands out stay valid as long as the
// registry exists.
struct Registry
{
    QMutex mutex;
    QHash<QString, std::shared_ptr<UserWords>> languages;
};
Q_GLOBAL_STATIC(Registry, registry)
}

UserWords::UserWords(const QString &language)
    : m_personal(PersonalDictionary::defaultPath(language))
{
}

UserWords *UserWords::forLanguage(const QString &language)
{
    Registry *r = registry();
    std::shared_ptr<UserWords> words;
    {
        QMutexLocker locker(&r->mutex);
        // A new language gets a null entry here, filled under the same lock, so two threads asking
        // at once share one object.
        std::shared_ptr<UserWords> &entry = r->languages[language];
        if (!entry) {
            entry = std::make_shared<UserWords>(language);
        }
        // This copy lets the registry lock go before the file is read, so a slow read for one
        // language does not hold up the others.
        words = entry;
    }
    QMutexLocker locker(&words->m_mutex);
    words->m_personal.reloadIfChanged();
    words->m_sinceLook.start();
    words->m_seenChanges = UserWordsChanges::count();
    return words.get();
}

// The caller must hold m_mutex, since this may replace the words in memory.
void UserWords::reloadIfStale() const
{
    // Taken before the file is read: a word stored during the read leaves the count different, and
    // the next check looks again.
    const quint64 changes = UserWordsChanges::count();
    if (changes == m_seenChanges && m_sinceLook.isValid() && !m_sinceLook.hasExpired(lookIntervalMs)) {
        return;
    }
    m_personal.reloadIfChanged();
    m_sinceLook.start();
    m_seenChanges = changes;
}

bool UserWords::containsExactly(const QString &word) const
{
    return m_session.contains(word) || m_personal.contains(word);
}

bool UserWords::contains(const QString &word) const
{
    QMutexLocker locker(&m_mutex);
    reloadIfStale();
    if (containsExactly(word)) {
        return true;
    }
    // Case is relaxed in one direction only: "Berlin" in the list does not make "berlin" correct.
    if (word.isEmpty() || !word.front().isUpper()) {
        return false;
    }
    const QString lower = word.toLower();
    if (lower == word) {
        return false;
    }
    // "HOUSE" gives lower "house" and capitalized "House"; the branches below choose which of them
    // to try.
    const QString capitalized = word.front() + lower.mid(1);
    if (capitalized == word) {
        return containsExactly(lower);
    }
    // Mixed case such as "HoUse" gets past this test and matches in its exact form only.
    if (word.toUpper() == word) {
        return containsExactly(lower) || containsExactly(capitalized);
    }
    return false;
}

bool UserWords::addToPersonal(const QString &word)
{
    QMutexLocker locker(&m_mutex);
    if (!m_personal.add(word)) {
        return false;
    }
    UserWordsChanges::add();
    // This speller's list is current; the count is for the other plugins' copies.
    m_seenChanges = UserWordsChanges::count();
    return true;
}

bool UserWords::addToSession(const QString &word)
{
    if (!PersonalDictionary::isStorable(word)) {
        return false;
    }
    QMutexLocker locker(&m_mutex);
    m_session.insert(word);
    return true;
}

bool UserWords::storeReplacement(const QString &bad, const QString &good)
{
    if (bad.isEmpty() || good.isEmpty() || bad == good) {
        return false;
    }
    QMutexLocker locker(&m_mutex);
    m_replacements.insert(bad, good);
    return true;
}

void UserWords::applyReplacement(const QString &bad, QStringList &suggestions) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_replacements.constFind(bad);
    if (it == m_replacements.cend()) {
        return;
    }
    // Removed first so that it is listed once: "a, good" becomes "good, a". A replacement the
    // engine did not suggest is put in front as well.
    suggestions.removeAll(*it);
    suggestions.prepend(*it);
}
}

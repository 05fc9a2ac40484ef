// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "userwords_p.h"

#include <memory>

namespace Orthel
{
namespace
{
struct Registry
{
    QMutex mutex;
    QHash<QString, std::shared_ptr<UserWords>> languages;
};
Q_GLOBAL_STATIC(Registry, registry)

// How often the personal dictionary is looked at for changes made by other processes.
constexpr int followIntervalMs = 1000;

enum class CaseShape { Lower, Capitalized, AllCapitals, Mixed };

// The code point at @p i, which moves past it; surrogate pairs are one code point.
char32_t nextCodePoint(QStringView word, qsizetype &i)
{
    const QChar c = word.at(i++);
    if (c.isHighSurrogate() && i < word.size() && word.at(i).isLowSurrogate()) {
        return QChar::surrogateToUcs4(c, word.at(i++));
    }
    return c.unicode();
}

bool isCapital(char32_t c)
{
    return QChar::isUpper(c) || QChar::isTitleCase(c);
}

// A word of one capital letter is both capitalized and all capitals: it counts as capitalized.
CaseShape caseShape(QStringView word)
{
    bool firstCapital = false;
    bool laterCapital = false;
    bool lower = false;
    for (qsizetype i = 0; i < word.size();) {
        const bool first = i == 0;
        const char32_t c = nextCodePoint(word, i);
        if (isCapital(c)) {
            (first ? firstCapital : laterCapital) = true;
        } else if (QChar::isLower(c)) {
            lower = true;
        }
    }
    if (!firstCapital) {
        return laterCapital ? CaseShape::Mixed : CaseShape::Lower;
    }
    if (!laterCapital) {
        return CaseShape::Capitalized;
    }
    return lower ? CaseShape::Mixed : CaseShape::AllCapitals;
}
}

UserWords::UserWords(const QString &language)
    : m_personal(PersonalDictionary::defaultPath(language))
{
    m_session.reset();
}

UserWords *UserWords::forLanguage(const QString &language)
{
    Registry *r = registry();
    std::shared_ptr<UserWords> words;
    {
        QMutexLocker locker(&r->mutex);
        std::shared_ptr<UserWords> &entry = r->languages[language];
        if (!entry) {
            entry = std::make_shared<UserWords>(language);
        }
        words = entry;
    }
    QMutexLocker locker(&words->m_mutex);
    words->m_personal.reloadIfChanged();
    words->m_nextLook.setRemainingTime(followIntervalMs, Qt::CoarseTimer);
    return words.get();
}

void UserWords::followPersonal() const
{
    if (!m_nextLook.hasExpired()) {
        return;
    }
    m_personal.storePending();
    m_personal.reloadIfChanged();
    m_nextLook.setRemainingTime(followIntervalMs, Qt::CoarseTimer);
}

bool UserWords::containsExactly(QStringView word) const
{
    return m_session.contains(word) || m_personal.contains(word);
}

bool UserWords::containsCaseForm(const QString &word) const
{
    const CaseShape shape = caseShape(word);
    if (shape == CaseShape::Capitalized) {
        // Only the first letter changes: İstanbul is the capitalized i̇stanbul.
        qsizetype rest = 0;
        nextCodePoint(word, rest);
        return containsExactly(QString(word.first(rest).toLower() + word.sliced(rest)));
    }
    if (shape != CaseShape::AllCapitals) {
        return false;
    }
    const QString folded = WordSet::fullCaseFolding(word);
    const QStringList entries = m_personal.wordsFoldingTo(folded) + m_session.wordsFoldingTo(folded);
    for (const QString &entry : entries) {
        const CaseShape entryShape = caseShape(entry);
        if (entryShape == CaseShape::Lower || entryShape == CaseShape::Capitalized) {
            return true;
        }
    }
    return false;
}

bool UserWords::contains(const QString &word) const
{
    QMutexLocker locker(&m_mutex);
    followPersonal();
    return containsExactly(word) || containsCaseForm(word);
}

bool UserWords::addToPersonal(const QString &word)
{
    QMutexLocker locker(&m_mutex);
    return m_personal.add(word);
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
    suggestions.removeAll(*it);
    suggestions.prepend(*it);
}
}

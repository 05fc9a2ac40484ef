// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "userwords_p.h"

#include "userwordsnotifier_p.h"

#include <QDir>

#include <algorithm>

#include <memory>

namespace Orthel
{
namespace
{
// The mutex guards the map alone; each UserWords has its own m_mutex. Where both are held, the
// registry's is taken first, so code holding a UserWords mutex must not call registered(). Entries
// are not erased here, which keeps the plain pointers handed out valid while the registry lives.
struct Registry
{
    QMutex mutex;
    QHash<QString, std::shared_ptr<UserWords>> languages;
};
Q_GLOBAL_STATIC(Registry, registry)

// How often the personal dictionary is looked at for changes made by other processes.
constexpr int followIntervalMs = 1000;

// Decides which stored entries cover a word. Digits and other uncased characters set no flag: "A4"
// is Capitalized, "3D" is Mixed because its capital is not the first code point, and an empty word
// is Lower.
enum class CaseShape { Lower, Capitalized, AllCapitals, Mixed };

// The code point at @p i, which moves past it; surrogate pairs are one code point.
char32_t nextCodePoint(QStringView word, qsizetype &i)
{
    // The caller must pass i below word.size(). An unpaired surrogate comes back as its own value,
    // so the index still advances by one.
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

// The optimal string alignment distance of @p a and @p b (insertions, deletions,
// substitutions and swaps of neighbours), or limit + 1 when it exceeds @p limit.
int editDistance(QStringView a, QStringView b, int limit)
{
    // Each insertion or deletion changes the length by one, so the difference in length is a lower
    // bound of the distance.
    if (std::abs(int(a.size() - b.size())) > limit) {
        return limit + 1;
    }
    const int n = int(b.size());
    // Three rows of the table suffice: before is row i - 2, needed for swaps, previous is row i -
    // 1 and current is row i.
    std::vector<int> before(n + 1), previous(n + 1), current(n + 1);
    for (int j = 0; j <= n; ++j) {
        previous[j] = j;
    }
    for (int i = 1; i <= int(a.size()); ++i) {
        current[0] = i;
        int best = i;
        for (int j = 1; j <= n; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int value = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // The last two units are the same pair reversed. For "ab" and "ba", before[0] + 1
            // gives 1, where two substitutions would give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                value = std::min(value, before[j - 2] + 1);
            }
            current[j] = value;
            best = std::min(best, value);
        }
        // Later rows cannot fall below this row's minimum. That holds for swaps too: they add one
        // to a cell two rows up, and the row between is at most one above that cell.
        if (best > limit) {
            return limit + 1;
        }
        // Rotates the rows without copying; current ends up with the oldest one, which the next
        // pass overwrites.
        before.swap(previous);
        previous.swap(current);
    }
    return previous[n];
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
    : m_language(language)
    , m_personal(PersonalDictionary::defaultPath(language))
    , m_excluded(PersonalDictionary::exclusionPath(language))
{
    m_session.reset();
}

// operator[] inserts a null pointer for a new language, which is filled before the registry's lock
// is released, so two threads asking at once get the same object.
UserWords *UserWords::registered(const QString &language)
{
    Registry *r = registry();
    QMutexLocker locker(&r->mutex);
    std::shared_ptr<UserWords> &entry = r->languages[language];
    if (!entry) {
        entry = std::make_shared<UserWords>(language);
    }
    return entry.get();
}

// Looks at the files at once, whatever time is left until the next regular look, so the caller
// starts from their present state.
UserWords *UserWords::forLanguage(const QString &language)
{
    UserWords *words = registered(language);
    words->followFilesNow();
    return words;
}

QStringList UserWords::knownLanguages()
{
    QStringList languages;
    const QFileInfoList files = QDir(PersonalDictionary::directory()).entryInfoList({QStringLiteral("*.dic"), QStringLiteral("*.exclude")}, QDir::Files);
    for (const QFileInfo &file : files) {
        languages.append(file.completeBaseName());
    }
    Registry *r = registry();
    QMutexLocker locker(&r->mutex);
    for (auto it = r->languages.cbegin(); it != r->languages.cend(); ++it) {
        // Taken while the registry's mutex is held. A language that was merely asked for is
        // registered too, hence the check that it has words.
        QMutexLocker wordsLocker(&it.value()->m_mutex);
        if (it.value()->m_session.size() > 0 || it.value()->m_personal.size() > 0 || it.value()->m_excluded.size() > 0) {
            languages.append(it.key());
        }
    }
    // A language can turn up as en_US.dic, as en_US.exclude and in the registry; unique() drops
    // neighbouring duplicates, so the list must be sorted first.
    std::sort(languages.begin(), languages.end());
    languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
    return languages;
}

bool UserWords::followFilesNow()
{
    QMutexLocker locker(&m_mutex);
    m_personal.storePending();
    // Kept in two variables because a single || expression would skip the second reload whenever
    // the first reported a change.
    const bool personalChanged = m_personal.reloadIfChanged();
    const bool excludedChanged = m_excluded.reloadIfChanged();
    noteExclusions();
    m_nextLook.setRemainingTime(followIntervalMs, Qt::CoarseTimer);
    return personalChanged || excludedChanged;
}

void UserWords::storeAllPending()
{
    // Holding shared pointers keeps the words alive while they are stored after the registry's
    // mutex is released, so storing does not block lookups of other languages.
    std::vector<std::shared_ptr<UserWords>> languages;
    {
        Registry *r = registry();
        // Gone when the process is already ending; the words stored themselves then.
        if (!r) {
            return;
        }
        QMutexLocker locker(&r->mutex);
        for (auto it = r->languages.cbegin(); it != r->languages.cend(); ++it) {
            languages.push_back(it.value());
        }
    }
    for (const std::shared_ptr<UserWords> &words : languages) {
        QMutexLocker locker(&words->m_mutex);
        words->m_personal.storeBeforeClosing();
        words->m_excluded.storeBeforeClosing();
    }
}

// The caller must hold m_mutex. Between looks this costs one timer check; a look sets the next one
// 1000 ms ahead. Changes found here are not announced through notify().
void UserWords::followFiles() const
{
    if (!m_nextLook.hasExpired()) {
        return;
    }
    m_personal.storePending();
    m_personal.reloadIfChanged();
    m_excluded.reloadIfChanged();
    noteExclusions();
    m_nextLook.setRemainingTime(followIntervalMs, Qt::CoarseTimer);
}

void UserWords::notify() const
{
    if (UserWordsNotifier *notifier = UserWordsNotifier::instance()) {
        Q_EMIT notifier->changed(m_language);
    }
}

bool UserWords::containsExactly(QStringView word) const
{
    return m_session.contains(word) || m_personal.contains(word);
}

bool UserWords::excludesExactly(QStringView word) const
{
    return m_excluded.contains(word);
}

// Expects m_mutex to be held and the exact spelling to have been tried already. The entry "house"
// covers "House" and "HOUSE", and "Paris" covers "PARIS" but not "paris". Lower and mixed words
// have no other form to try.
bool UserWords::matchesCaseForm(const QString &word, bool excluded) const
{
    const CaseShape shape = caseShape(word);
    if (shape == CaseShape::Capitalized) {
        // Only the first letter changes: İstanbul is the capitalized i̇stanbul.
        qsizetype rest = 0;
        nextCodePoint(word, rest);
        const QString lowered = word.first(rest).toLower() + word.sliced(rest);
        return excluded ? excludesExactly(lowered) : containsExactly(lowered);
    }
    if (shape != CaseShape::AllCapitals) {
        return false;
    }
    const QString folded = WordSet::fullCaseFolding(word);
    const QStringList entries = excluded ? m_excluded.wordsFoldingTo(folded) : m_personal.wordsFoldingTo(folded) + m_session.wordsFoldingTo(folded);
    for (const QString &entry : entries) {
        // Mixed entries do not count, so "eBook" does not cover "EBOOK".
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
    // Must come before the test for emptiness, or the first word added by another process would go
    // unnoticed.
    followFiles();
    // Most users have no words of their own; then the case forms need not be built.
    if (m_personal.size() == 0 && m_session.isEmpty()) {
        return false;
    }
    return containsExactly(word) || matchesCaseForm(word, false);
}

bool UserWords::excludes(const QString &word) const
{
    // Asked for every word checked: most users exclude nothing, and that costs no lock.
    if (!m_hasExclusions.load(std::memory_order_relaxed)) {
        return false;
    }
    QMutexLocker locker(&m_mutex);
    followFiles();
    return excludesExactly(word) || matchesCaseForm(word, true);
}

void UserWords::noteExclusions() const
{
    m_hasExclusions.store(m_excluded.size() > 0, std::memory_order_relaxed);
}

bool UserWords::addToPersonal(const QString &word)
{
    return addToPersonal(QStringList{word});
}

bool UserWords::addToPersonal(const QStringList &words)
{
    QMutexLocker locker(&m_mutex);
    if (!m_personal.add(words)) {
        return false;
    }
    // Lifts the exclusion of the same spelling, which would otherwise still reject the word just
    // added. If add() fails, the exclusions stay as they were.
    for (const QString &word : words) {
        if (m_excluded.contains(word)) {
            m_excluded.remove(word);
        }
    }
    noteExclusions();
    // Unlocked before notifying, since a directly connected slot may call back into this object
    // and would wait for a mutex its own thread holds.
    locker.unlock();
    notify();
    return true;
}

bool UserWords::removeFromPersonal(const QString &word)
{
    QMutexLocker locker(&m_mutex);
    const bool removed = m_personal.remove(word);
    locker.unlock();
    notify();
    return removed;
}

bool UserWords::addToSession(const QString &word)
{
    if (!PersonalDictionary::isStorable(word)) {
        return false;
    }
    QMutexLocker locker(&m_mutex);
    const bool added = m_session.insert(word);
    locker.unlock();
    if (added) {
        notify();
    }
    // A storable word gives true even if insert() added nothing; in that case there is no
    // notification.
    return true;
}

void UserWords::removeFromSession(const QString &word)
{
    QMutexLocker locker(&m_mutex);
    const bool removed = m_session.remove(word);
    locker.unlock();
    if (removed) {
        notify();
    }
}

void UserWords::clearSession()
{
    QMutexLocker locker(&m_mutex);
    m_session.reset();
    locker.unlock();
    notify();
}

bool UserWords::exclude(const QString &word)
{
    QMutexLocker locker(&m_mutex);
    if (!m_excluded.add(word)) {
        return false;
    }
    noteExclusions();
    m_session.remove(word);
    // True also when the personal dictionary did not hold the word. False means its removal
    // failed, though the exclusion stands.
    const bool removed = !m_personal.contains(word) || m_personal.remove(word);
    locker.unlock();
    notify();
    return removed;
}

bool UserWords::removeExclusion(const QString &word)
{
    QMutexLocker locker(&m_mutex);
    const bool removed = m_excluded.remove(word);
    noteExclusions();
    locker.unlock();
    notify();
    return removed;
}

QStringList UserWords::personalWords() const
{
    QMutexLocker locker(&m_mutex);
    return m_personal.words();
}

QStringList UserWords::sessionWords() const
{
    QMutexLocker locker(&m_mutex);
    return m_session.toList();
}

QStringList UserWords::excludedWords() const
{
    QMutexLocker locker(&m_mutex);
    return m_excluded.words();
}

QStringList UserWords::closeWords(const QString &word, int count) const
{
    const QString folded = word.toCaseFolded();
    // Short words get one edit, as two would match almost anything: "haus" allows 1, "house"
    // allows 2.
    const int limit = folded.size() <= 4 ? 1 : 2;
    const qsizetype bytes = word.toUtf8().size();
    struct Candidate
    {
        int distance;
        QString word;
    };
    std::vector<Candidate> found;
    const auto consider = [&](QByteArrayView candidate) {
        // UTF-8 takes at most four bytes a character, so lengths this far apart cannot be close.
        if (std::abs(int(candidate.size() - bytes)) > 4 * limit) {
            return;
        }
        QString text = WordSet::decoded(candidate);
        const int distance = editDistance(folded, text.toCaseFolded(), limit);
        // Distance 0 is the word itself or one differing merely in case, which is no correction.
        if (distance > 0 && distance <= limit) {
            found.push_back(Candidate{distance, std::move(text)});
        }
    };
    QMutexLocker locker(&m_mutex);
    // Gives up entirely on large lists, as the scan compares words one by one with the mutex held.
    if (m_personal.size() + m_session.size() > closeWordsScanLimit) {
        return {};
    }
    m_personal.forEachWord(consider);
    m_session.forEachWord(consider);
    // A stable sort keeps personal words ahead of session words at equal distance.
    std::stable_sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        return a.distance < b.distance;
    });
    const CaseShape shape = caseShape(word);
    QStringList close;
    for (const Candidate &candidate : found) {
        QString written = candidate.word;
        // Suggestions follow the case of the typed word: "HUOSE" gets "HOUSE" and "Huose" gets
        // "House" from the entry "house".
        if (shape == CaseShape::AllCapitals) {
            written = written.toUpper();
        } else if (shape == CaseShape::Capitalized && caseShape(written) == CaseShape::Lower) {
            qsizetype rest = 0;
            nextCodePoint(written, rest);
            written = written.first(rest).toUpper() + written.sliced(rest);
        }
        // Compared after the case is adjusted, because the entries "house" and "House" can both
        // become "House".
        if (!close.contains(written) && !m_excluded.contains(written)) {
            close.append(written);
        }
        if (close.size() >= count) {
            break;
        }
    }
    return close;
}

void UserWords::removeExcluded(QStringList &suggestions) const
{
    QMutexLocker locker(&m_mutex);
    if (m_excluded.size() == 0) {
        return;
    }
    // Uses the helpers that take no lock; excludes() would lock m_mutex a second time.
    suggestions.removeIf([this](const QString &suggestion) {
        return excludesExactly(suggestion) || matchesCaseForm(suggestion, true);
    });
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
    // Removing before prepending moves the replacement to the front without a duplicate, and adds
    // it if it was not suggested.
    suggestions.removeAll(*it);
    suggestions.prepend(*it);
}
}

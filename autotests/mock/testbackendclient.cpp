// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "testbackendclient.h"

#include "loader.h"
#include "settingsimpl.h"
#include "spellerplugin.h"
#include "testbackendchecks.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

namespace
{
// Empty parts are dropped, so "" gives an empty list and "a,,b" gives a and b. Spaces around an
// entry are kept as part of it.
QStringList commaList(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Personal and session words are kept per language for the whole process, so that
// every speller of a language sees what another one added.
QHash<QString, QSet<QString>> &acceptedWords()
{
    static QHash<QString, QSet<QString>> words;
    return words;
}

// An engine that takes seconds over some words, as real ones do over long compounds.
void takeLongOver(const QString &word, const QStringList &slowWords)
{
    // Only the whole word in the same case matches an entry.
    if (slowWords.contains(word)) {
        QThread::msleep(2000);
    }
}

// Like the real backends, the user's ignore list counts as correct words.
bool ignoredByUser(const QString &word)
{
    const Orthel::Loader *loader = Orthel::Loader::openLoader();
    // Without a loader there is no ignore list to ask, so the word counts as not ignored.
    return loader && loader->settings()->ignore(word);
}

class TestSpeller : public Orthel::SpellerPlugin
{
public:
    // m_slowSuggestions is built from m_slowWords, so m_slowWords must stay declared before it:
    // members are initialized in the order of their declaration.
    TestSpeller(const QString &language, const TestBackendVariant &variant)
        : Orthel::SpellerPlugin(language)
        , m_variant(variant)
        , m_slowWords(commaList(variant.slowWords))
        , m_slowSuggestions(m_slowWords + commaList(variant.slowSuggestions))
    {
        const QStringList words = commaList(variant.words);
        m_words = QSet<QString>(words.cbegin(), words.cend());
        // Commas become semicolons first, so that one split separates the rows at both.
        const QStringList rows = QString::fromUtf8(variant.suggestions).replace(QLatin1Char(','), QLatin1Char(';')).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &row : rows) {
            const int colon = row.indexOf(QLatin1Char(':'));
            // A row without a colon, or with nothing before it, is skipped. "bad:good|other" maps
            // bad to good and other; a later row for the same word replaces the earlier one.
            if (colon > 0) {
                m_suggestions.insert(row.left(colon), row.mid(colon + 1).split(QLatin1Char('|'), Qt::SkipEmptyParts));
            }
        }
        if (m_variant.countCreations) {
            TestBackendChecks::increment(TestBackendChecks::liveProperty);
        }
    }

    ~TestSpeller() override
    {
        if (m_variant.countCreations) {
            TestBackendChecks::increment(TestBackendChecks::liveProperty, -1);
        }
    }

    bool isCorrect(const QString &word) const override
    {
        // Counted before the delay, so a check that is still sleeping already shows in the
        // counter.
        if (m_variant.countChecks) {
            TestBackendChecks::add();
        }
        takeLongOver(word, m_slowWords);
        // An empty word is the one case left to the ignore list here.
        if (m_variant.acceptAll) {
            return !word.isEmpty() || ignoredByUser(word);
        }
        // value() gives an empty set for a language without added words and, unlike operator[],
        // inserts no entry for it.
        return m_words.contains(word) || acceptedWords().value(language()).contains(word) || ignoredByUser(word);
    }

    QStringList suggest(const QString &word) const override
    {
        takeLongOver(word, m_slowSuggestions);
        QStringList result = m_suggestions.value(word);
        // A stored replacement comes first and only once: with good and other in the table and
        // other stored for the word, the result is other, good.
        if (const QString good = m_replacements.value(word); !good.isEmpty()) {
            result.removeAll(good);
            result.prepend(good);
        }
        return result;
    }

    bool storeReplacement(const QString &bad, const QString &good) override
    {
        // Kept in this speller alone, unlike the accepted words; a second call for the same bad
        // word replaces the first.
        m_replacements.insert(bad, good);
        return true;
    }

    bool addToPersonal(const QString &word) override
    {
        // Reads the first character, so personalFile may be empty but not null.
        if (*m_variant.personalFile) {
            const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            QFile file(dataDir + QLatin1Char('/') + QString::fromUtf8(m_variant.personalFile));
            if (!word.isEmpty() && QDir().mkpath(dataDir) && file.open(QIODevice::Append | QIODevice::Text)) {
                file.write(word.toUtf8() + '\n');
            }
        }
        // The result depends on this step alone, whether or not the file could be written.
        return addToSession(word);
    }

    bool addToSession(const QString &word) override
    {
        if (word.isEmpty()) {
            return false;
        }
        acceptedWords()[language()].insert(word);
        return true;
    }

private:
    // A reference to the client's variant, which must therefore outlive every speller.
    const TestBackendVariant &m_variant;
    const QStringList m_slowWords;
    const QStringList m_slowSuggestions;
    QSet<QString> m_words;
    QHash<QString, QStringList> m_suggestions;
    QHash<QString, QString> m_replacements;
};
}

TestBackendClient::TestBackendClient(const TestBackendVariant &variant)
    : m_variant(variant)
{
}

int TestBackendClient::priority() const
{
    return m_variant.priority;
}

Orthel::SpellerPlugin *TestBackendClient::createSpeller(const QString &language)
{
    if (m_variant.slowCreationMs > 0) {
        static QMutex loadedMutex;
        static QSet<QString> loaded;
        // Held through the sleep: a second thread asking for the same language waits, then finds
        // it loaded and does not sleep again.
        const QMutexLocker locker(&loadedMutex);
        if (!loaded.contains(language)) {
            QThread::msleep(ulong(m_variant.slowCreationMs));
            loaded.insert(language);
        }
    }
    // Counted ahead of the null case, so a backend that returns null raises the creations but not
    // the number alive.
    if (m_variant.countCreations) {
        TestBackendChecks::increment(TestBackendChecks::creationsProperty);
    }
    return m_variant.nullSpeller ? nullptr : new TestSpeller(language, m_variant);
}

QStringList TestBackendClient::languages() const
{
    return commaList(m_variant.languages);
}

QString TestBackendClient::name() const
{
    return QString::fromUtf8(m_variant.name);
}

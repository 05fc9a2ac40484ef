// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// A deterministic backend for the autotests. Every variant is built from this one
// source; the compile definitions below set what the variant is and knows.
//
//   TESTBACKEND_CLIENT_NAME   name()                      "Test"
//   TESTBACKEND_IID           plugin metadata IID          "org.nuvo.orthel.TestBackend/1.0"
//   TESTBACKEND_PRIORITY      priority()                   0
//   TESTBACKEND_LANGUAGES     languages(), comma separated "en_US"
//   TESTBACKEND_WORDS         correct words, comma separated
//   TESTBACKEND_SUGGESTIONS   "bad:good|other;bad2:good2" suggestion table (rows also split at commas)
//   TESTBACKEND_NULL_SPELLER  createSpeller() returns null
//   TESTBACKEND_NOT_A_CLIENT  the plugin instance is a plain QObject
//   TESTBACKEND_PERSONAL_FILE addToPersonal() also appends the word to this file below
//                             the generic data location, as a stored personal dictionary
//   TESTBACKEND_UNRESOLVED_SYMBOL  the plugin reads a variable no library defines, so the
//                             dynamic linker refuses to open it (its metadata stay readable)
//   TESTBACKEND_COUNT_CHECKS  every isCorrect() is counted (testbackendchecks.h)
//   TESTBACKEND_COUNT_CREATIONS  every createSpeller() is counted, and the spellers alive (testbackendchecks.h)
//   TESTBACKEND_ACCEPT_ALL    every word is correct, as with a dictionary that maps its letters away
//   TESTBACKEND_SLOW_WORDS    words whose check and suggestions take 2 s each, comma separated
//   TESTBACKEND_SLOW_SUGGESTIONS  words whose suggestions alone take 2 s, comma separated

#include "client.h"
#include "loader.h"
#include "settingsimpl.h"
#include "spellerplugin.h"
#include "testbackendchecks.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QtPlugin>

#ifndef TESTBACKEND_CLIENT_NAME
#define TESTBACKEND_CLIENT_NAME "Test"
#endif
#ifndef TESTBACKEND_PRIORITY
#define TESTBACKEND_PRIORITY 0
#endif
#ifndef TESTBACKEND_LANGUAGES
#define TESTBACKEND_LANGUAGES "en_US"
#endif
#ifndef TESTBACKEND_WORDS
#define TESTBACKEND_WORDS ""
#endif
#ifndef TESTBACKEND_SUGGESTIONS
#define TESTBACKEND_SUGGESTIONS ""
#endif
#ifndef TESTBACKEND_SLOW_WORDS
#define TESTBACKEND_SLOW_WORDS ""
#endif
#ifndef TESTBACKEND_SLOW_SUGGESTIONS
#define TESTBACKEND_SLOW_SUGGESTIONS ""
#endif

#ifdef TESTBACKEND_UNRESOLVED_SYMBOL
// Data references are bound when the library is opened, unlike lazily bound calls.
extern "C" int orthel_testbackend_defined_nowhere;
#endif

namespace
{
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
    if (slowWords.contains(word)) {
        QThread::msleep(2000);
    }
}

const QStringList &slowWords()
{
    static const QStringList slow = commaList(TESTBACKEND_SLOW_WORDS);
    return slow;
}

const QStringList &slowSuggestions()
{
    static const QStringList slow = commaList(TESTBACKEND_SLOW_WORDS) + commaList(TESTBACKEND_SLOW_SUGGESTIONS);
    return slow;
}

// Like the real backends, the user's ignore list counts as correct words.
bool ignoredByUser(const QString &word)
{
    const Orthel::Loader *loader = Orthel::Loader::openLoader();
    return loader && loader->settings()->ignore(word);
}

class TestSpeller : public Orthel::SpellerPlugin
{
public:
    explicit TestSpeller(const QString &language)
        : Orthel::SpellerPlugin(language)
    {
        const QStringList words = commaList(TESTBACKEND_WORDS);
        m_words = QSet<QString>(words.cbegin(), words.cend());
        const QStringList rows
            = QString::fromUtf8(TESTBACKEND_SUGGESTIONS).replace(QLatin1Char(','), QLatin1Char(';')).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &row : rows) {
            const int colon = row.indexOf(QLatin1Char(':'));
            if (colon > 0) {
                m_suggestions.insert(row.left(colon), row.mid(colon + 1).split(QLatin1Char('|'), Qt::SkipEmptyParts));
            }
        }
#ifdef TESTBACKEND_COUNT_CREATIONS
        TestBackendChecks::increment(TestBackendChecks::liveProperty);
#endif
    }

#ifdef TESTBACKEND_COUNT_CREATIONS
    ~TestSpeller() override
    {
        TestBackendChecks::increment(TestBackendChecks::liveProperty, -1);
    }
#endif

    bool isCorrect(const QString &word) const override
    {
#ifdef TESTBACKEND_COUNT_CHECKS
        TestBackendChecks::add();
#endif
        takeLongOver(word, slowWords());
#ifdef TESTBACKEND_ACCEPT_ALL
        return !word.isEmpty() || ignoredByUser(word);
#else
        return m_words.contains(word) || acceptedWords().value(language()).contains(word) || ignoredByUser(word);
#endif
    }

    QStringList suggest(const QString &word) const override
    {
        takeLongOver(word, slowSuggestions());
        QStringList result = m_suggestions.value(word);
        if (const QString good = m_replacements.value(word); !good.isEmpty()) {
            result.removeAll(good);
            result.prepend(good);
        }
        return result;
    }

    bool storeReplacement(const QString &bad, const QString &good) override
    {
        m_replacements.insert(bad, good);
        return true;
    }

    bool addToPersonal(const QString &word) override
    {
#ifdef TESTBACKEND_PERSONAL_FILE
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QFile file(dataDir + QLatin1Char('/') + QString::fromUtf8(TESTBACKEND_PERSONAL_FILE));
        if (!word.isEmpty() && QDir().mkpath(dataDir) && file.open(QIODevice::Append | QIODevice::Text)) {
            file.write(word.toUtf8() + '\n');
        }
#endif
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
    QSet<QString> m_words;
    QHash<QString, QStringList> m_suggestions;
    QHash<QString, QString> m_replacements;
};
}

#ifdef TESTBACKEND_NOT_A_CLIENT
class TestBackendPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESTBACKEND_IID)
};
#else
class TestBackendPlugin : public Orthel::Client
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESTBACKEND_IID)
    Q_INTERFACES(Orthel::Client)
public:
    int priority() const override
    {
#ifdef TESTBACKEND_UNRESOLVED_SYMBOL
        return orthel_testbackend_defined_nowhere;
#else
        return TESTBACKEND_PRIORITY;
#endif
    }

    Orthel::SpellerPlugin *createSpeller(const QString &language) override
    {
#ifdef TESTBACKEND_COUNT_CREATIONS
        TestBackendChecks::increment(TestBackendChecks::creationsProperty);
#endif
#ifdef TESTBACKEND_NULL_SPELLER
        Q_UNUSED(language)
        return nullptr;
#else
        return new TestSpeller(language);
#endif
    }

    QStringList languages() const override
    {
        return commaList(TESTBACKEND_LANGUAGES);
    }

    QString name() const override
    {
        return QString::fromUtf8(TESTBACKEND_CLIENT_NAME);
    }
};
#endif

#include "testbackend.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "personalwords.h"

#include "logging.h"
#include "personaldictionary_p.h"
#include "userwords_p.h"
#include "userwordsnotifier_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace Orthel
{
namespace
{
// Several events come for one write (the temporary file, the rename, the lock file).
constexpr int settleMs = 100;

// Takes the list by value, so the caller's list keeps its order. Strings compare by code unit and
// not by locale, so "Zebra" comes before "apple".
QStringList sorted(QStringList words)
{
    std::sort(words.begin(), words.end());
    return words;
}
}

// Follows the word lists on disk for one PersonalWords object. An event of the watcher starts the
// timer, the timer's end runs filesChanged(), and that renews the watches and emits changed() of q
// for the languages whose lists were read anew.
class PersonalWordsPrivate
{
public:
    explicit PersonalWordsPrivate(PersonalWords *q);
    void watchFiles();
    void filesChanged();

    PersonalWords *const q;
    QFileSystemWatcher watcher;
    QTimer settle;
};

PersonalWordsPrivate::PersonalWordsPrivate(PersonalWords *q)
    : q(q)
{
    settle.setSingleShot(true);
    settle.setInterval(settleMs);
    QObject::connect(&settle, &QTimer::timeout, q, [this] {
        filesChanged();
    });
    // Starting a running timer begins its interval again, so a burst of events leads to one call
    // of filesChanged(): events at 0, 40 and 90 ms give a single call at about 190 ms.
    const auto changedOnDisk = [this] {
        settle.start();
    };
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, q, changedOnDisk);
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, q, changedOnDisk);
    watchFiles();
}

// Can be called any number of times, as it adds only paths that are not watched yet. It has to run
// again after each change, because QFileSystemWatcher stops watching a file once it is removed or
// replaced by a rename.
void PersonalWordsPrivate::watchFiles()
{
    // The directory tells of lists created and atomically replaced, the files of appends.
    // Until the directory exists, the nearest directory above it tells of its creation.
    const QString directory = PersonalDictionary::directory();
    QString watched = directory;
    // With only /a/b present, /a/b/orthel/personal climbs to /a/b/orthel and then to /a/b. The
    // creation of "orthel" there raises an event, and the next call moves one level closer. The
    // root is its own path(), which ends the loop when nothing above exists.
    while (!QFileInfo(watched).isDir() && watched != QFileInfo(watched).path()) {
        watched = QFileInfo(watched).path();
    }
    if (!watcher.directories().contains(watched)) {
        watcher.addPath(watched);
    }
    if (watched != directory) {
        return;
    }
    const QFileInfoList files = QDir(directory).entryInfoList({QStringLiteral("*.dic"), QStringLiteral("*.exclude")}, QDir::Files);
    QStringList paths;
    for (const QFileInfo &file : files) {
        if (!watcher.files().contains(file.filePath())) {
            paths.append(file.filePath());
        }
    }
    if (!paths.isEmpty()) {
        watcher.addPaths(paths);
    }
}

// The watches are renewed before the lists are read. In the other order, a write to a newly
// replaced file between the two steps would raise no event and stay unnoticed.
void PersonalWordsPrivate::filesChanged()
{
    watchFiles();
    for (const QString &language : UserWords::knownLanguages()) {
        if (UserWords::registered(language)->followFilesNow()) {
            Q_EMIT q->changed(language);
        }
    }
}

PersonalWords::PersonalWords(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PersonalWordsPrivate>(this))
{
    // Forwards the notifier's signal as this object's own. Without a notifier instance only the
    // file watcher reports changes.
    if (UserWordsNotifier *notifier = UserWordsNotifier::instance()) {
        connect(notifier, &UserWordsNotifier::changed, this, &PersonalWords::changed);
    }
}

PersonalWords::~PersonalWords()
{
    // What was reported as added is on disk before the caller may end the process.
    UserWords::storeAllPending();
}

QStringList PersonalWords::languages() const
{
    return UserWords::knownLanguages();
}

QStringList PersonalWords::words(const QString &language) const
{
    return sorted(UserWords::forLanguage(language)->personalWords());
}

bool PersonalWords::addWord(const QString &language, const QString &word)
{
    return UserWords::forLanguage(language)->addToPersonal(word);
}

bool PersonalWords::removeWord(const QString &language, const QString &word)
{
    return UserWords::forLanguage(language)->removeFromPersonal(word);
}

QStringList PersonalWords::sessionWords(const QString &language) const
{
    return sorted(UserWords::forLanguage(language)->sessionWords());
}

bool PersonalWords::addSessionWord(const QString &language, const QString &word)
{
    return UserWords::forLanguage(language)->addToSession(word);
}

bool PersonalWords::removeSessionWord(const QString &language, const QString &word)
{
    UserWords::forLanguage(language)->removeFromSession(word);
    return true;
}

void PersonalWords::clearSessionWords(const QString &language)
{
    UserWords::forLanguage(language)->clearSession();
}

QStringList PersonalWords::excludedWords(const QString &language) const
{
    return sorted(UserWords::forLanguage(language)->excludedWords());
}

bool PersonalWords::excludeWord(const QString &language, const QString &word)
{
    return UserWords::forLanguage(language)->exclude(word);
}

bool PersonalWords::removeExcludedWord(const QString &language, const QString &word)
{
    return UserWords::forLanguage(language)->removeExclusion(word);
}

// Collects the new words first and stores them with one call at the end. When that call fails,
// added is 0 while duplicates and invalidLines still describe the file. With "foo" already in the
// list, the lines "# x", "foo", "bar", "bar" give added 1 and duplicates 2.
PersonalWords::ImportResult PersonalWords::importWords(const QString &language, const QString &filePath)
{
    ImportResult result;
    const QFileInfo info(filePath);
    QFile file(filePath);
    // Checked first: opening a FIFO would block, a device would never end.
    if (!info.isFile() || info.size() > PersonalDictionary::maximumFileSize || !file.open(QIODevice::ReadOnly)) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot import the words of" << filePath << "- not a readable file of at most"
                                             << PersonalDictionary::maximumFileSize / (1024 * 1024) << "MiB";
        return result;
    }
    // The limit is given again because the file may have grown since its size was checked.
    QByteArray data = file.read(PersonalDictionary::maximumFileSize);
    // trimmed() does not remove these bytes, and isStorable() refuses a word that starts with
    // them, so the first word would otherwise be reported as an invalid line.
    if (data.startsWith("\xef\xbb\xbf")) {
        data.remove(0, 3);
    }
    UserWords *userWords = UserWords::forLanguage(language);
    const QStringList known = userWords->personalWords();
    QSet<QString> present(known.cbegin(), known.cend());
    QStringList words;
    // Empty parts are kept, so an index always matches a line of the file. The empty part after a
    // final newline is skipped below as a blank line.
    const QList<QByteArray> lines = data.split('\n');
    for (int number = 0; number < lines.size(); ++number) {
        // Also removes the '\r' of a CRLF line end. As it comes before the test for '#', an
        // indented '#' starts a comment too.
        const QByteArray line = lines.at(number).trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        bool valid = false;
        const QString word = WordSet::decoded(line, &valid);
        if (!valid || !PersonalDictionary::isStorable(word)) {
            result.invalidLines.append(number + 1);
            continue;
        }
        if (present.contains(word)) {
            ++result.duplicates;
            continue;
        }
        // Makes a repeat further down in the file count as a duplicate, just like a word that was
        // in the list before.
        present.insert(word);
        words.append(word);
    }
    // A file without new words is a success that writes nothing: ok is true and added is 0.
    result.ok = words.isEmpty() || userWords->addToPersonal(words);
    result.added = result.ok ? int(words.size()) : 0;
    return result;
}

// QSaveFile writes to a temporary file that replaces the target only in commit(), so a failed
// export leaves an earlier file at that path as it was.
bool PersonalWords::exportWords(const QString &language, const QString &filePath) const
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot export the words to" << filePath << file.errorString();
        return false;
    }
    for (const QString &word : words(language)) {
        // The result needs no check here, since QSaveFile remembers a write error and commit()
        // then returns false.
        file.write(word.toUtf8() + '\n');
    }
    if (!file.commit()) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot export the words to" << filePath << file.errorString();
        return false;
    }
    return true;
}

bool PersonalWords::isValidWord(const QString &word)
{
    return PersonalDictionary::isStorable(word);
}
}

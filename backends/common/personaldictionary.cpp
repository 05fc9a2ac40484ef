// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "personaldictionary.h"

#include "backendlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <sys/stat.h>

namespace Orthel
{
namespace
{
// How long an add waits for another process that is writing the same list.
constexpr int lockTimeoutMs = 10000;

// Keeps a personal word list in memory in step with a UTF-8 file, one word per line, that other
// processes may rewrite. load() fills the words through readFile() and records a stamp of the
// file, which reloadIfChanged() compares to decide whether to read again. add() takes a lock file,
// rereads the list, appends the word and replaces the file atomically. Reading and adding share
// isStorable(), so a word that is added can be read back.
struct FileContents
{
    // False only when the file exists but cannot be opened; a missing file counts as an empty
    // list, which add() may then create.
    bool readable = true;
    // Every non-blank line as it was, invalid ones included, so that a rewrite loses nothing.
    QList<QByteArray> lines;
    QSet<QString> words;
};

FileContents readFile(const QString &path)
{
    FileContents contents;
    QFile file(path);
    if (!file.exists()) {
        return contents;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(ORTHEL_BACKEND_LOG) << "Cannot read the personal dictionary" << path << file.errorString();
        contents.readable = false;
        return contents;
    }
    QByteArray data = file.readAll();
    // Without this the byte order mark would stay in the first raw line and be written back with
    // it.
    if (data.startsWith("\xef\xbb\xbf")) {
        data.remove(0, 3);
    }
    const QList<QByteArray> lines = data.split('\n');
    for (int number = 0; number < lines.size(); ++number) {
        const QByteArray line = lines.at(number).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        contents.lines.append(line);
        // A new decoder for each line keeps an error from spreading to the next one, and Stateless
        // makes a sequence cut off at the line's end an error. The conversion to QString does the
        // decoding, so hasError() has to come after it.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString word = decoder.decode(line);
        if (decoder.hasError() || !PersonalDictionary::isStorable(word)) {
            qCWarning(ORTHEL_BACKEND_LOG) << "Skipping invalid line" << number + 1 << "of the personal dictionary" << path;
            continue;
        }
        contents.words.insert(word);
    }
    return contents;
}
}

PersonalDictionary::PersonalDictionary(const QString &filePath)
    : m_filePath(filePath)
    , m_encodedPath(QFile::encodeName(filePath))
{
}

bool PersonalDictionary::Stamp::operator==(const Stamp &other) const
{
    return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs && inode == other.inode && device == other.device;
}

PersonalDictionary::Stamp PersonalDictionary::currentStamp() const
{
    struct stat info;
    if (::stat(m_encodedPath.constData(), &info) != 0) {
        // A file that stays missing gives this same stamp at each check and is not loaded again.
        return Stamp();
    }
    // An atomic rewrite puts a new file in place, which a new inode tells even when size and
    // time (of a coarse file system clock) happen to match.
    return Stamp{true, qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, quint64(info.st_ino), quint64(info.st_dev)};
}

QString PersonalDictionary::defaultPath(const QString &language)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/orthel/personal/") + language + QLatin1String(".dic");
}

QString PersonalDictionary::filePath() const
{
    return m_filePath;
}

void PersonalDictionary::load()
{
    // Taken before reading, so that a change made while reading is caught by the next check.
    m_stamp = currentStamp();
    FileContents contents = readFile(m_filePath);
    // After a failed read the words known so far stay in use.
    if (contents.readable) {
        m_words = std::move(contents.words);
    }
}

bool PersonalDictionary::reloadIfChanged()
{
    if (currentStamp() == m_stamp) {
        return false;
    }
    load();
    // Tells that the stamp differed, even when the file could not be read and the words are
    // unchanged.
    return true;
}

bool PersonalDictionary::contains(const QString &word) const
{
    return m_words.contains(word);
}

QSet<QString> PersonalDictionary::words() const
{
    return m_words;
}

bool PersonalDictionary::add(const QString &word)
{
    if (!isStorable(word)) {
        return false;
    }
    const QFileInfo info(m_filePath);
    // The lock file is created in the same directory, so this has to come first.
    if (!QDir().mkpath(info.absolutePath())) {
        qCWarning(ORTHEL_BACKEND_LOG) << "Cannot create the directory of the personal dictionary" << m_filePath;
        return false;
    }
    // Covers everything from reading to commit: two processes adding at once would otherwise each
    // write their own copy, and the later one would lose the other's word.
    QLockFile lock(m_filePath + QLatin1String(".lock"));
    if (!lock.tryLock(lockTimeoutMs)) {
        qCWarning(ORTHEL_BACKEND_LOG) << "Cannot lock the personal dictionary" << m_filePath;
        return false;
    }
    const Stamp before = currentStamp();
    FileContents contents = readFile(m_filePath);
    // Writing after a failed read would replace the whole list with the one new word.
    if (!contents.readable) {
        return false;
    }
    // Takes over what other processes have added, even if the write below fails.
    m_words = contents.words;
    m_stamp = before;
    if (contents.words.contains(word)) {
        return true;
    }
    contents.lines.append(word.toUtf8());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(ORTHEL_BACKEND_LOG) << "Cannot write the personal dictionary" << m_filePath << file.errorString();
        return false;
    }
    for (const QByteArray &line : std::as_const(contents.lines)) {
        file.write(line);
        file.write("\n");
    }
    // The results of write() need no check, as commit() fails after any write error and leaves the
    // old file in place.
    if (!file.commit()) {
        qCWarning(ORTHEL_BACKEND_LOG) << "Cannot write the personal dictionary" << m_filePath << file.errorString();
        return false;
    }
    m_words.insert(word);
    // The commit put a new file in place; with the earlier stamp the next check would read back
    // this very change.
    m_stamp = currentStamp();
    return true;
}

bool PersonalDictionary::isStorable(const QString &word)
{
    // readFile() trims its lines, so a word with outer spaces would come back different.
    if (word.isEmpty() || word.front().isSpace() || word.back().isSpace()) {
        return false;
    }
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        // A line feed inside the word would split it into two entries.
        if (c.category() == QChar::Other_Control) {
            return false;
        }
        // A surrogate pair is stepped over as one character; a lone half has no UTF-8 form and is
        // refused.
        if (c.isHighSurrogate() && i + 1 < word.size() && word.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return false;
        }
    }
    return true;
}
}

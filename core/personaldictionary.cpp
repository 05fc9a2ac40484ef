// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "personaldictionary_p.h"

#include "logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orthel
{
namespace
{
// How long an add waits for another process that is writing the same list: writes take
// milliseconds, and the caller is often a GUI thread.
constexpr int addWaitMs = 200;
// Removing is rare and asked for explicitly, so it may wait a little longer.
constexpr int removeWaitMs = 1000;
// How long storing before closing waits at a time before it looks again whether the lock can be taken over.
constexpr int closingWaitSliceMs = 1000;
// A lock whose holder cannot be verified and that is older than this is left by a writer
// that died taking it, or belongs to another host; no write holds the lock this long.
constexpr qint64 unverifiableLockAgeMs = 1000;
// A live writer holding the lock longer than this has hung.
constexpr int staleLockMs = 60000;
// Temporary files of an atomic write older than this were left by a writer that was killed.
constexpr qint64 staleTemporaryAgeMs = 60000;
// Invalid lines named one by one; the rest are counted.
constexpr int namedInvalidLines = 10;

const QByteArray byteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isWord(QByteArrayView line)
{
    bool ascii = true;
    for (const char c : line) {
        const uchar u = uchar(c);
        if (u < 0x20 || u == 0x7f) {
            return false;
        }
        ascii = ascii && u < 0x80;
    }
    if (ascii) {
        return true;
    }
    bool valid = false;
    const QString word = WordSet::decoded(line, &valid);
    return valid && PersonalDictionary::isStorable(word);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAll(int fd, QByteArrayView data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += n;
    }
    return true;
}
}

/// The list's file, opened without blocking and refused unless it is a regular file.
class PersonalDictionary::ListFile
{
public:
    ListFile(const QByteArray &encodedPath, const QString &path, int flags)
        : m_path(path)
    {
        m_fd = ::open(encodedPath.constData(), flags | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            m_missing = errno == ENOENT;
            if (!m_missing) {
                qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot read the personal dictionary" << path << systemError();
            }
            return;
        }
        struct stat info;
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot read the personal dictionary" << path << "- it is not a regular file";
            close();
            return;
        }
        if (info.st_size > maximumFileSize) {
            qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot read the personal dictionary" << path << "- it is larger than" << maximumFileSize / (1024 * 1024)
                                                 << "MiB";
            close();
            return;
        }
        m_stamp = stampOf(&info);
    }
    ~ListFile()
    {
        close();
    }
    bool isOpen() const
    {
        return m_fd >= 0;
    }
    // Neither there nor refused: a list nobody wrote yet.
    bool isMissing() const
    {
        return m_missing;
    }
    int descriptor() const
    {
        return m_fd;
    }
    const Stamp &stamp() const
    {
        return m_stamp;
    }
    void restamp()
    {
        struct stat info;
        if (::fstat(m_fd, &info) == 0) {
            m_stamp = stampOf(&info);
        }
    }
    // The whole file, read in one pass; a null array when it cannot be read or outgrew the limit.
    QByteArray readAll()
    {
        QByteArray data(qsizetype(m_stamp.size), Qt::Uninitialized);
        qsizetype filled = 0;
        for (;;) {
            if (filled == data.size()) {
                if (data.size() > maximumFileSize) {
                    qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot read the personal dictionary" << m_path << "- it grew too large";
                    return QByteArray();
                }
                data.resize(data.size() + 4096);
            }
            const ssize_t n = ::read(m_fd, data.data() + filled, size_t(data.size() - filled));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot read the personal dictionary" << m_path << systemError();
                return QByteArray();
            }
            if (n == 0) {
                break;
            }
            filled += n;
        }
        data.truncate(filled);
        if (data.isNull()) {
            data = QByteArray("");
        }
        return data;
    }

private:
    void close()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    QString m_path;
    int m_fd = -1;
    bool m_missing = false;
    Stamp m_stamp;
};

PersonalDictionary::PersonalDictionary(const QString &filePath)
    : m_filePath(filePath)
    , m_encodedPath(QFile::encodeName(filePath))
{
    m_words.reset();
    m_pending.reset();
}

PersonalDictionary::~PersonalDictionary()
{
    storeBeforeClosing();
}

bool PersonalDictionary::Stamp::operator==(const Stamp &other) const
{
    return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs && inode == other.inode && device == other.device;
}

PersonalDictionary::Stamp PersonalDictionary::stampOf(const void *statBuffer)
{
    const auto *info = static_cast<const struct stat *>(statBuffer);
    // An atomic rewrite puts a new file in place, which a new inode tells even when size and
    // time (of a coarse file system clock) happen to match.
    return Stamp{true, qint64(info->st_size), qint64(info->st_mtim.tv_sec) * 1000000000 + info->st_mtim.tv_nsec, quint64(info->st_ino), quint64(info->st_dev)};
}

PersonalDictionary::Stamp PersonalDictionary::currentStamp() const
{
    struct stat info;
    if (::stat(m_encodedPath.constData(), &info) != 0) {
        return Stamp();
    }
    return stampOf(&info);
}

QString PersonalDictionary::directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/orthel/personal");
}

QString PersonalDictionary::defaultPath(const QString &language)
{
    return directory() + QLatin1Char('/') + language + QLatin1String(".dic");
}

QString PersonalDictionary::exclusionPath(const QString &language)
{
    return directory() + QLatin1Char('/') + language + QLatin1String(".exclude");
}

QString PersonalDictionary::filePath() const
{
    return m_filePath;
}

void PersonalDictionary::parse(QByteArray data)
{
    m_words.reset(std::move(data));
    const QByteArray &bytes = m_words.storage();
    const char *const begin = bytes.constData();
    const qsizetype size = bytes.size();
    // One slot table for all the lines: counting them costs less than growing it.
    qsizetype lines = 1;
    for (const char *p = begin; (p = static_cast<const char *>(std::memchr(p, '\n', size_t(begin + size - p)))); ++p) {
        ++lines;
    }
    m_words.reserve(lines);
    qsizetype position = bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    int lineNumber = 0;
    int invalidLines = 0;
    while (position < size) {
        ++lineNumber;
        const void *newline = std::memchr(begin + position, '\n', size_t(size - position));
        const qsizetype end = newline ? static_cast<const char *>(newline) - begin : size;
        qsizetype first = position;
        qsizetype last = end;
        while (first < last && isAsciiSpace(begin[first])) {
            ++first;
        }
        while (last > first && isAsciiSpace(begin[last - 1])) {
            --last;
        }
        if (first < last) {
            if (isWord(QByteArrayView(begin + first, last - first))) {
                m_words.insertStored(first, last - first);
            } else if (++invalidLines <= namedInvalidLines) {
                qCWarning(ORTHEL_CORE_LOG) << "Skipping invalid line" << lineNumber << "of the personal dictionary" << m_filePath;
            }
        }
        position = end + 1;
    }
    if (invalidLines > namedInvalidLines) {
        qCWarning(ORTHEL_CORE_LOG) << "Skipping" << invalidLines - namedInvalidLines << "more invalid lines of the personal dictionary" << m_filePath;
    }
}

bool PersonalDictionary::refresh(ListFile &file)
{
    if (file.isMissing()) {
        m_stamp = Stamp();
        parse(QByteArray());
        return true;
    }
    if (!file.isOpen()) {
        return false;
    }
    if (file.stamp() == m_stamp) {
        return true;
    }
    QByteArray data = file.readAll();
    if (data.isNull()) {
        return false;
    }
    m_stamp = file.stamp();
    parse(std::move(data));
    return true;
}

void PersonalDictionary::load()
{
    ListFile file(m_encodedPath, m_filePath, O_RDONLY);
    // Read even when the stamp matches: load() is asked to read now.
    m_stamp = Stamp{true, -1, -1, 0, 0};
    refresh(file);
}

bool PersonalDictionary::reloadIfChanged()
{
    if (currentStamp() == m_stamp) {
        return false;
    }
    load();
    return true;
}

bool PersonalDictionary::contains(QStringView word) const
{
    return m_words.contains(word) || (!m_pending.isEmpty() && m_pending.contains(word));
}

QStringList PersonalDictionary::wordsFoldingTo(const QString &folded) const
{
    QStringList words = m_words.wordsFoldingTo(folded);
    if (!m_pending.isEmpty()) {
        words += m_pending.wordsFoldingTo(folded);
    }
    return words;
}

QStringList PersonalDictionary::words() const
{
    QStringList words = m_words.toList();
    for (const QString &word : m_pending.toList()) {
        if (!m_words.contains(word)) {
            words.append(word);
        }
    }
    return words;
}

bool PersonalDictionary::isPending(const QString &word) const
{
    return m_pending.contains(word);
}

PersonalDictionary::Outcome PersonalDictionary::takeLock(QLockFile &lock, int waitMs) const
{
    const QString lockPath = m_filePath + QLatin1String(".lock");
    if (QFileInfo(lockPath).isDir()) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot lock the personal dictionary" << m_filePath << "- a directory is in the way:" << lockPath;
        return Outcome::Failed;
    }
    lock.setStaleLockTime(staleLockMs);
    if (lock.tryLock(waitMs)) {
        return Outcome::Done;
    }
    if (lock.error() != QLockFile::LockFailedError) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot lock the personal dictionary" << m_filePath << "- cannot create" << lockPath;
        return Outcome::Failed;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    const bool verifiable = lock.getLockInfo(&pid, &host, &application) && (host.isEmpty() || host == QSysInfo::machineHostName());
    const QDateTime modified = QFileInfo(lockPath).lastModified();
    if (!verifiable && modified.isValid() && qAbs(modified.msecsTo(QDateTime::currentDateTime())) > unverifiableLockAgeMs) {
        qCInfo(ORTHEL_CORE_LOG).noquote() << "Taking over the lock" << lockPath << "left by another host or a writer that died";
        if (lock.removeStaleLockFile() && lock.tryLock(0)) {
            return Outcome::Done;
        }
    }
    return Outcome::Busy;
}

void PersonalDictionary::removeStaleTemporaries() const
{
    // An atomic write goes through "<name>.XXXXXX" beside the list; a writer killed at the
    // wrong moment leaves it behind. With the lock held no write of ours is under way.
    const QFileInfo info(m_filePath);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfoList candidates = info.dir().entryInfoList({prefix + QLatin1String("??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : candidates) {
        if (candidate.fileName().endsWith(QLatin1String(".lock")) || qAbs(candidate.lastModified().msecsTo(now)) < staleTemporaryAgeMs) {
            continue;
        }
        if (QFile::remove(candidate.filePath())) {
            qCInfo(ORTHEL_CORE_LOG).noquote() << "Removed" << candidate.filePath() << "left by an interrupted write";
        }
    }
}

bool PersonalDictionary::appendLines(ListFile &file, const QByteArray &lines)
{
    const qsizetype before = m_words.storage().size();
    if (!writeAll(file.descriptor(), lines) || ::fdatasync(file.descriptor()) != 0) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot write the personal dictionary" << m_filePath << systemError();
        // A partial line would be read as a word the user never added.
        if (::ftruncate(file.descriptor(), before) != 0) {
            qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot restore the personal dictionary" << m_filePath << systemError();
        }
        return false;
    }
    file.restamp();
    m_stamp = file.stamp();
    return true;
}

bool PersonalDictionary::writeWhole(const QByteArray &data)
{
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot write the personal dictionary" << m_filePath << file.errorString();
        return false;
    }
    m_stamp = currentStamp();
    return true;
}

PersonalDictionary::Outcome PersonalDictionary::storePendingLocked()
{
    removeStaleTemporaries();
    ListFile file(m_encodedPath, m_filePath, O_RDWR | O_APPEND);
    if (!refresh(file)) {
        return Outcome::Failed;
    }
    const QByteArray &bytes = m_words.storage();
    // New lines end as the file's lines do.
    const qsizetype firstNewline = bytes.indexOf('\n');
    const QByteArray lineEnd = firstNewline > 0 && bytes.at(firstNewline - 1) == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray lines;
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) {
        lines = lineEnd;
    }
    const qsizetype separator = lines.size();
    QStringList added;
    for (const QString &word : m_pending.toList()) {
        if (!m_words.contains(word)) {
            lines += word.toUtf8() + lineEnd;
            added.append(word);
        }
    }
    if (added.isEmpty()) {
        m_pending.reset();
        return Outcome::Done;
    }
    // A list that is not there yet (or empty) is created whole, so that no reader sees half of it.
    const bool stored = file.isOpen() && !bytes.isEmpty() ? appendLines(file, lines) : writeWhole(lines);
    if (!stored) {
        return Outcome::Failed;
    }
    // The bytes in memory follow the file, so that a later append knows how it ends.
    qsizetype offset = m_words.appendToStorage(lines) + separator;
    for (const QString &word : std::as_const(added)) {
        const qsizetype length = word.toUtf8().size();
        m_words.insertStored(offset, length);
        offset += length + lineEnd.size();
    }
    m_pending.reset();
    return Outcome::Done;
}

bool PersonalDictionary::storePending(int waitMs)
{
    if (m_pending.isEmpty()) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot create the directory of the personal dictionary" << m_filePath;
        m_pending.reset();
        return false;
    }
    QLockFile lockFile(m_filePath + QLatin1String(".lock"));
    Outcome outcome = takeLock(lockFile, waitMs);
    if (outcome == Outcome::Done) {
        outcome = storePendingLocked();
    }
    if (outcome == Outcome::Failed) {
        m_pending.reset();
    }
    return outcome == Outcome::Done;
}

bool PersonalDictionary::storeBeforeClosing()
{
    if (m_pending.isEmpty()) {
        return true;
    }
    // The words were reported as added: a writer that is alive is waited for however long
    // it holds the lock, as a dead or vanished one is not (takeLock() takes its lock over).
    const QStringList waiting = m_pending.toList();
    while (!storePending(closingWaitSliceMs)) {
        if (m_pending.isEmpty()) {
            qCWarning(ORTHEL_CORE_LOG).noquote() << "Could not store" << waiting << "in the personal dictionary" << m_filePath;
            return false;
        }
    }
    return true;
}

bool PersonalDictionary::add(const QString &word)
{
    return add(QStringList{word});
}

bool PersonalDictionary::add(const QStringList &words)
{
    for (const QString &word : words) {
        if (!isStorable(word)) {
            return false;
        }
    }
    const bool current = currentStamp() == m_stamp;
    for (const QString &word : words) {
        if (!current || !m_words.contains(word)) {
            m_pending.insert(word);
        }
    }
    if (storePending(addWaitMs)) {
        return true;
    }
    if (!m_pending.isEmpty()) {
        qCInfo(ORTHEL_CORE_LOG).noquote() << "The personal dictionary" << m_filePath << "is locked by another writer;" << m_pending.size()
                                          << "words are stored later";
        return true;
    }
    return false;
}

qsizetype PersonalDictionary::size() const
{
    return m_words.size() + m_pending.size();
}

bool PersonalDictionary::remove(const QString &word)
{
    m_pending.remove(word);
    QLockFile lockFile(m_filePath + QLatin1String(".lock"));
    if (takeLock(lockFile, removeWaitMs) != Outcome::Done) {
        qCWarning(ORTHEL_CORE_LOG).noquote() << "Cannot remove" << word << "from the personal dictionary" << m_filePath << "- it is locked";
        return false;
    }
    removeStaleTemporaries();
    ListFile file(m_encodedPath, m_filePath, O_RDONLY);
    if (!refresh(file)) {
        return false;
    }
    if (!m_words.contains(word)) {
        return true;
    }
    // Every other line stays as it is, the byte order mark and line ends included.
    const QByteArray &stored = m_words.storage();
    const QByteArray target = word.toUtf8();
    const qsizetype bomSize = stored.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    QByteArray kept = stored.left(bomSize);
    kept.reserve(stored.size());
    qsizetype position = bomSize;
    while (position < stored.size()) {
        qsizetype end = stored.indexOf('\n', position);
        end = end < 0 ? stored.size() : end + 1;
        if (QByteArrayView(stored).sliced(position, end - position).trimmed() != target) {
            kept += QByteArrayView(stored).sliced(position, end - position);
        }
        position = end;
    }
    // A line of its own that starts with a byte order mark must not become the file's mark.
    if (bomSize == 0 && kept.startsWith(byteOrderMark)) {
        kept.prepend(byteOrderMark);
    }
    if (!writeWhole(kept)) {
        return false;
    }
    parse(kept);
    return true;
}

bool PersonalDictionary::isStorable(const QString &word)
{
    // A word that started with U+FEFF would read as the byte order mark on the first line.
    if (word.isEmpty() || word.front().isSpace() || word.back().isSpace() || word.front() == QChar::ByteOrderMark) {
        return false;
    }
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (c.category() == QChar::Other_Control) {
            return false;
        }
        if (c.isHighSurrogate() && i + 1 < word.size() && word.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return false;
        }
    }
    return true;
}
}

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// A large personal word list (100 MB, generated): reading it into a PersonalDictionary
// against the plain way (the file split into lines, each decoded into a QSet<QString>),
// time and memory, and adding a word against appending a line to the file by hand. The
// floor of reading (the file read and its lines found) is printed beside them. Prints
// the ratios and "met" or "not met" per target. Usage: bench_personaldictionary [MB]
#include "personaldictionary_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

using namespace Orthel;

namespace
{
// Targets: reading in at most half the time of the plain way and 40 % of its memory;
// an add at most 5x a hand-made append (both synced to disk; an add also locks the list
// and looks for debris), whatever the size of the list.
constexpr double loadTarget = 0.5;
constexpr double memoryTarget = 0.4;
constexpr double addTarget = 5.0;

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

QByteArray generatedList(qint64 size)
{
    QByteArray list;
    list.reserve(size + 64);
    std::uint32_t state = 12345;
    while (list.size() < size) {
        state = state * 1664525u + 1013904223u;
        const int length = 4 + int((state >> 8) % 10);
        for (int i = 0; i < length; ++i) {
            state = state * 1664525u + 1013904223u;
            list.append(char('a' + (state >> 10) % 26));
        }
        if ((state >> 4) % 16 == 0) {
            list.append("\xc3\xa9"); // some words with a non-ASCII letter
        }
        list.append('\n');
    }
    return list;
}

// The floor of reading: the file into memory and every line found.
qint64 readAndFindLines(const QString &path, qint64 &lines)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray data = file.readAll();
    lines = 0;
    for (const char *p = data.constData(), *end = p + data.size(); (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))); ++p) {
        ++lines;
    }
    return timer.nsecsElapsed();
}

// The plain way: every line decoded into a set of strings; @p memory gets what it takes.
qint64 readThePlainWay(const QString &path, qint64 &memory, qint64 &words)
{
    const qint64 residentBefore = residentBytes();
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    QSet<QString> set;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty()) {
            set.insert(QString::fromUtf8(trimmed));
        }
    }
    const qint64 elapsed = timer.nsecsElapsed();
    memory = residentBytes() - residentBefore;
    words = set.size();
    return elapsed;
}

// The floor of adding: one line appended and synced.
qint64 appendByHand(const QString &path, const QByteArray &line)
{
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 || ::write(fd, line.constData(), size_t(line.size())) != line.size() || ::fdatasync(fd) != 0) {
        return -1;
    }
    ::close(fd);
    return timer.nsecsElapsed();
}

void report(const char *what, double ratio, double target)
{
    std::printf("%-40s ratio %6.2f (target at most %.1f): %s\n", what, ratio, target, ratio <= target ? "met" : "not met");
}
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("xx.dic"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(generatedList(megabytes * 1000 * 1000)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const qint64 fileSize = QFile(path).size();
    qint64 lines = 0;
    qint64 floorNs = readAndFindLines(path, lines);
    floorNs = std::min(floorNs, readAndFindLines(path, lines));

    const qint64 residentBefore = residentBytes();
    auto loaded = std::make_unique<PersonalDictionary>(path);
    QElapsedTimer timer;
    timer.start();
    loaded->load();
    const qint64 loadNs = timer.nsecsElapsed();
    const qint64 memory = residentBytes() - residentBefore;
    const qint64 wordsRead = loaded->words().size();
    loaded.reset();
    qint64 plainMemory = 0;
    qint64 plainWords = 0;
    const qint64 plainNs = readThePlainWay(path, plainMemory, plainWords);

    PersonalDictionary dictionary(path);
    dictionary.load();

    qint64 handNs = appendByHand(path, QByteArrayLiteral("orthelbyhand\n"));
    handNs = std::min(handNs, appendByHand(path, QByteArrayLiteral("orthelbyhand2\n")));
    dictionary.reloadIfChanged();
    timer.start();
    const bool added = dictionary.add(QStringLiteral("orthelnewword"));
    const qint64 addNs = timer.nsecsElapsed();
    timer.start();
    const bool addedAgain = dictionary.add(QStringLiteral("orthelnewword2"));
    const qint64 secondAddNs = std::min(addNs, timer.nsecsElapsed());

    std::printf("list: %.1f MB, %lld lines, %lld words read (the plain way: %lld)\n", double(fileSize) / 1e6, lines, wordsRead, plainWords);
    std::printf("read: %.3f s, %.1f MB (the plain way %.3f s, %.1f MB; the floor %.3f s)\n", double(loadNs) / 1e9, double(memory) / 1e6, double(plainNs) / 1e9,
        double(plainMemory) / 1e6, double(floorNs) / 1e9);
    std::printf("add: %.2f ms (append by hand %.2f ms)\n", double(secondAddNs) / 1e6, double(handNs) / 1e6);
    if (!added || !addedAgain || floorNs <= 0 || plainNs <= 0 || plainMemory <= 0 || handNs <= 0) {
        std::fprintf(stderr, "a measurement failed\n");
        return 1;
    }
    report("reading the list vs the plain way", double(loadNs) / double(plainNs), loadTarget);
    report("memory of the words vs the plain way", double(memory) / double(plainMemory), memoryTarget);
    report("adding a word vs appending by hand", double(secondAddNs) / double(handNs), addTarget);
    return 0;
}

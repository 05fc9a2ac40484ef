// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The personal dictionary's round trip: arbitrary bytes as the file, then read, add or
// remove a word, and read again. The file must then hold the old words and the new one
// (or the old ones without the removed one), nothing else, and an add must keep every
// byte that was there.

#include "fuzzinput.h"
#include "quietlog.h"

#include "personaldictionary_p.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cstdlib>

using namespace Orthel;

namespace
{
QTemporaryDir *directory = nullptr;

QSet<QString> wordsOf(const PersonalDictionary &dictionary)
{
    const QStringList words = dictionary.words();
    return QSet<QString>(words.cbegin(), words.cend());
}

QSet<QString> wordsIn(const QString &path)
{
    PersonalDictionary dictionary(path);
    dictionary.load();
    return wordsOf(dictionary);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    discardMessages();
    // Every input writes and syncs the file: in memory, when the system offers it, that costs nothing.
    const QString memory = QStringLiteral("/dev/shm");
    directory = QFileInfo(memory).isWritable() ? new QTemporaryDir(memory + QStringLiteral("/orthel-fuzz-XXXXXX")) : new QTemporaryDir();
    FUZZ_CHECK(directory->isValid());
    std::atexit([] {
        delete directory;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    QString word = input.utf16(32);
    const QByteArray before = input.rest();
    const QString path = directory->filePath(QStringLiteral("xx.dic"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(before) == before.size());
    }
    const QSet<QString> old = wordsIn(path);
    PersonalDictionary dictionary(path);
    dictionary.load();
    FUZZ_CHECK(wordsOf(dictionary) == old);

    QSet<QString> expected = old;
    if (flags & 1) {
        // Remove one of the words read, or whatever the input names.
        if ((flags & 2) && !old.isEmpty()) {
            const QStringList words = dictionary.words();
            word = words.at((flags >> 2) % words.size());
        }
        FUZZ_CHECK(dictionary.remove(word));
        expected.remove(word);
        FUZZ_CHECK(bytesOf(path).size() <= before.size() + 3);
    } else if (PersonalDictionary::isStorable(word)) {
        FUZZ_CHECK(dictionary.add(word));
        FUZZ_CHECK(!dictionary.isPending(word));
        expected.insert(word);
        FUZZ_CHECK(bytesOf(path).startsWith(before));
    } else {
        FUZZ_CHECK(!dictionary.add(word));
        FUZZ_CHECK(bytesOf(path) == before);
    }
    FUZZ_CHECK(wordsOf(dictionary) == expected);
    FUZZ_CHECK(wordsIn(path) == expected);
    return 0;
}

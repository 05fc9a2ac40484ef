// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Hunspell backend with Debian's en_US dictionary on a personal dictionary that is
// written by hand (byte order mark, CRLF, blank and invalid lines) or cannot be written
// at all, and on words no text brings: 100,000 letters, a line of ten megabytes.

#include "client.h"
#include "spellerplugin.h"

#include "test-config.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{
std::unique_ptr<Orthel::SpellerPlugin> newSpeller(const QString &language)
{
    static QPluginLoader loader(QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR "/vf6/orthel/liborthel_hunspell.so"));
    auto *client = qobject_cast<Orthel::Client *>(loader.instance());
    return std::unique_ptr<Orthel::SpellerPlugin>(client ? client->createSpeller(language) : nullptr);
}

QString dataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orthel");
}

QString personalPath()
{
    return dataDirectory() + QStringLiteral("/personal/en_US.dic");
}

// Makes a directory unwritable for as long as it lives: by its permissions, and where
// they do not hold (the tests run as root in CI) by the file system's immutable flag.
class WriteProtection
{
public:
    explicit WriteProtection(const QString &directory)
        : m_directory(directory)
        , m_permissions(QFile::permissions(directory))
    {
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (!isProtected()) {
            m_immutable = setImmutable(true);
        }
    }

    ~WriteProtection()
    {
        if (m_immutable) {
            setImmutable(false);
        }
        QFile::setPermissions(m_directory, m_permissions);
    }

    bool isProtected() const
    {
        QFile probe(m_directory + QStringLiteral("/write-probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(m_directory).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    const QString m_directory;
    const QFile::Permissions m_permissions;
    bool m_immutable = false;
};

// A personal dictionary as an editor on another system might leave it.
const QByteArray handWritten = QByteArray("\xef\xbb\xbf"
                                          "orthelbomword\r\n\r\n\n  orthelcrlfword  \r\n"
                                          "orthelbad\xff\xfeword\r\n\t\r\n"
                                          "orthellastword");
}

class HunspellFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void handWrittenPersonalDictionaryIsRead();
    void addKeepsEveryLineOfAHandWrittenFile();
    void unwritablePersonalDictionaryRefusesAndKeepsEarlierWords();
    void oddWords_data();
    void oddWords();

private:
    std::unique_ptr<Orthel::SpellerPlugin> m_speller;
};

void HunspellFaultsTest::initTestCase()
{
    QVERIFY(QDir().mkpath(QFileInfo(personalPath()).absolutePath()));
    QVERIFY(writeFileBytes(personalPath(), handWritten));
    m_speller = newSpeller(QStringLiteral("en_US"));
    if (!m_speller) {
        QSKIP("The Hunspell backend or Debian's en_US dictionary (hunspell-en-us) is missing");
    }
}

void HunspellFaultsTest::handWrittenPersonalDictionaryIsRead()
{
    for (const char *word : {"orthelbomword", "orthelcrlfword", "orthellastword"}) {
        QVERIFY2(m_speller->isCorrect(QString::fromLatin1(word)), word);
    }
    QVERIFY(!m_speller->isCorrect(QStringLiteral("orthelbadword")));
    QVERIFY(!m_speller->isCorrect(QStringLiteral("\ufefforthelbomword")));
}

void HunspellFaultsTest::addKeepsEveryLineOfAHandWrittenFile()
{
    QVERIFY(m_speller->addToPersonal(QStringLiteral("orthelnewword")));
    // Appended in the file's own line ends; every line before it, the unreadable one too, stays byte for byte.
    QCOMPARE(readFileBytes(personalPath()), handWritten + "\r\northelnewword\r\n");
    for (const char *word : {"orthelbomword", "orthelcrlfword", "orthellastword", "orthelnewword"}) {
        QVERIFY2(m_speller->isCorrect(QString::fromLatin1(word)), word);
    }
}

void HunspellFaultsTest::unwritablePersonalDictionaryRefusesAndKeepsEarlierWords()
{
    const QString directory = QFileInfo(personalPath()).absolutePath();
    const QByteArray before = readFileBytes(personalPath());
    const WriteProtection protection(directory);
    if (!protection.isProtected()) {
        QSKIP("Cannot make a directory unwritable here: neither permissions nor the immutable flag hold");
    }
    QVERIFY(!m_speller->addToPersonal(QStringLiteral("orthelrefusedword")));
    QVERIFY(!m_speller->isCorrect(QStringLiteral("orthelrefusedword")));
    for (const char *word : {"orthelbomword", "orthelcrlfword", "orthellastword"}) {
        QVERIFY2(m_speller->isCorrect(QString::fromLatin1(word)), word);
    }
    QCOMPARE(readFileBytes(personalPath()), before);
}

void HunspellFaultsTest::oddWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("100,000 letters") << QString(100000, QLatin1Char('e'));
    QTest::newRow("ten megabyte line") << QStringLiteral("hello world ").repeated(10 * 1024 * 1024 / 2 / 12);
    QTest::newRow("lone surrogates and NUL") << QString(QChar(0xdc00) + QStringLiteral("hel") + QChar(0) + QStringLiteral("lo") + QChar(0xd800));
    QTest::newRow("control characters only") << QStringLiteral("\x01\x02\x1b\x7f");
}

void HunspellFaultsTest::oddWords()
{
    QFETCH(QString, word);
    QVERIFY(!m_speller->isCorrect(word));
    QVERIFY(m_speller->suggest(word).isEmpty());
    QStringList suggestions{QStringLiteral("replaced")};
    QVERIFY(!m_speller->checkAndSuggest(word, suggestions));
    QVERIFY(suggestions.isEmpty());
    // Whatever the personal dictionary makes of such a word, the answer holds afterwards.
    const bool added = m_speller->addToPersonal(word);
    QCOMPARE(m_speller->isCorrect(word), added);
}

QTEST_GUILESS_MAIN(HunspellFaultsTest)

#include "tst_hunspellfaults.moc"

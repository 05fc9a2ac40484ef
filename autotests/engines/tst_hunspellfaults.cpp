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
    const QList<QByteArray> lines = readFileBytes(personalPath()).split('\n');
    // Rewritten in the file's own form: one word a line, the unreadable line kept as it was.
    QCOMPARE(lines, (QList<QByteArray>{"orthelbomword", "orthelcrlfword", "orthelbad\xff\xfeword", "orthellastword", "orthelnewword", QByteArray()}));
    for (const char *word : {"orthelbomword", "orthelcrlfword", "orthellastword", "orthelnewword"}) {
        QVERIFY2(m_speller->isCorrect(QString::fromLatin1(word)), word);
    }
}

void HunspellFaultsTest::unwritablePersonalDictionaryRefusesAndKeepsEarlierWords()
{
    // Running as root defeats permissions: a plain file where the data directory belongs
    // makes the dictionary's directory impossible to reach, whoever runs the test.
    const QByteArray before = readFileBytes(personalPath());
    const QString aside = dataDirectory() + QStringLiteral(".aside");
    QVERIFY(QDir().rename(dataDirectory(), aside));
    QVERIFY(writeFileBytes(dataDirectory(), QByteArray()));
    QVERIFY(!m_speller->addToPersonal(QStringLiteral("orthelrefusedword")));
    QVERIFY(!m_speller->isCorrect(QStringLiteral("orthelrefusedword")));
    QVERIFY(m_speller->isCorrect(QStringLiteral("orthelnewword")));
    QVERIFY(m_speller->isCorrect(QStringLiteral("orthelbomword")));

    QVERIFY(QFile::remove(dataDirectory()));
    QVERIFY(QDir().rename(aside, dataDirectory()));
    QCOMPARE(readFileBytes(personalPath()), before);
    // A speller made now still finds the earlier words on disk.
    QVERIFY(newSpeller(QStringLiteral("en_US"))->isCorrect(QStringLiteral("orthelnewword")));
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

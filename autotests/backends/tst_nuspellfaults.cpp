// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The Nuspell backend on affix files whose numeric directives hold no number: Nuspell 5.1
// ends the process with a failed assertion on them, so the backend must refuse them first
// and load every file whose numbers Nuspell reads.

#include "client.h"
#include "spellerplugin.h"

#include "test-config.h"

#include <QFile>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
// One dictionary to write and the outcome it must have: name becomes the test row's label, affix
// the exact bytes of the .aff file, and loads tells whether createSpeller() must return a speller
// or null.
struct AffixCase
{
    const char *name;
    QByteArray affix;
    bool loads;
};

// Each case is a dictionary of its own, "qaa-affixN", that knows the word "ab".
const QList<AffixCase> &affixCases()
{
    // The index in this list ties everything together: it names the files in initTestCase() and
    // the language in the test rows, so both must walk the same list. The cases bracket the
    // limits: 65535 loads and 65536 is refused, while "3x" and "-3" load because a number stands
    // at the front.
    static const QList<AffixCase> cases{
        {"no number", "SET UTF-8\nCOMPOUNDMIN x\n", false},
        {"no value", "SET UTF-8\nCOMPOUNDWORDMAX\n", false},
        {"lower-case directive", "SET UTF-8\nmaxngramsugs many\n", false},
        {"indented directive", "SET UTF-8\n\t MAXDIFF q\n", false},
        {"number beyond 16 bits", "SET UTF-8\nMAXCPDSUGS 65536\n", false},
        {"a sign alone", "SET UTF-8\nCOMPOUNDMIN - 3\n", false},
        {"first line after a byte order mark",
            "\xEF\xBB\xBF"
            "COMPOUNDMIN x\nSET UTF-8\n",
            false},
        {"number with trailing letters", "SET UTF-8\nCOMPOUNDMIN 3x\n", true},
        {"signed numbers", "SET UTF-8\nCOMPOUNDMIN -3\nMAXDIFF +4\n", true},
        {"largest number", "SET UTF-8\nCOMPOUNDWORDMAX 65535\r\n", true},
        {"commented out", "SET UTF-8\n# COMPOUNDMIN x\n", true},
        {"longer directive name", "SET UTF-8\nCOMPOUNDMINIMUM x\n", true},
    };
    return cases;
}

// Serves both as the base name of the .aff and .dic files and as the language asked of the plugin;
// index 0 gives "qaa-affix0".
QString caseLanguage(qsizetype index)
{
    return QStringLiteral("qaa-affix%1").arg(index);
}
}

class NuspellFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void numericDirectives_data();
    void numericDirectives();

private:
    QTemporaryDir m_dictionaries;
    Orthel::Client *m_client = nullptr;
};

void NuspellFaultsTest::initTestCase()
{
    QVERIFY(m_dictionaries.isValid());
    for (qsizetype i = 0; i < affixCases().size(); ++i) {
        QFile affix(m_dictionaries.filePath(caseLanguage(i) + QStringLiteral(".aff")));
        QFile words(m_dictionaries.filePath(caseLanguage(i) + QStringLiteral(".dic")));
        // Both files are locals of the loop body, so they are flushed and closed at the end of
        // each pass, before the plugin can read them.
        QVERIFY(affix.open(QIODevice::WriteOnly) && words.open(QIODevice::WriteOnly));
        affix.write(affixCases().at(i).affix);
        // The first line of a .dic file is its word count, here 1, followed by the single word.
        words.write("1\nab\n");
    }
    // Before the plugin lists its dictionaries.
    qputenv("DICPATH", QFile::encodeName(m_dictionaries.path()));
    static QPluginLoader loader(QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR "/vf6/orthel/liborthel_nuspell.so"));
    // The instance belongs to the plugin loader, so m_client is a plain pointer that the test must
    // not delete.
    m_client = qobject_cast<Orthel::Client *>(loader.instance());
    QVERIFY2(m_client, qPrintable(loader.errorString()));
}

void NuspellFaultsTest::numericDirectives_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("loads");
    for (qsizetype i = 0; i < affixCases().size(); ++i) {
        QTest::newRow(affixCases().at(i).name) << caseLanguage(i) << affixCases().at(i).loads;
    }
}

void NuspellFaultsTest::numericDirectives()
{
    QFETCH(QString, language);
    QFETCH(bool, loads);
    // Refused dictionaries must be listed too. That way a null speller below means the affix file
    // was turned down, not that the dictionary was never found.
    QVERIFY(m_client->languages().contains(language));
    const std::unique_ptr<Orthel::SpellerPlugin> speller(m_client->createSpeller(language));
    QCOMPARE(bool(speller), loads);
    if (speller) {
        // A speller alone does not prove that the dictionary was read, so a loaded case must also
        // know its one word.
        QVERIFY(speller->isCorrect(QStringLiteral("ab")));
    }
}

QTEST_GUILESS_MAIN(NuspellFaultsTest)

#include "tst_nuspellfaults.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Runs lupdate over the sources and forms of every library, as the catalogs are made,
// and holds each catalog against what it finds: every message there, translated,
// with the same placeholders and a keyboard mnemonic where the source has one.

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace
{
struct Message
{
    QString translation;
    // "unfinished", "vanished" or "obsolete"; empty for a finished translation.
    QString type;
};

// Messages by context, source text and disambiguation, joined by a line feed.
using Catalog = QMap<QString, Message>;

Catalog readCatalog(const QString &path)
{
    Catalog catalog;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return catalog;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                message = Message();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            catalog.insert(context + QLatin1Char('\n') + source + QLatin1Char('\n') + comment, message);
        }
    }
    if (xml.hasError()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    }
    return catalog;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// The number of keyboard mnemonics: ampersands before a character other than an ampersand.
int mnemonics(const QString &text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)(?<!&&)\\S"));
    int count = 0;
    for (auto it = mnemonic.globalMatch(text); it.hasNext(); it.next()) {
        ++count;
    }
    return count;
}
}

class CatalogsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // What the sources hold today, extracted afresh.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString extracted = m_dir.filePath(QStringLiteral("extracted.ts"));
        QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent")};
        const QStringList includeDirs = QStringLiteral(CATALOG_INCLUDE_DIRS).split(QLatin1Char('|'));
        for (const QString &dir : includeDirs) {
            arguments << QStringLiteral("-I") << dir;
        }
        arguments << QStringLiteral("@" CATALOG_SOURCE_LIST) << QStringLiteral("-ts") << extracted;
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        m_extracted = readCatalog(extracted);
        // The form texts, the dialog's, the variant names and the QML highlighter's at least.
        QVERIFY2(m_extracted.size() >= 78, qPrintable(QString::number(m_extracted.size())));
        for (const char *context : {"OrthelConfigUI", "OrthelUi", "Orthel::Dialog", "Orthel::Loader", "SpellcheckHighlighter"}) {
            const QString prefix = QString::fromLatin1(context) + QLatin1Char('\n');
            QVERIFY2(std::any_of(m_extracted.keyBegin(), m_extracted.keyEnd(),
                         [&prefix](const QString &key) {
                             return key.startsWith(prefix);
                         }),
                context);
        }
    }

    void catalog_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList paths = QStringLiteral(CATALOG_TS_FILES).split(QLatin1Char('|'));
        QCOMPARE(paths.size(), 2);
        for (const QString &path : paths) {
            QTest::newRow(qPrintable(QFileInfo(path).completeBaseName())) << path;
        }
    }

    void catalog()
    {
        QFETCH(QString, path);
        const Catalog catalog = readCatalog(path);
        QStringList missing;
        QStringList untranslated;
        QStringList mismatched;
        for (auto it = m_extracted.cbegin(); it != m_extracted.cend(); ++it) {
            const QString source = it.key().section(QLatin1Char('\n'), 1, 1);
            const auto found = catalog.constFind(it.key());
            if (found == catalog.cend()) {
                missing << it.key();
            } else if (!found->type.isEmpty() || found->translation.isEmpty()) {
                untranslated << it.key();
            } else if (placeholders(found->translation) != placeholders(source) || mnemonics(found->translation) != mnemonics(source)) {
                mismatched << it.key() + QLatin1String(" -> ") + found->translation;
            }
        }
        QStringList stale;
        for (auto it = catalog.cbegin(); it != catalog.cend(); ++it) {
            if (!m_extracted.contains(it.key())) {
                stale << it.key();
            }
        }
        QCOMPARE(missing, QStringList());
        QCOMPARE(untranslated, QStringList());
        QCOMPARE(mismatched, QStringList());
        QCOMPARE(stale, QStringList());
    }

private:
    QTemporaryDir m_dir;
    Catalog m_extracted;
};

QTEST_GUILESS_MAIN(CatalogsTest)

#include "tst_catalogs.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Runs lupdate over the sources of every catalog set the build describes (the
// libraries', each example's), as the catalogs are made, and holds each catalog
// against what it finds: every message there, translated,
// with the same placeholders and a keyboard mnemonic where the source has one.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace
{
struct Message
{
    // One text, or one for each plural form; an empty one is missing.
    QStringList forms;
    // "unfinished", "vanished" or "obsolete"; empty for a finished translation.
    QString type;
};

// Messages by context, source text and disambiguation, joined by a character no text
// holds (sources may hold line feeds).
using Catalog = QMap<QString, Message>;
constexpr QChar KeySeparator(0x1f);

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
    QString text;
    bool inTranslation = false;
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
                inTranslation = true;
                text.clear();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isCharacters() && inTranslation) {
            text += xml.text();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
            inTranslation = false;
            // A translation without plural forms is its own text.
            if (message.forms.isEmpty()) {
                message.forms << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            catalog.insert(context + KeySeparator + source + KeySeparator + comment, message);
        }
    }
    if (xml.hasError()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    }
    return catalog;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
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

// One catalog set as its build describes it: the .ts files and what lupdate reads.
struct Description
{
    QStringList tsFiles;
    QStringList sources;
    QStringList includeDirs;
};

Description readDescription(const QString &path)
{
    Description description;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("cannot read %s", qPrintable(path));
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString kind = line.section(QLatin1Char(':'), 0, 0);
        const QString value = line.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("ts")) {
            description.tsFiles << value;
        } else if (kind == QLatin1String("source")) {
            description.sources << value;
        } else if (kind == QLatin1String("include")) {
            description.includeDirs << value;
        }
    }
    return description;
}

class CatalogsTest : public QObject
{
    Q_OBJECT

    // What the sources of @p description hold today, extracted afresh.
    Catalog extract(const QString &name, const Description &description)
    {
        const QString listFile = m_dir.filePath(name + QStringLiteral(".lst"));
        QFile list(listFile);
        if (!list.open(QIODevice::WriteOnly | QIODevice::Text) || list.write(description.sources.join(QLatin1Char('\n')).toUtf8()) < 0) {
            qWarning("cannot write %s", qPrintable(listFile));
        }
        list.close();
        const QString extracted = m_dir.filePath(name + QStringLiteral(".ts"));
        QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent")};
        for (const QString &dir : description.includeDirs) {
            arguments << QStringLiteral("-I") << dir;
        }
        arguments << QLatin1Char('@') + listFile << QStringLiteral("-ts") << extracted;
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), arguments);
        if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
            qWarning("lupdate failed: %s", lupdate.readAllStandardError().constData());
            return Catalog();
        }
        return readCatalog(extracted);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QDir descriptions(QStringLiteral(CATALOG_DESCRIPTIONS));
        const QStringList names = descriptions.entryList({QStringLiteral("*.catalog")}, QDir::Files, QDir::Name);
        for (const QString &file : names) {
            const QString name = QFileInfo(file).completeBaseName();
            const Description description = readDescription(descriptions.filePath(file));
            m_tsFiles.insert(name, description.tsFiles);
            m_extracted.insert(name, extract(name, description));
        }
        QVERIFY2(m_extracted.contains(QStringLiteral("OrthelUi")), qPrintable(names.join(QLatin1Char(' '))));
        const Catalog &library = m_extracted.value(QStringLiteral("OrthelUi"));
        // The form texts, the dialog's, the variant names and the QML highlighter's at least.
        QVERIFY2(library.size() >= 78, qPrintable(QString::number(library.size())));
        for (const char *context : {"OrthelConfigUI", "OrthelUi", "Orthel::Dialog", "Orthel::Loader", "SpellcheckHighlighter"}) {
            const QString prefix = QString::fromLatin1(context) + KeySeparator;
            QVERIFY2(std::any_of(library.keyBegin(), library.keyEnd(),
                         [&prefix](const QString &key) {
                             return key.startsWith(prefix);
                         }),
                context);
        }
    }

    void catalog_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("path");
        for (auto it = m_tsFiles.cbegin(); it != m_tsFiles.cend(); ++it) {
            // German and French, for the libraries and for each example.
            QCOMPARE(it->size(), 2);
            for (const QString &path : *it) {
                QTest::newRow(qPrintable(QFileInfo(path).completeBaseName())) << it.key() << path;
            }
        }
    }

    void catalog()
    {
        QFETCH(QString, set);
        QFETCH(QString, path);
        const Catalog &extracted = m_extracted.value(set);
        QVERIFY(!extracted.isEmpty());
        const Catalog catalog = readCatalog(path);
        QStringList missing;
        QStringList untranslated;
        QStringList mismatched;
        for (auto it = extracted.cbegin(); it != extracted.cend(); ++it) {
            const QString source = it.key().section(KeySeparator, 1, 1);
            const auto found = catalog.constFind(it.key());
            if (found == catalog.cend()) {
                missing << it.key();
            } else if (!found->type.isEmpty() || found->forms.isEmpty() || found->forms.contains(QString())) {
                untranslated << it.key();
            } else {
                for (const QString &form : found->forms) {
                    if (placeholders(form) != placeholders(source) || mnemonics(form) != mnemonics(source)) {
                        mismatched << it.key() + QLatin1String(" -> ") + form;
                    }
                }
            }
        }
        QStringList stale;
        for (auto it = catalog.cbegin(); it != catalog.cend(); ++it) {
            if (!extracted.contains(it.key())) {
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
    // By catalog set: the .ts files, and the messages found in its sources.
    QMap<QString, QStringList> m_tsFiles;
    QMap<QString, Catalog> m_extracted;
};

QTEST_GUILESS_MAIN(CatalogsTest)

#include "tst_catalogs.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "loader.h"
#include "test-config.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace
{
// Answers a few texts of the loader's context and notes every lookup, so that the
// contexts and disambiguations the loader uses can be checked.
class RecordingTranslator : public QTranslator
{
public:
    // Qt calls this for every text it translates while the object is installed. The plural number
    // is ignored, and a null disambiguation becomes an empty last part of the key.
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int) const override
    {
        // The key has the same form as lookup() builds, for example "Orthel::Loader|neu|dictionary
        // variant".
        const QString key = QLatin1String(context) + QLatin1Char('|') + QString::fromUtf8(sourceText) + QLatin1Char('|') + QLatin1String(disambiguation);
        lookups.append(key);
        // A text without an entry gives a null string, which makes Qt go on to the source text, so
        // a test needs entries only for the texts it changes.
        return translations.value(key);
    }
    bool isEmpty() const override
    {
        // No .qm file is loaded, so the base class would report an empty translator, and
        // installTranslator() would then return false and send no LanguageChange event.
        return false;
    }

    QHash<QString, QString> translations;
    // Mutable because translate() is const. Lookups stay in call order with repeats, so comparing
    // the whole list also checks order and number.
    mutable QStringList lookups;
};

// These comments are part of the key, so they must equal the loader's disambiguations character
// for character; otherwise the lookup misses and the source text comes back.
const QString variantComment = QStringLiteral("dictionary variant");
const QString threePartComment = QStringLiteral("dictionary name; %1 = language name, %2 = country name and %3 = language variant name");
const QString twoPartComment = QStringLiteral("dictionary name; %1 = language name, %2 = country name");

QString lookup(const QString &source, const QString &comment)
{
    return QStringLiteral("Orthel::Loader|") + source + QLatin1Char('|') + comment;
}
}

class LanguageNamesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // This replaces the whole path list, so plugins installed on the system stay out. It has
        // to come before the first openLoader() call, which registers the plugins.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/speller")});
        QVERIFY(Orthel::Loader::openLoader());
    }

    void languageNameForCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("language and country") << QStringLiteral("de_DE") << QStringLiteral("Deutsch (Deutschland)");
        QTest::newRow("own language's names") << QStringLiteral("fr_FR") << QStringLiteral("fran\u00e7ais (France)");
        QTest::newRow("variant from the table") << QStringLiteral("en_GB-ize") << QStringLiteral("British English (United Kingdom) [-ize suffixes]");
        // The locale ends at the first hyphen: "en_GB" is left, and "ise-wo_accents" is one
        // variant. A cut at the last hyphen would take "en_GB-ise" for the locale.
        QTest::newRow("variant containing a hyphen") << QStringLiteral("en_GB-ise-wo_accents")
                                                     << QStringLiteral("British English (United Kingdom) [-ise suffixes and without accents]");
        QTest::newRow("last table row") << QStringLiteral("en_US-extended") << QStringLiteral("American English (United States) [extended]");
        QTest::newRow("russian variant")
            << QStringLiteral("ru_RU-yeyo")
            << QStringLiteral("\u0440\u0443\u0441\u0441\u043a\u0438\u0439 (\u0420\u043e\u0441\u0441\u0438\u044f) [with yeyo, modern and old russian]");
        QTest::newRow("variant not in the table") << QStringLiteral("de_DE-neu") << QStringLiteral("Deutsch (Deutschland) [neu]");
        // Variants are matched exactly, without folding case or trimming blanks. One that does not
        // match is shown as written, here and in the next row.
        QTest::newRow("variant differing in case") << QStringLiteral("en_GB-IZE") << QStringLiteral("British English (United Kingdom) [IZE]");
        QTest::newRow("variant with trailing blank") << QStringLiteral("en_GB-ize ") << QStringLiteral("British English (United Kingdom) [ize ]");
        QTest::newRow("empty variant") << QStringLiteral("en_GB-") << QStringLiteral("British English (United Kingdom)");
        QTest::newRow("language alone gets Qt's likely country") << QStringLiteral("de") << QStringLiteral("Deutsch (Deutschland)");
        QTest::newRow("unknown locale") << QStringLiteral("xx_YY") << QStringLiteral("xx_YY");
        // Without a known locale the part before the hyphen is the whole answer, so a bare hyphen
        // gives an empty name.
        QTest::newRow("unknown locale drops variant") << QStringLiteral("xx_YY-ize") << QStringLiteral("xx_YY");
        QTest::newRow("locale without names") << QStringLiteral("vo") << QStringLiteral("vo");
        QTest::newRow("empty code") << QString() << QString();
        QTest::newRow("bare hyphen") << QStringLiteral("-") << QString();
    }

    void languageNameForCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(Orthel::Loader::openLoader()->languageNameForCode(code), name);
    }

    void languageNames_followLanguagesAndAreCached()
    {
        const Orthel::Loader *loader = Orthel::Loader::openLoader();
        const QStringList names = loader->languageNames();
        QCOMPARE(names.size(), loader->languages().size());
        for (int i = 0; i < names.size(); ++i) {
            // The two lists run in parallel: a name belongs to the language code at the same
            // index.
            QCOMPARE(names.at(i), loader->languageNameForCode(loader->languages().at(i)));
        }

        RecordingTranslator translator;
        translator.translations.insert(lookup(QStringLiteral("%1 (%2)"), twoPartComment), QStringLiteral("%2: %1"));
        // Installed only after the first languageNames() call has filled the cache. A list built
        // anew would now differ and leave lookups behind.
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(loader->languageNames(), names);
        QVERIFY(translator.lookups.isEmpty());
        // A single name is not cached: it is put together on each call, here with "Deutsch" as %1
        // and "Deutschland" as %2 in the pattern "%2: %1".
        QCOMPARE(loader->languageNameForCode(QStringLiteral("de_DE")), QStringLiteral("Deutschland: Deutsch"));
        QCoreApplication::removeTranslator(&translator);
    }

    void translations_useLoaderContext_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lookups");
        QTest::newRow("table variant") << QStringLiteral("en_GB-ize") << QStringLiteral("United Kingdom / British English / avec -ize %1 %2")
                                       << QStringList{lookup(QStringLiteral("-ize suffixes"), variantComment),
                                              lookup(QStringLiteral("%1 (%2) [%3]"), threePartComment)};
        // A variant missing from the table is still offered for translation under its own text, so
        // "neu" can become "nouveau".
        QTest::newRow("unknown variant") << QStringLiteral("de_DE-neu") << QStringLiteral("Deutschland / Deutsch / nouveau")
                                         << QStringList{
                                                lookup(QStringLiteral("neu"), variantComment), lookup(QStringLiteral("%1 (%2) [%3]"), threePartComment)};
        QTest::newRow("no variant") << QStringLiteral("de_DE") << QStringLiteral("Deutsch in Deutschland")
                                    << QStringList{lookup(QStringLiteral("%1 (%2)"), twoPartComment)};
        // The variant is translated before the locale turns out to be unknown, hence one lookup
        // for "neu" and none for a name pattern.
        QTest::newRow("unknown locale stays untranslated")
            << QStringLiteral("xx_YY-neu") << QStringLiteral("xx_YY") << QStringList{lookup(QStringLiteral("neu"), variantComment)};
    }

    void translations_useLoaderContext()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QStringList, lookups);
        RecordingTranslator translator;
        // The variant text holds placeholders of its own: a one-pass arg() leaves them alone.
        translator.translations.insert(lookup(QStringLiteral("-ize suffixes"), variantComment), QStringLiteral("avec -ize %1 %2"));
        translator.translations.insert(lookup(QStringLiteral("neu"), variantComment), QStringLiteral("nouveau"));
        translator.translations.insert(lookup(QStringLiteral("%1 (%2) [%3]"), threePartComment), QStringLiteral("%2 / %1 / %3"));
        translator.translations.insert(lookup(QStringLiteral("%1 (%2)"), twoPartComment), QStringLiteral("%1 in %2"));
        QCoreApplication::installTranslator(&translator);
        const QString result = Orthel::Loader::openLoader()->languageNameForCode(code);
        // Removed before the comparisons, because a failing QCOMPARE returns at once and would
        // skip this line.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(result, name);
        QCOMPARE(translator.lookups, lookups);
    }
};

QTEST_GUILESS_MAIN(LanguageNamesTest)
#include "tst_languagenames.moc"

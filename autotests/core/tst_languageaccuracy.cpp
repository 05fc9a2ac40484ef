// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// How often a language filter over a sentence tokenizer names the right language, with the
// shipped trigram models and the real Hunspell dictionaries. The sentences are the prose
// messages of the installed gettext catalogs: translations for German, French, Spanish,
// Italian and Portuguese, the English originals for English. Prints the accuracy per
// sentence length and holds sentences of 40 code units and more to a floor.

#include "languagefilter.h"
#include "loader.h"
#include "sentencetokenizer.h"

#include "gettextcorpus.h"

#include <QTest>

#include <array>

namespace
{
struct Language
{
    const char *label;
    const char *catalog;
    bool originals;
};

const Language languages[] = {
    {"en", "de", true},
    {"de", "de", false},
    {"fr", "fr", false},
    {"es", "es", false},
    {"it", "it", false},
    {"pt", "pt", false},
};

// Messages per length bucket and language; the buckets are those of the report.
constexpr int perBucket = 150;

int bucketOf(qsizetype length)
{
    return length < 40 ? 0 : length <= 120 ? 1 : 2;
}

bool hasLetters(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isLetter();
    });
}

struct Tally
{
    int total = 0;
    int correct = 0;
    double percent() const
    {
        return total ? 100.0 * correct / total : 0.0;
    }
};
}

class LanguageAccuracyTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        const QStringList needed{QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR"), QStringLiteral("es_ES"), QStringLiteral("it_IT"),
            QStringLiteral("pt_PT")};
        const QStringList installed = Orthel::Loader::openLoader()->languages();
        for (const QString &dictionary : needed) {
            if (!installed.contains(dictionary)) {
                QSKIP(qPrintable(QStringLiteral("needs the Hunspell backend with the dictionary %1").arg(dictionary)));
            }
        }
    }

    void accuracy()
    {
        std::array<Tally, 3> all;
        QString table = QStringLiteral("\nlanguage  <40            40-120         >120\n");
        for (const Language &language : languages) {
            const QStringList messages = GettextCorpus::messages(QString::fromLatin1(language.catalog), language.originals);
            std::array<QStringList, 3> byLength;
            for (const QString &message : messages) {
                byLength[bucketOf(message.size())].append(message);
            }
            std::array<Tally, 3> tallies;
            for (const QStringList &bucket : byLength) {
                for (const QString &message : GettextCorpus::spread(bucket, perBucket)) {
                    Orthel::LanguageFilter filter(new Orthel::SentenceTokenizer(message));
                    while (filter.hasNext()) {
                        const Orthel::Token sentence = filter.next();
                        if (!hasLetters(sentence.text)) {
                            continue;
                        }
                        Tally &tally = tallies[bucketOf(sentence.length())];
                        ++tally.total;
                        tally.correct += filter.language().section(QLatin1Char('_'), 0, 0) == QLatin1String(language.label) ? 1 : 0;
                    }
                }
            }
            table += QStringLiteral("%1").arg(QLatin1String(language.label), -10);
            for (int i = 0; i < 3; ++i) {
                table += QStringLiteral("%1 % of %2").arg(tallies[i].percent(), 5, 'f', 1).arg(tallies[i].total, -4) + QStringLiteral("   ");
                all[i].total += tallies[i].total;
                all[i].correct += tallies[i].correct;
            }
            table += QLatin1Char('\n');
            if (tallies[1].total + tallies[2].total < 100) {
                QSKIP(qPrintable(QStringLiteral("too few catalog messages of 40 code units or more for %1").arg(QLatin1String(language.label))));
            }
        }
        table += QStringLiteral("%1").arg(QStringLiteral("all"), -10);
        for (const Tally &tally : all) {
            table += QStringLiteral("%1 % of %2").arg(tally.percent(), 5, 'f', 1).arg(tally.total, -4) + QStringLiteral("   ");
        }
        qInfo().noquote() << table;

        // Well below what is measured (see the table), so that only a real regression fails.
        const Tally longer{all[1].total + all[2].total, all[1].correct + all[2].correct};
        QVERIFY2(longer.percent() >= 85.0, qPrintable(table));
    }
};

QTEST_GUILESS_MAIN(LanguageAccuracyTest)
#include "tst_languageaccuracy.moc"

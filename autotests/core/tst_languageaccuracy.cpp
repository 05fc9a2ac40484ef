// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// How often a language filter over a sentence tokenizer names the right language, with the
// shipped trigram models and the real Hunspell dictionaries. The sentences are the prose
// messages of the evaluation part of the installed gettext catalogs, which the trigram
// generator does not train on and the guesser is not tuned on: translations for German,
// French, Spanish, Italian and Portuguese, the English originals for English. Prints the
// accuracy per sentence length, and for single words (5 letters or more) and word pairs (10
// characters or more) guessed alone, and holds each to a floor. bench_languageaccuracy
// measures every language of the catalogs that has a dictionary.

#include "loader.h"

#include "languageaccuracy.h"

#include <QTest>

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
        QString table = QLatin1Char('\n') + LanguageAccuracy::header() + QLatin1Char('\n');
        QList<LanguageAccuracy::Tallies> measured;
        for (const LanguageAccuracy::Language &language : LanguageAccuracy::sixLanguages()) {
            const LanguageAccuracy::Tallies tallies = LanguageAccuracy::measure(language, GettextCorpus::Part::Evaluation, {});
            table += LanguageAccuracy::row(language.label, tallies) + QLatin1Char('\n');
            if (tallies[1].total + tallies[2].total < 100) {
                QSKIP(qPrintable(QStringLiteral("too few catalog messages of 40 code units or more for %1").arg(language.label)));
            }
            measured.append(tallies);
        }
        const LanguageAccuracy::Tallies all = LanguageAccuracy::sum(measured);
        table += LanguageAccuracy::row(QStringLiteral("all"), all);
        qInfo().noquote() << table;

        // Below what is measured (see the table) by a margin, so that only a real regression
        // fails: 96.6, 99.1, 99.7, 76.0 and 89.8 % on Debian 12 with its 141 Hunspell dictionaries,
        // 98.1, 99.7, 99.9, 85.6 and 95.6 % with only the six languages' dictionaries (480 single
        // words and as many pairs: one text is 0.2 points).
        const double floors[] = {95.0, 97.5, 99.0, 74.0, 88.0};
        for (int i = 0; i < LanguageAccuracy::bucketCount; ++i) {
            QVERIFY2(all[i].percent() >= floors[i], qPrintable(table));
        }
    }
};

QTEST_GUILESS_MAIN(LanguageAccuracyTest)
#include "tst_languageaccuracy.moc"

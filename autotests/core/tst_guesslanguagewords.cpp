// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "guesslanguage.h"
#include "loader.h"

#include "test-config.h"

#include <QCoreApplication>
#include <QTest>

// Close languages whose dictionaries all know the words of a short text, with the shipped
// models: where the letter trigrams put another language of the cluster first, how often each
// language uses the words tells them apart ("što" is Croatian where Serbian writes "šta",
// "niet" Dutch where Afrikaans writes "nie").
class GuessLanguageWordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/guesswords")});
        QVERIFY(Orthel::Loader::openLoader());
    }

    void identify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The trigrams alone put these in the neighbour language (Serbian, Slovenian,
        // Croatian, Afrikaans); the words mend them.
        const char *const rows[][2] = {
            {"što je", "hr_HR"},
            {"datoteka nije", "hr_HR"},
            {"vreme", "sr_Latn_RS"},
            {"kon niet", "nl_NL"},
            {"kan niet", "nl_NL"},
            // The trigrams get these right, and the words keep them so.
            {"ikkje funne", "nn_NO"},
            {"kan ikkje", "nn_NO"},
            {"noko feil", "nn_NO"},
            {"ikke funnet", "nb_NO"},
            {"noe feil", "nb_NO"},
            {"af filen", "da_DK"},
            {"fejl ved", "da_DK"},
            {"ikke fundet", "da_DK"},
            {"kunde inte", "sv_SE"},
            {"inte hittas", "sv_SE"},
            {"tko je", "hr_HR"},
            {"vrijeme", "hr_HR"},
            {"ni mogoče", "sl_SI"},
            {"datoteke ni", "sl_SI"},
            {"no se puede", "es_ES"},
            {"archivo", "es_ES"},
            {"non se pode", "gl_ES"},
            {"non foi posible", "gl_ES"},
            {"não pode", "pt_PT"},
            {"ficheiro não", "pt_PT"},
            {"non è possibile", "it_IT"},
            {"impossibile", "it_IT"},
            {"no es pot", "ca_ES"},
            {"fitxer", "ca_ES"},
            {"die lêer", "af_ZA"},
            {"kan nie", "af_ZA"},
            {"het bestand", "nl_NL"},
        };
        for (const auto &row : rows) {
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromLatin1(row[1]);
        }
    }

    void identify()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Orthel::GuessLanguage guesser;
        guesser.setLimits(5, 0.1);
        QCOMPARE(guesser.identify(text), expected);
    }
};

QTEST_GUILESS_MAIN(GuessLanguageWordsTest)
#include "tst_guesslanguagewords.moc"

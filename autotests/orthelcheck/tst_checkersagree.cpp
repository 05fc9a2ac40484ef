// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The three ways of checking a text with language detection on, the as-you-type highlighter,
// the background checker (behind the spell-check dialog) and orthel-check, must flag the same
// words: a user who sees a word accepted in the editor must not be asked about it in the
// dialog. The texts are hard-wrapped plain text, as a user's files are, with the English and
// German Hunspell dictionaries.

#include "backgroundchecker.h"
#include "highlighter.h"
#include "loader.h"
#include "settingsimpl.h"

#include "orthelcheckrun.h"
#include "test-config.h"
#include "ui/highlighting.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace
{
QStringList sorted(QStringList words)
{
    words.sort();
    return words;
}

QStringList underlinedWords(const QPlainTextEdit &edit)
{
    QStringList words;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange &format : block.layout()->formats()) {
            if (format.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
                words.append(block.text().mid(format.start, format.length));
            }
        }
    }
    return sorted(words);
}

QStringList highlighterWords(const QString &text)
{
    QPlainTextEdit edit;
    edit.setPlainText(text);
    Orthel::Highlighter highlighter(&edit);
    Highlighting::settle(highlighter);
    return underlinedWords(edit);
}

QStringList checkerWords(const QString &text)
{
    Orthel::BackgroundChecker checker;
    QStringList words;
    QObject::connect(&checker, &Orthel::BackgroundChecker::misspelling, &checker, [&checker, &words](const QString &word) {
        words.append(word);
        QTimer::singleShot(0, &checker, [&checker] {
            checker.continueChecking();
        });
    });
    QSignalSpy done(&checker, &Orthel::BackgroundChecker::done);
    checker.setText(text);
    if (!done.wait(60000)) {
        return {QStringLiteral("(not done)")};
    }
    return sorted(words);
}

QStringList toolWords(const QString &text)
{
    OrthelCheckSetup setup;
    setup.pluginPath = QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR);
    const OrthelCheckRun run = runOrthelCheck({QStringLiteral("--language"), QStringLiteral("en_US"), QStringLiteral("--detect")}, text.toUtf8(), setup);
    QStringList words;
    for (const QByteArray &line : run.out) {
        // "-:LINE:COLUMN: WORD"
        words.append(QString::fromUtf8(line.mid(line.lastIndexOf(": ") + 2)));
    }
    return sorted(words);
}
}

class CheckersAgreeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        for (const char *dictionary : {"en_US", "de_DE"}) {
            if (!QFile::exists(QStringLiteral("/usr/share/hunspell/%1.dic").arg(QLatin1String(dictionary)))) {
                QSKIP("needs the en_US and de_DE Hunspell dictionaries");
            }
        }
        Highlighting::resetConfiguration(QStringLiteral("en_US"));
        Orthel::SettingsImpl *store = Orthel::Loader::openLoader()->settings();
        store->setAutodetectLanguage(true);
        store->save();
    }

    void sameMisspellings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("German sentence wrapped after three words")
            << QStringLiteral("Sentences in another language are recognized one by one. Der folgende Absatz\n"
                              "ist auf Deutsch geschrieben, und die Sprache wird für jeden Satz erkannt.\n"
                              "Ein Fehller in diesem Satz wird mit dem deutschen Wörterbuch gefunden.\n")
            << QStringList{QStringLiteral("Fehller")};
        QTest::newRow("English sentence wrapped after two words")
            << QStringLiteral("Ein kurzer Satz steht hier. The following\nparagraph is writen in English, one sentence after another.\n")
            << QStringList{QStringLiteral("writen")};
        QTest::newRow("a blank line ends the paragraph")
            << QStringLiteral("Back in English, the last sentence is spelled corectly\n\nDer zweite Absatz ist auf Deutsch und hat keinen Fehler.\n")
            << QStringList{QStringLiteral("corectly")};
        // Alone, "Die Regel" and "Das Wort" read as English with two foreign words.
        QTest::newRow("two German words before the line feed") << QStringLiteral("The English text is first. Die Regel\ngilt auch hier.\n") << QStringList{};
        QTest::newRow("two German words before the line feed, then a misspelling")
            << QStringLiteral("The English text is first. Das Wort\nist hier ein Fehller.\n") << QStringList{QStringLiteral("Fehller")};
        QTest::newRow("CR LF line ends") << QStringLiteral("Der folgende Absatz\r\nist auf Deutsch geschrieben und hat einen Fehller.\r\n")
                                         << QStringList{QStringLiteral("Fehller")};
    }

    void sameMisspellings()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(highlighterWords(text), expected);
        QCOMPARE(checkerWords(text), expected);
        QCOMPARE(toolWords(text), expected);
    }

    // The next line is rewritten in English: the sentence that runs into it from the line
    // before is English now, and once the document is checked again the highlighter agrees
    // with the background checker on the new text.
    void editedLine_sentenceRunningIntoItIdentifiedAgain()
    {
        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("The English text is first. Die Regel\ngilt auch hier.\n"));
        Orthel::Highlighter highlighter(&edit);
        Highlighting::settle(highlighter);
        QCOMPARE(underlinedWords(edit), QStringList());
        QTextCursor line(edit.document()->findBlockByNumber(1));
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        line.insertText(QStringLiteral("holds here too, as it should."));
        highlighter.rehighlight();
        Highlighting::settle(highlighter);
        const QStringList expected{QStringLiteral("Regel")};
        QCOMPARE(checkerWords(edit.toPlainText()), expected);
        QCOMPARE(underlinedWords(edit), expected);
    }
};

QTEST_MAIN(CheckersAgreeTest)
#include "tst_checkersagree.moc"

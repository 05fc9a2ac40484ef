// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configdialog.h"
#include "configformtest.h"
#include "core/storagereset.h"
#include "personalwords.h"
#include "personalwordswidget.h"
#include "test-config.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The language codes that key the stored words. The one named english is also made the default
// language, so a new page opens on it.
const QString english = QStringLiteral("en_US");
const QString german = QStringLiteral("de_DE");
}

// The page over a backend serving de_DE, en_US and fr_FR; the words live in the test's
// own data directory.
class PersonalWordsWidgetTest : public QObject
{
    Q_OBJECT

    template<typename T>
    T *child(const char *name) const
    {
        // Searches the page's whole widget tree by object name and type. The result is null when
        // nothing fits, and the callers use it unchecked, so these names must match those set in
        // the page.
        return m_widget->findChild<T *>(QLatin1String(name));
    }

    QStringList shownWords() const
    {
        return itemTexts(child<QListWidget>("m_wordList"));
    }

    QString status() const
    {
        return child<QLabel>("m_status")->text();
    }

    void select(const char *list, const QStringList &texts) const
    {
        // Sets every item's state rather than only adding to the selection, so whatever was
        // selected before and is not in the texts is dropped. A text that is not in the list is
        // ignored.
        auto *widget = child<QListWidget>(list);
        for (int i = 0; i < widget->count(); ++i) {
            widget->item(i)->setSelected(texts.contains(widget->item(i)->text()));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Replaces the whole list of plugin directories, so it has to come before anything that
        // loads a backend.
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/combo")});
        resetStorage();
        // Saved as well as set, because the pages built in init() are expected to start with this
        // language.
        QVERIFY(store()->setDefaultLanguage(english));
        store()->save();
    }

    void init()
    {
        // Runs before each test function. Stored words outlive the test that added them, such as
        // the "Brezel" left under de_DE, so both lists of every language are emptied first.
        for (const QString &language : m_words.languages()) {
            for (const QString &word : m_words.words(language)) {
                m_words.removeWord(language, word);
            }
            for (const QString &word : m_words.excludedWords(language)) {
                m_words.removeExcludedWord(language, word);
            }
        }
        m_words.addWord(english, QStringLiteral("Orthel"));
        m_words.addWord(english, QStringLiteral("apfelstrudel"));
        m_words.addWord(english, QStringLiteral("Äpfelchen"));
        m_words.addWord(german, QStringLiteral("Zwetschgendatschi"));
        m_words.excludeWord(english, QStringLiteral("teh"));
        // Built after the words are stored, so that its first fill already has them. The page of
        // the previous test lives until this assignment replaces it.
        m_widget = std::make_unique<Orthel::PersonalWordsWidget>();
    }

    // The default language's lists at first, then those of the language chosen.
    void showsTheChosenLanguage()
    {
        QCOMPARE(m_widget->language(), english);
        // The expected order is by character code, not alphabetical: "O" (79) comes before "a"
        // (97), and that before "Ä" (196).
        QCOMPARE(shownWords(), (QStringList{QStringLiteral("Orthel"), QStringLiteral("apfelstrudel"), QStringLiteral("Äpfelchen")}));
        QCOMPARE(itemTexts(child<QListWidget>("m_excludedList")), QStringList{QStringLiteral("teh")});
        m_widget->setLanguage(german);
        QCOMPARE(shownWords(), QStringList{QStringLiteral("Zwetschgendatschi")});
        // Empty because init() excludes "teh" for en_US only.
        QCOMPARE(itemTexts(child<QListWidget>("m_excludedList")), QStringList());
    }

    // Case and accents do not count; blanks around what was typed neither.
    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing typed") << QString() << QStringList{QStringLiteral("Orthel"), QStringLiteral("apfelstrudel"), QStringLiteral("Äpfelchen")};
        QTest::newRow("without the umlaut") << QStringLiteral("apfel") << QStringList{QStringLiteral("apfelstrudel"), QStringLiteral("Äpfelchen")};
        // Trimmed and compared without case, this is "thel", which occurs inside "Orthel" but not
        // at its start.
        QTest::newRow("in capitals, inside") << QStringLiteral(" THEL ") << QStringList{QStringLiteral("Orthel")};
        QTest::newRow("no word") << QStringLiteral("xyz") << QStringList();
    }

    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        // setText() emits textChanged but not textEdited, and the list is read without running the
        // event loop, so the filter has to take effect within this call.
        child<QLineEdit>("m_wordFilter")->setText(text);
        QCOMPARE(shownWords(), shown);
    }

    // Remove takes the selected words off the list, in every process from now on.
    void remove()
    {
        auto *button = child<QPushButton>("m_removeWordsBtn");
        QVERIFY(!button->isEnabled());
        // Two words at once, so the list must allow a multiple selection.
        select("m_wordList", {QStringLiteral("Orthel"), QStringLiteral("Äpfelchen")});
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(shownWords(), QStringList{QStringLiteral("apfelstrudel")});
        // Asks a new object rather than the page, to show that the words left the store and not
        // just the view.
        QCOMPARE(Orthel::PersonalWords().words(english), QStringList{QStringLiteral("apfelstrudel")});
        QVERIFY(!button->isEnabled());
    }

    // Words added elsewhere (here another object of the process, as a speller's "Add to
    // Dictionary" would) appear while the page is shown.
    void followsChangesMadeElsewhere()
    {
        Orthel::PersonalWords().addWord(english, QStringLiteral("Kaffeeklatsch"));
        // Retries while the event loop runs, as news of a change made by another object need not
        // arrive at once.
        QTRY_VERIFY(shownWords().contains(QStringLiteral("Kaffeeklatsch")));
        // The page still shows en_US, so a word added for de_DE must not join its list.
        Orthel::PersonalWords().addWord(german, QStringLiteral("Brezel"));
        QVERIFY(!shownWords().contains(QStringLiteral("Brezel")));
    }

    // An excluded word leaves the personal words; removing it from the list accepts it again.
    void excludedWords()
    {
        auto *edit = child<QLineEdit>("m_newExcludedEdit");
        auto *exclude = child<QPushButton>("m_excludeBtn");
        QVERIFY(!exclude->isEnabled());
        // One of the personal words from init(), so excluding it has to change both lists.
        edit->setText(QStringLiteral("Orthel"));
        QVERIFY(exclude->isEnabled());
        exclude->click();
        QVERIFY(edit->text().isEmpty());
        // "Orthel" was excluded after "teh" but is listed first, so the list does not follow the
        // order of exclusion.
        QCOMPARE(itemTexts(child<QListWidget>("m_excludedList")), (QStringList{QStringLiteral("Orthel"), QStringLiteral("teh")}));
        QVERIFY(!shownWords().contains(QStringLiteral("Orthel")));

        // A tab inside makes the text unfit as a word. Unlike an accepted word, it stays in the
        // field, where the user can correct it.
        edit->setText(QStringLiteral("two\twords"));
        exclude->click();
        QCOMPARE(status(), QStringLiteral("\"two\twords\" cannot be stored as a word."));
        QCOMPARE(edit->text(), QStringLiteral("two\twords"));

        select("m_excludedList", {QStringLiteral("teh")});
        child<QPushButton>("m_removeExcludedBtn")->click();
        QCOMPARE(Orthel::PersonalWords().excludedWords(english), QStringList{QStringLiteral("Orthel")});
    }

    // What an import adds and skips is said on the page.
    void importing_data()
    {
        // Bytes rather than a QString, so that a row can hold input that is not valid UTF-8.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("report");
        QTest::newRow("plain") << QByteArray("Strudel\nKnödel\n") << QStringList{QStringLiteral("Knödel"), QStringLiteral("Strudel")}
                               << QStringLiteral("2 word(s) added.");
        QTest::newRow("BOM, CRLF, comment, a duplicate, a bad line")
            << QByteArray("\xEF\xBB\xBF# mine\r\nStrudel\r\nOrthel\r\n\xFF\xFE\r\n") << QStringList{QStringLiteral("Strudel")}
            << QStringLiteral("1 word(s) added. 1 word(s) already listed. Skipped, as no word: line(s) 4.");
    }

    void importing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, added);
        QFETCH(QString, report);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("words.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        // Closing flushes the buffered bytes, which the import needs because it opens the file by
        // its name.
        file.close();
        QVERIFY(m_widget->importFrom(file.fileName()));
        QCOMPARE(status(), report);
        for (const QString &word : added) {
            QVERIFY2(shownWords().contains(word), qPrintable(word));
        }
        // Has to be announced before the call that logs it. The test also fails if the warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot import the words of .*missing.txt")));
        QVERIFY(!m_widget->importFrom(dir.filePath(QStringLiteral("missing.txt"))));
        QVERIFY(status().contains(QStringLiteral("could not be read")));
    }

    void exporting()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("en_US.txt"));
        QVERIFY(m_widget->exportTo(path));
        // Three words are the personal ones of en_US alone: neither the German word nor the
        // excluded "teh" is counted.
        QCOMPARE(status(), QStringLiteral("3 word(s) written to %1.").arg(QDir::toNativeSeparators(path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Skipping empty parts keeps a final newline from counting as a fourth, empty word.
        QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            (QStringList{QStringLiteral("Orthel"), QStringLiteral("apfelstrudel"), QStringLiteral("Äpfelchen")}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot export the words to .*x.txt")));
        // The parent directories do not exist, so the file cannot be opened for writing.
        QVERIFY(!m_widget->exportTo(dir.filePath(QStringLiteral("no/such/dir/x.txt"))));
        QVERIFY(status().contains(QStringLiteral("could not be written")));
    }

    // The configuration dialog shows the page beside its form.
    void configurationPage()
    {
        Orthel::ConfigDialog dialog(nullptr);
        const auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("OrthelConfigPages"));
        QVERIFY(pages);
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(0), QStringLiteral("Spelling"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Personal Words"));
        QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("OrthelConfigUI"));
        // The second page is recognised by its type, the first by its object name.
        QVERIFY(qobject_cast<Orthel::PersonalWordsWidget *>(pages->widget(1)));
    }

private:
    // One object serves all test functions, which is why init() has to clear what it stores.
    Orthel::PersonalWords m_words;
    std::unique_ptr<Orthel::PersonalWordsWidget> m_widget;
};

// Creates the QApplication before the test object, so the last page, held by m_widget, is
// destroyed while the application still exists, as widgets require.
QTEST_MAIN(PersonalWordsWidgetTest)

#include "tst_personalwordswidget.moc"

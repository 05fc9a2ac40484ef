// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The language a QML status line shows: the one of the sentence at the caret, over Debian's
// English and German Hunspell dictionaries with language detection on.

#include "hunspellonly.h"
#include "quickfixture.h"
#include "test-config.h"

#include "loader.h"
#include "settingsimpl.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace
{
// A TextEdit wired to a highlighter as an application does it, with the status line's text.
const QByteArray editWithStatus = R"(
import QtQuick
import org.nuvo.orthel
TextEdit {
    id: edit
    width: 600
    height: 200
    wrapMode: TextEdit.Wrap
    property string status: highlighter.languageAtCursor
    property SpellcheckHighlighter highlighter: SpellcheckHighlighter {
        id: highlighter
        document: edit.textDocument
        cursorPosition: edit.cursorPosition
        selectionStart: edit.selectionStart
        selectionEnd: edit.selectionEnd
        onChangeCursorPosition: (start, end) => edit.select(start, end)
    }
}
)";

const QString english = QStringLiteral("The weather was lovely yesterday, so we walked along the river until the evening.");
const QString german = QStringLiteral("Heute regnet es den ganzen Tag, deshalb bleiben wir zu Hause und lesen ein Buch.");
}

class QuickCaretLanguageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Only these two dictionaries, beside the Hunspell plugin of the build.
        QVERIFY(m_root.isValid());
        const QStringList languages{QStringLiteral("de_DE"), QStringLiteral("en_US")};
        QVERIFY(useOnlyHunspell(QDir(m_root.path()), QStringLiteral(HUNSPELL_PLUGIN), languages));
        QCOMPARE(Orthel::Loader::openLoader()->languages(), languages);
        resetStorage();
        QVERIFY(store()->setDefaultLanguage(QStringLiteral("en_US")));
        store()->save();
    }

    void init()
    {
        m_edit = createFromQml(m_engine, editWithStatus);
        QVERIFY(m_edit);
        m_highlighter = m_edit->property("highlighter").value<QObject *>();
        m_edit->setProperty("text", QString(english + QLatin1Char(' ') + german));
        settle();
    }

    void cleanup()
    {
        m_edit.reset();
    }

    // Where the caret is, not which sentence was checked last: after a whole pass that is
    // the German one, wherever the caret stands.
    void followsTheCaret_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start of the English sentence") << 0 << QStringLiteral("en_US");
        QTest::newRow("inside the English sentence") << 20 << QStringLiteral("en_US");
        QTest::newRow("inside the German sentence") << int(english.size()) + 10 << QStringLiteral("de_DE");
        QTest::newRow("end of the text") << int(english.size() + german.size()) + 1 << QStringLiteral("de_DE");
    }

    void followsTheCaret()
    {
        QFETCH(int, position);
        QFETCH(QString, expected);
        QVERIFY(m_highlighter->property("currentLanguage").toString() == QLatin1String("de_DE"));
        m_edit->setProperty("cursorPosition", position);
        QTRY_COMPARE(m_edit->property("status").toString(), expected);
        QString asked;
        QVERIFY(QMetaObject::invokeMethod(m_highlighter, "languageAt", Q_RETURN_ARG(QString, asked), Q_ARG(int, position)));
        QCOMPARE(asked, expected);
    }

    // Moving within a sentence tells nothing new; moving into the other sentence does, once.
    void signalsOnlyChanges()
    {
        m_edit->setProperty("cursorPosition", 5);
        QTRY_COMPARE(m_edit->property("status").toString(), QStringLiteral("en_US"));
        QSignalSpy changed(m_highlighter, SIGNAL(languageAtCursorChanged()));
        m_edit->setProperty("cursorPosition", 12);
        settle();
        QCOMPARE(changed.size(), 0);
        m_edit->setProperty("cursorPosition", int(english.size()) + 5);
        settle();
        QCOMPARE(changed.size(), 1);
    }

    // A sentence typed at the caret shows its language as soon as it is checked.
    void typedSentence()
    {
        m_edit->setProperty("cursorPosition", 0);
        QTRY_COMPARE(m_edit->property("status").toString(), QStringLiteral("en_US"));
        QVERIFY(QMetaObject::invokeMethod(
            m_edit.get(), "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("Ich habe heute keine Zeit, weil ich arbeiten muss. "))));
        m_edit->setProperty("cursorPosition", 10);
        QTRY_COMPARE(m_edit->property("status").toString(), QStringLiteral("de_DE"));
    }

private:
    QTemporaryDir m_root;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_edit;
    QObject *m_highlighter = nullptr;
};

QTEST_MAIN(QuickCaretLanguageTest)

#include "tst_quickcaretlanguage.moc"

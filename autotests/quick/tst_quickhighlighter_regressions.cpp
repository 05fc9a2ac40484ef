// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The regressions of both as-you-type highlighters, run on SpellcheckHighlighter with the
// dictionaries of the widget highlighter's tests. The highlighter is compiled in, as the
// plugin does not export it.

#include "highlighting/highlighterregressions.h"
#include "quickfixture.h"
#include "spellcheckhighlighter.h"
#include "test-config.h"

#include <QTimer>

#include <utility>

namespace
{
class QuickSubject : public Regressions::Subject
{
public:
    QuickSubject(QQmlEngine &engine, const QString &text)
        : m_item(createFromQml(engine, "import QtQuick\nTextEdit {}\n"))
    {
        m_item->setProperty("text", text);
        m_highlighter.setQuickTextDocument(m_item->property("textDocument").value<QQuickTextDocument *>());
    }

    QSyntaxHighlighter *highlighter() override
    {
        return &m_highlighter;
    }
    QTextDocument *document() override
    {
        return textDocumentOf(m_item.get());
    }
    // Runs the pass a timer waits for at once, as the widget tests do.
    void settle() override
    {
        auto *timer = m_highlighter.findChild<QTimer *>();
        for (;;) {
            ::settle();
            if (!timer->isActive()) {
                return;
            }
            timer->stop();
            m_highlighter.slotRehighlight();
        }
    }
    void setText(const QString &text) override
    {
        m_item->setProperty("text", text);
    }
    void setCaret(int anchor, int position) override
    {
        m_highlighter.setSelectionStart(anchor);
        m_highlighter.setSelectionEnd(position);
        m_highlighter.setCursorPosition(position);
    }
    QTextCursor caret() override
    {
        QTextCursor cursor(document());
        cursor.setPosition(m_highlighter.selectionStart());
        cursor.setPosition(m_highlighter.selectionEnd(), QTextCursor::KeepAnchor);
        return cursor;
    }
    QStringList underlined() override
    {
        QStringList ranges;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
            for (const QTextLayout::FormatRange &range : formats) {
                if (range.format.underlineStyle() != QTextCharFormat::NoUnderline) {
                    ranges << Regressions::at(block.blockNumber(), range.start, range.length);
                }
            }
        }
        return ranges;
    }
    QList<int> takeHighlighted() override
    {
        return std::exchange(m_highlighter.highlighted, {});
    }
    bool spellCheckerFound() override
    {
        return m_highlighter.spellCheckerFound();
    }
    QString currentLanguage() override
    {
        return m_highlighter.currentLanguage();
    }
    bool isActive() override
    {
        return m_highlighter.active();
    }
    void setActive(bool active) override
    {
        m_highlighter.setActive(active);
    }
    void setAutomatic(bool automatic) override
    {
        m_highlighter.setAutomatic(automatic);
    }
    void setAutoDetectLanguageDisabled(bool disabled) override
    {
        m_highlighter.setAutoDetectLanguageDisabled(disabled);
    }
    void setCurrentLanguage(const QString &language) override
    {
        m_highlighter.setCurrentLanguage(language);
    }
    void slotAutoDetection() override
    {
        m_highlighter.slotAutoDetection();
    }
    void slotRehighlight() override
    {
        m_highlighter.slotRehighlight();
    }

private:
    std::unique_ptr<QObject> m_item;
    Regressions::RecordingHighlighter<SpellcheckHighlighter> m_highlighter;
};

class QuickFixture : public Regressions::Fixture
{
public:
    explicit QuickFixture(QQmlEngine &engine)
        : m_engine(engine)
    {
    }
    void resetConfiguration(const QString &defaultLanguage) override
    {
        resetStorage();
        store()->setDefaultLanguage(defaultLanguage);
        store()->save();
        Orthel::Loader::openLoader()->clearSpellerCache();
    }
    std::unique_ptr<Regressions::Subject> open(const QString &text) override
    {
        return std::make_unique<QuickSubject>(m_engine, text);
    }

private:
    QQmlEngine &m_engine;
};
}

class QuickRegressionsTest : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setLibraryPaths({QStringLiteral(ORTHEL_TEST_PLUGIN_ROOT "/highlighter")});
        m_engine = new QQmlEngine(this);
    }

    void regressions_data()
    {
        Regressions::addRows();
    }

    void regressions()
    {
        QuickFixture fixture(*m_engine);
        Regressions::run(fixture);
    }
};

QTEST_MAIN(QuickRegressionsTest)

#include "tst_quickhighlighter_regressions.moc"

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// As-you-type checking as a user meets it: a shown QTextEdit with the decorator, as in the
// editor example, driven by key and mouse events that pass through the window system
// (offscreen unless QT_QPA_PLATFORM names another platform, such as xcb under Xvfb), with
// language detection on and the real dictionaries. For documents of 10, 1,000 and 10,000
// paragraphs of English and German prose it measures, until the repaint is done:
// - opening: setting the text until every visible paragraph holding a misspelling shows it
//   underlined, and the longest turn of the event loop after the text was set until the whole
//   document is checked (the turn that sets the text is Qt's own layout, shown apart);
// - typing a letter inside a word;
// - leaving a word with an arrow key after typing: the longest turn of the event loop in the
//   second and a half that follows, the complete pass included.
// The same widget without a highlighter is measured too, typing a letter and leaving a word,
// so that what Qt's own layout costs is told apart from what the highlighter adds; and with the
// smallest QSyntaxHighlighter there is, one that underlines the known misspellings and checks
// nothing, which shows what Qt does on any change of a paragraph's formats.
// Ratios are against the 10-paragraph document measured in the same run. Both QTextEdit (as in
// the editor example) and QPlainTextEdit are measured: QTextEdit lays out the rest of the
// document again after every change of a paragraph's formats, so its own keystrokes and the
// first pass over a long document cost more with its length.
// With the directory of Hunspell's own tests (from its source package: apt-get source hunspell)
// it types the words of the "timelimit" fixture instead, which Hunspell takes seconds over, into
// the editor with that fixture's dictionary, opens the context menu on the misspelled ones, and
// measures the longest turn of the event loop meanwhile (at most 200 ms: the window answers).
// Last, a paragraph in a language not met before in the process is added to a short document:
// the longest turn until it is checked, which the load of its dictionary off the GUI thread
// must not lengthen, and how long until it is checked.
// Usage: bench_shown_editor [HUNSPELL_TESTS_DIR]
#include "dictionaryvoteloads_p.h"
#include "highlighter.h"
#include "loader.h"
#include "prose.h"
#include "spellcheckdecorator.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace Orthel;
using namespace Prose;

namespace
{
constexpr int Letters = 15;
// The paragraph typed into: every document shows it, with the same lines around it (a
// sentence of a line may run on over two lines on either side, which are checked with it).
constexpr int TypedParagraph = 3;
constexpr int WaitLimitMs = 120000;

// Counts the paints of the edit's viewport, so that a measurement ends with the repaint.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Records the longest time between two turns of the event loop while it runs.
class TurnProbe
{
public:
    TurnProbe()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceLast.nsecsElapsed());
            m_sinceLast.restart();
        });
    }
    void start()
    {
        m_longest = 0;
        m_sinceLast.start();
        m_timer.start();
    }
    double stopMs()
    {
        m_timer.stop();
        return double(std::max(m_longest, m_sinceLast.nsecsElapsed())) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_longest = 0;
};

struct Figures
{
    double visibleMs = 0; // opening until the visible area is highlighted
    double setTextMs = 0; // setting the text, Qt's own layout and the deferred highlighting included
    double openTurnMs = 0; // longest turn after that until the whole document is checked
    double wholeMs = 0; // opening until the whole document is checked
    double typeMs = 0; // median over the letters typed
    double leaveMs = 0; // longest turn after leaving the word
};

// Runs the event loop until @p done says so; false after the wait limit.
bool runUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > WaitLimitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool hasUnderline(const QTextBlock &block)
{
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QTextLayout::FormatRange &range) {
        return range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    });
}

bool holdsMisspelling(const QTextBlock &block)
{
    const QString text = block.text();
    return std::any_of(misspellings().cbegin(), misspellings().cend(), [&text](const QString &word) {
        return text.contains(word);
    });
}

// Every paragraph at the top of the document, as far as the view reaches, that holds a
// misspelling shows an underline. (QTextEdit's own hit test walks every block before the
// point, which would cost more than what is measured.)
bool visibleAreaHighlighted(QTextEdit &edit)
{
    const QAbstractTextDocumentLayout *layout = edit.document()->documentLayout();
    const int height = edit.viewport()->height();
    for (QTextBlock block = edit.document()->begin(); block.isValid() && layout->blockBoundingRect(block).top() < height; block = block.next()) {
        if (holdsMisspelling(block) && !hasUnderline(block)) {
            return false;
        }
    }
    return true;
}

// A plain edit finds the shown blocks from its first visible one on.
bool visibleAreaHighlighted(QPlainTextEdit &edit)
{
    const int lastShown = edit.cursorForPosition(edit.viewport()->rect().bottomRight()).blockNumber();
    for (QTextBlock block = edit.document()->begin(); block.isValid() && block.blockNumber() <= lastShown; block = block.next()) {
        if (holdsMisspelling(block) && !hasUnderline(block)) {
            return false;
        }
    }
    return true;
}

// Sends a key through the window system and waits for the repaint that follows.
double keyToRepaintMs(QWidget &edit, PaintCounter &counter, Qt::Key key)
{
    const int paintsBefore = counter.paints;
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(edit.window()->windowHandle(), key, Qt::NoModifier);
    runUntil([&counter, paintsBefore] {
        return counter.paints > paintsBefore;
    });
    return double(timer.nsecsElapsed()) / 1e6;
}

// Shows @p edit as a user's window with the focus.
void showEditor(QWidget &edit)
{
    edit.resize(900, 700);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    if (!QTest::qWaitForWindowExposed(&edit) || !QTest::qWaitForWindowActive(&edit)) {
        QTextStream(stderr) << "the editor window was not shown and activated" << Qt::endl;
    }
}

// Underlines the known misspellings wherever they stand, and checks nothing.
class KnownMisspellingsHighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        QTextCharFormat underlined;
        underlined.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        underlined.setUnderlineColor(Qt::red);
        for (const QString &word : misspellings()) {
            for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size())) {
                setFormat(int(at), int(word.size()), underlined);
            }
        }
    }
};

// Whether the edit is measured with the decorator, with the smallest highlighter, or as Qt alone.
enum class Checking { Decorated, KnownMisspellings, QtAlone };

template<typename Edit>
Figures measure(int paragraphs, Checking checking = Checking::Decorated)
{
    Figures figures;
    Edit edit;
    // Without a highlighter no pass ever runs.
    QTimer noPass;
    const QTimer *slices = &noPass;
    if (checking == Checking::Decorated) {
        new SpellCheckDecorator(&edit);
        slices = edit.template findChild<Highlighter *>()->template findChild<QTimer *>(QStringLiteral("completePassSlices"));
    } else if (checking == Checking::KnownMisspellings) {
        new KnownMisspellingsHighlighter(edit.document());
    }
    PaintCounter counter;
    edit.viewport()->installEventFilter(&counter);
    showEditor(edit);
    QCoreApplication::processEvents();

    // Opening.
    TurnProbe probe;
    QElapsedTimer opening;
    opening.start();
    edit.setPlainText(document(paragraphs));
    figures.setTextMs = double(opening.nsecsElapsed()) / 1e6;
    probe.start();
    runUntil([&edit, checking] {
        return checking != Checking::Decorated || visibleAreaHighlighted(edit);
    });
    figures.visibleMs = double(opening.nsecsElapsed()) / 1e6;
    runUntil([slices] {
        return !slices->isActive();
    });
    figures.wholeMs = double(opening.nsecsElapsed()) / 1e6;
    figures.openTurnMs = probe.stopMs();

    // A click into a word of a paragraph in the view, then letters typed into that word. The
    // paragraph and the lines around it are the same in every document, so that what is
    // checked again on each key does not vary with the size.
    const QTextBlock middle = edit.document()->findBlockByNumber(TypedParagraph);
    QTextCursor inWord(middle);
    inWord.setPosition(middle.position() + int(middle.text().indexOf(QLatin1String(": "))) + 7);
    const QPoint wordPoint = edit.cursorRect(inWord).center();
    QTest::mouseClick(edit.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, edit.viewport()->mapTo(edit.window(), wordPoint));
    runUntil([slices] {
        return !slices->isActive();
    });
    QTest::qWait(600);
    runUntil([slices] {
        return !slices->isActive();
    });

    std::vector<double> typed;
    for (int i = 0; i < Letters; ++i) {
        typed.push_back(keyToRepaintMs(edit, counter, Qt::Key_X));
    }
    std::sort(typed.begin(), typed.end());
    figures.typeMs = typed[typed.size() / 2];

    // Leaving the word: the key, its repaint and the complete pass 500 ms later.
    probe.start();
    keyToRepaintMs(edit, counter, Qt::Key_Left);
    QTest::qWait(1500);
    runUntil([slices] {
        return !slices->isActive();
    });
    figures.leaveMs = probe.stopMs();
    return figures;
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("not met");
}

QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Whether the word at @p position of @p block is underlined.
bool underlinedAt(const QTextBlock &block, int position)
{
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    const int at = position - block.position();
    return std::any_of(formats.cbegin(), formats.cend(), [at](const QTextLayout::FormatRange &range) {
        return range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline && range.start <= at && at < range.start + range.length;
    });
}

// Hunspell's "timelimit" fixture compounds words of the letters 0 and 1, which our word
// tokenizer does not take for words (a word begins with a letter): written with a and b
// instead, the engine takes just as long. Copies the fixture into @p target that way, as the
// dictionary "timelimit", and returns its words (those it accepts and those it rejects) and a
// misspelled one of 71 letters; none when the fixture is not there.
QStringList writeLetterFixture(const QString &testsDirectory, const QString &target)
{
    const auto read = [&testsDirectory](const char *suffix) {
        QFile file(testsDirectory + QLatin1String("/timelimit") + QLatin1String(suffix));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto lettered = [](QByteArray text) {
        return text.replace('0', 'a').replace('1', 'b');
    };
    QByteArray affix = read(".aff");
    const QByteArray dictionary = read(".dic");
    const QByteArray words = read(".good") + read(".wrong");
    const qsizetype firstLineEnd = dictionary.indexOf('\n');
    if (!affix.contains("WORDCHARS 01") || firstLineEnd < 0 || words.isEmpty()) {
        return {};
    }
    // The dictionary's first line counts its words.
    const QList<std::pair<const char *, QByteArray>> copies{
        {".aff", affix.replace("WORDCHARS 01", "WORDCHARS ab")}, {".dic", dictionary.left(firstLineEnd) + lettered(dictionary.mid(firstLineEnd))}};
    for (const auto &[suffix, contents] : copies) {
        QFile file(target + QLatin1String("/timelimit") + QLatin1String(suffix));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) < 0) {
            return {};
        }
    }
    QStringList result = QString::fromLatin1(lettered(words)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    result.append(QLatin1Char('b') + QString(69, QLatin1Char('a')) + QLatin1Char('x'));
    return result;
}

struct MenuFigures
{
    double shownMs = -1; // from the click until the menu is shown
    double filledInMs = 0; // from the click until its suggestions are in, or it gave up on them
    double longestTurnMs = 0; // the longest turn of the event loop while the menu is open
};

// Opens the context menu of the word at @p position with the mouse and closes it 100 ms after
// its suggestions are in.
MenuFigures contextMenuMs(QTextEdit &edit, int position)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(position);
    const QPoint point = edit.viewport()->mapTo(edit.window(), edit.cursorRect(cursor).center());
    MenuFigures figures;
    QElapsedTimer clicked;
    QTimer::singleShot(0, [&] {
        QMenu *menu = nullptr;
        runUntil([&menu] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        });
        figures.shownMs = double(clicked.nsecsElapsed()) / 1e6;
        TurnProbe probe;
        probe.start();
        // The first entry says "Looking for suggestions…" until they come.
        runUntil([menu] {
            const QList<QAction *> actions = menu->actions();
            return !actions.isEmpty() && !actions.first()->text().endsWith(QChar(0x2026));
        });
        figures.filledInMs = double(clicked.nsecsElapsed()) / 1e6;
        runUntil([&clicked, &figures] {
            return double(clicked.nsecsElapsed()) / 1e6 > figures.filledInMs + 100;
        });
        figures.longestTurnMs = probe.stopMs();
        menu->close();
    });
    clicked.start();
    QTest::mouseClick(edit.window()->windowHandle(), Qt::RightButton, Qt::NoModifier, point);
    runUntil([&figures] {
        return figures.longestTurnMs > 0;
    });
    return figures;
}

// Types every word of @p words into a shown editor checking in the fixture's dictionary, then
// opens the context menu on each; whether the window answered within 200 ms throughout.
bool reportSlowWords(QTextStream &out, const QStringList &words)
{
    QTextEdit edit;
    new SpellCheckDecorator(&edit);
    Highlighter *highlighter = edit.findChild<Highlighter *>();
    highlighter->setAutoDetectLanguageDisabled(true);
    highlighter->setCurrentLanguage(QStringLiteral("timelimit"));
    if (highlighter->currentLanguage() != QLatin1String("timelimit")) {
        out << "the fixture's dictionary was not loaded" << Qt::endl;
        return false;
    }
    PaintCounter counter;
    edit.viewport()->installEventFilter(&counter);
    showEditor(edit);
    // All the words first, so that each is checked with the engine free, then their menus.
    bool allMet = true;
    QList<int> misspelledAt;
    for (const QString &word : words) {
        const int start = edit.textCursor().position();
        TurnProbe probe;
        probe.start();
        double longestKeyMs = 0;
        for (const QChar letter : word) {
            const auto key = Qt::Key(Qt::Key_A + (letter.toLatin1() - 'a'));
            longestKeyMs = std::max(longestKeyMs, keyToRepaintMs(edit, counter, key));
        }
        // Leaving the word checks it, and the complete pass follows.
        longestKeyMs = std::max(longestKeyMs, keyToRepaintMs(edit, counter, Qt::Key_Space));
        QTest::qWait(1000);
        const double typingTurnMs = probe.stopMs();
        const bool misspelled = underlinedAt(edit.document()->findBlock(start), start);
        if (misspelled) {
            misspelledAt.append(start);
        }
        const bool met = std::max(longestKeyMs, typingTurnMs) <= 200;
        out << "typing " << word.size() << " letters (" << (misspelled ? "underlined" : "not underlined") << "): longest key to repaint " << ms(longestKeyMs)
            << ", longest turn while typing and leaving it " << ms(typingTurnMs) << ": " << verdict(met) << Qt::endl;
        allMet = allMet && met;
    }
    for (const int start : std::as_const(misspelledAt)) {
        const MenuFigures menu = contextMenuMs(edit, start + 1);
        const bool met = menu.shownMs <= 200 && menu.longestTurnMs <= 200;
        out << "context menu of the misspelled word of " << (edit.document()->findBlock(start).text().indexOf(QLatin1Char(' '), start) - start)
            << " letters: shown after " << ms(menu.shownMs) << ", filled in after " << ms(menu.filledInMs) << ", longest turn while open "
            << ms(menu.longestTurnMs) << ": " << verdict(met) << Qt::endl;
        allMet = allMet && met;
        // The engine may still be at the word it gave up: the next menu waits for it.
        QTest::qWait(4000);
    }
    return allMet;
}
}

// A paragraph in each of a few languages that no paragraph of the measured documents is in.
const QList<std::pair<const char *, QString>> &otherLanguages()
{
    static const QList<std::pair<const char *, QString>> paragraphs{
        {"French", QStringLiteral("Le chat est assis sur le tapis et regarde par la fenêtre ouverte.")},
        {"Spanish", QStringLiteral("El gato está sentado en la alfombra y mira por la ventana abierta.")},
        {"Italian", QStringLiteral("Il gatto è seduto sul tappeto e guarda fuori dalla finestra aperta.")},
        {"Dutch", QStringLiteral("De kat zit op de mat en kijkt door het open raam naar buiten.")},
    };
    return paragraphs;
}

struct ParagraphFigures
{
    double longestTurnMs = 0;
    double checkedMs = 0; // until its dictionary is loaded and the pass that follows is done
};

// Adding @p paragraph at the end of @p edit until it is checked, its dictionary loaded off
// the GUI thread when it is new.
ParagraphFigures addParagraph(QPlainTextEdit &edit, const QString &paragraph)
{
    const auto *highlighter = edit.findChild<Highlighter *>();
    const QTimer *rehighlightTimer = highlighter->findChild<QTimer *>();
    const QTimer *slices = highlighter->findChild<QTimer *>(QStringLiteral("completePassSlices"));
    const DictionaryVoteLoads *loads = DictionaryVoteLoads::instance();
    const auto checked = [rehighlightTimer, slices, loads] {
        return !(loads && loads->isLoading()) && !slices->isActive() && !(rehighlightTimer->isActive() && rehighlightTimer->interval() == 0);
    };
    TurnProbe probe;
    probe.start();
    QElapsedTimer elapsed;
    elapsed.start();
    QTextCursor end(edit.document());
    end.movePosition(QTextCursor::End);
    end.insertText(QLatin1Char('\n') + paragraph);
    // Two quiet rounds: the load's end queues the pass that checks the paragraph.
    for (int quiet = 0; quiet < 2; quiet = checked() ? quiet + 1 : 0) {
        runUntil(checked);
        QCoreApplication::processEvents();
    }
    const double checkedMs = double(elapsed.nsecsElapsed()) / 1e6;
    QTest::qWait(100);
    return {probe.stopMs(), checkedMs};
}

// A paragraph in a language whose dictionary the process has not loaded yet: the language
// vote loads it off the GUI thread when the paragraph is first checked, and the paragraph is
// checked once it is loaded; the speller's own load then shares the engine.
void reportFirstParagraphs(QTextStream &out)
{
    QPlainTextEdit edit;
    new SpellCheckDecorator(&edit);
    showEditor(edit);
    edit.setPlainText(document(10));
    QTest::qWait(100);
    out << "a paragraph added in a language not met before in the process (longest turn until it is checked; the same paragraph again):" << Qt::endl;
    for (const auto &[language, paragraph] : otherLanguages()) {
        const ParagraphFigures first = addParagraph(edit, paragraph);
        const ParagraphFigures again = addParagraph(edit, paragraph);
        out << "  " << language << ": " << ms(first.longestTurnMs) << " (checked after " << ms(first.checkedMs) << "); again " << ms(again.longestTurnMs)
            << " (checked after " << ms(again.checkedMs) << "); at most 16 ms: " << verdict(first.longestTurnMs <= 16) << Qt::endl;
    }
}

// Measures @p Edit at every size and prints the figures; whether every target was met.
template<typename Edit>
bool report(QTextStream &out, const QString &name)
{
    out << name << ":" << Qt::endl;
    const int sizes[] = {10, 1000, 10000};
    Figures baseline;
    Figures qtBaseline;
    Figures smallestBaseline;
    bool allMet = true;
    for (const int size : sizes) {
        const Figures figures = measure<Edit>(size);
        const Figures qtAlone = measure<Edit>(size, Checking::QtAlone);
        const Figures smallest = measure<Edit>(size, Checking::KnownMisspellings);
        if (size == sizes[0]) {
            baseline = figures;
            qtBaseline = qtAlone;
            smallestBaseline = smallest;
        }
        const double typeRatio = figures.typeMs / baseline.typeMs;
        const double leaveRatio = figures.leaveMs / baseline.leaveMs;
        const bool typeMet = typeRatio <= 1.2;
        const bool leaveMet = leaveRatio <= 1.2;
        const bool visibleMet = figures.visibleMs <= 100;
        const bool turnMet = figures.openTurnMs <= 16 && figures.leaveMs <= 16;
        out << size << " paragraphs: visible area highlighted after " << ms(figures.visibleMs) << ", whole document after " << ms(figures.wholeMs)
            << " (setting the text " << ms(figures.setTextMs) << "), longest turn of the pass " << ms(figures.openTurnMs) << "; typing a letter "
            << ms(figures.typeMs) << "; leaving a word (longest turn, complete pass included) " << ms(figures.leaveMs) << "; resident " << residentKb() / 1024
            << " MB" << Qt::endl;
        out << "  ratio against 10 paragraphs: typing " << QString::number(typeRatio, 'f', 2) << " (at most 1.2: " << verdict(typeMet) << "), leaving a word "
            << QString::number(leaveRatio, 'f', 2) << " (at most 1.2: " << verdict(leaveMet) << ")" << Qt::endl;
        out << "  visible area within 100 ms: " << verdict(visibleMet) << "; no turn longer than 16 ms during a complete pass: " << verdict(turnMet)
            << Qt::endl;
        // What the highlighter adds to Qt's own cost, against what it adds at 10 paragraphs;
        // added costs under 0.1 ms count as 0.1 ms, so that noise around nothing makes no ratio.
        const auto added = [](double with, double without) {
            return std::max(with - without, 0.1);
        };
        const double addedType = added(figures.typeMs, qtAlone.typeMs);
        const double addedLeave = added(figures.leaveMs, qtAlone.leaveMs);
        out << "  Qt alone (the same widget without a highlighter): typing a letter " << ms(qtAlone.typeMs) << ", leaving a word " << ms(qtAlone.leaveMs)
            << "; the highlighter adds " << ms(figures.typeMs - qtAlone.typeMs) << " and " << ms(figures.leaveMs - qtAlone.leaveMs)
            << ", ratio against 10 paragraphs: typing " << QString::number(addedType / added(baseline.typeMs, qtBaseline.typeMs), 'f', 2) << ", leaving a word "
            << QString::number(addedLeave / added(baseline.leaveMs, qtBaseline.leaveMs), 'f', 2) << Qt::endl;
        out << "  the smallest highlighter (underlines the known misspellings, checks nothing): typing a letter " << ms(smallest.typeMs) << ", leaving a word "
            << ms(smallest.leaveMs) << ", ratio against 10 paragraphs: typing " << QString::number(smallest.typeMs / smallestBaseline.typeMs, 'f', 2)
            << ", leaving a word " << QString::number(smallest.leaveMs / smallestBaseline.leaveMs, 'f', 2) << Qt::endl;
        allMet = allMet && (size == sizes[0] || (typeMet && leaveMet)) && visibleMet && turnMet;
    }
    return allMet;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The user's configuration and personal dictionary stay untouched.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    // Hunspell's slow words, when its tests are given: their dictionary is found through DICPATH.
    QStringList slowWords;
    if (argc > 1) {
        slowWords = writeLetterFixture(QString::fromLocal8Bit(argv[1]), home.path());
        qputenv("DICPATH", home.path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR));
    QTextStream out(stdout);

    Loader *loader = Loader::openLoader();
    out << "platform: " << QGuiApplication::platformName() << Qt::endl;
    out << "dictionaries: " << (loader ? loader->languages().size() : 0) << Qt::endl;
    if (argc > 1) {
        if (slowWords.isEmpty()) {
            out << "no timelimit fixture in " << QString::fromLocal8Bit(argv[1]) << Qt::endl;
            return 1;
        }
        out << "Hunspell's timelimit words; the window answers within 200 ms:" << Qt::endl;
        const bool met = reportSlowWords(out, slowWords);
        out << "all targets: " << verdict(met) << Qt::endl;
        return 0;
    }
    {
        QTextEdit probe;
        const Highlighter highlighter(&probe);
        if (!highlighter.spellCheckerFound()) {
            out << "no dictionary for the default language; nothing to measure" << Qt::endl;
            return 1;
        }
    }
    // The first identification builds the guesser's tables and opens the dictionaries.
    measure<QTextEdit>(10);
    bool allMet = true;
    allMet = report<QTextEdit>(out, QStringLiteral("QTextEdit (as in the editor example)")) && allMet;
    allMet = report<QPlainTextEdit>(out, QStringLiteral("QPlainTextEdit")) && allMet;
    reportFirstParagraphs(out);
    out << "all targets: " << verdict(allMet) << Qt::endl;
    return 0;
}

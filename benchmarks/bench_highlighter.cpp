// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// The cost of as-you-type checking in documents of 10, 1,000 and 10,000 paragraphs: one
// keystroke in a middle paragraph (the paragraph is checked again, its sentences from the
// caret on identified again), the first complete pass (every sentence identified) and a
// later complete pass (languages from the paragraphs' caches), per paragraph. Ratios are
// against the 10-paragraph document measured in the same run; a keystroke should cost the
// same in every document. Uses the backends of the build tree and the installed ones.
// Usage: bench_highlighter
#include "highlighter.h"
#include "loader.h"
#include "prose.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Orthel;
using namespace Prose;

namespace
{
constexpr int Rounds = 3;
constexpr int Keystrokes = 400;

// Runs what the highlighter scheduled (its first complete pass) at once.
void runScheduledPasses(Highlighter &highlighter)
{
    QTimer *timer = highlighter.findChild<QTimer *>();
    do {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (timer->isActive()) {
            timer->stop();
            highlighter.slotRehighlight();
        }
    } while (timer->isActive());
}

qint64 best(const std::function<void()> &work)
{
    qint64 result = -1;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 elapsed = timer.nsecsElapsed();
        result = result < 0 ? elapsed : std::min(result, elapsed);
    }
    return result;
}

struct Costs
{
    double keystroke; // ns per keystroke
    double firstPass; // ns per paragraph
    double laterPass; // ns per paragraph
};

Costs measure(int paragraphs)
{
    Costs costs{};
    QTextEdit edit;
    edit.resize(800, 600);
    edit.setPlainText(document(paragraphs));
    {
        QElapsedTimer timer;
        timer.start();
        Highlighter highlighter(&edit);
        runScheduledPasses(highlighter);
        costs.firstPass = double(timer.nsecsElapsed()) / paragraphs;
    }
    Highlighter highlighter(&edit);
    runScheduledPasses(highlighter);
    costs.laterPass = double(best([&highlighter] {
        highlighter.rehighlight();
    })) / paragraphs;

    // Type a letter inside a word of a middle paragraph and take it back, as a user
    // correcting a word does: every insertion and deletion is one keystroke. The paragraph
    // has the same sentences in every document.
    const int middle = paragraphs / 2 - paragraphs / 2 % 6;
    const QTextBlock block = edit.document()->findBlockByNumber(middle);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + int(block.text().indexOf(QLatin1String(": "))) + 12);
    costs.keystroke = double(best([&cursor] {
        for (int i = 0; i < Keystrokes / 2; ++i) {
            cursor.insertText(QStringLiteral("x"));
            cursor.deletePreviousChar();
        }
    })) / Keystrokes;
    return costs;
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(ORTHEL_BUILD_PLUGIN_DIR));
    QTextStream out(stdout);

    Loader *loader = Loader::openLoader();
    out << "dictionaries: " << (loader ? loader->languages().join(QLatin1Char(' ')) : QString()) << Qt::endl;
    {
        QTextEdit probe;
        const Highlighter highlighter(&probe);
        if (!highlighter.spellCheckerFound()) {
            out << "no dictionary for the default language; nothing to measure" << Qt::endl;
            return 1;
        }
    }

    // The first identification builds the guesser's process-wide tables and reads its
    // models; the first check of each language opens its dictionary.
    measure(10);

    const int sizes[] = {10, 1000, 10000};
    Costs baseline{};
    for (const int size : sizes) {
        const Costs costs = measure(size);
        if (size == sizes[0]) {
            baseline = costs;
        }
        out << size << " paragraphs: keystroke " << qRound(costs.keystroke / 1000) << " us, first complete pass " << qRound(costs.firstPass / 1000)
            << " us/paragraph, later complete pass " << qRound(costs.laterPass / 1000) << " us/paragraph" << Qt::endl;
        out << "  ratio against 10 paragraphs: keystroke " << QString::number(costs.keystroke / baseline.keystroke, 'f', 2) << ", first pass "
            << QString::number(costs.firstPass / baseline.firstPass, 'f', 2) << ", later pass " << QString::number(costs.laterPass / baseline.laterPass, 'f', 2)
            << " (per paragraph)" << Qt::endl;
    }
    return 0;
}

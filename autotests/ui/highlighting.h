// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_HIGHLIGHTING_H
#define ORTHEL_TEST_HIGHLIGHTING_H

#include "highlighter.h"
#include "highlighting/dictionaryloads.h"
#include "loader.h"
#include "settingsimpl.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

// Helpers shared by the tests of the highlighter and of the decorator.
namespace Highlighting
{
// A range of a paragraph, as "start+length", so that failures print readably.
inline QString range(int start, int length)
{
    return QStringLiteral("%1+%2").arg(start).arg(length);
}

// The ranges Qt stores as spell-check underlined for @p block. Fails the test when the
// block carries any other format: correct words must stay unformatted.
inline QStringList underlined(const QTextBlock &block)
{
    QStringList ranges;
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    for (const QTextLayout::FormatRange &format : formats) {
        if (format.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
            ranges << range(format.start, format.length);
        } else if (format.format != QTextCharFormat()) {
            ranges << QStringLiteral("unexpected format at ") + range(format.start, format.length);
        }
    }
    return ranges;
}

// Underlined ranges of every paragraph, as "paragraph:start+length".
inline QStringList underlined(const QTextDocument *document)
{
    QStringList ranges;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QStringList blockRanges = underlined(block);
        for (const QString &blockRange : blockRanges) {
            ranges << QString::number(block.blockNumber()) + QLatin1Char(':') + blockRange;
        }
    }
    return ranges;
}

inline QTimer *rehighlightTimer(const Orthel::Highlighter &highlighter)
{
    return highlighter.findChild<QTimer *>();
}

// Runs what the highlighter has scheduled, at once instead of after its delay: the base
// class's pass over a new document, a pending complete pass and the queued evaluation of
// the automatic switch.
inline void settle(Orthel::Highlighter &highlighter)
{
    QTimer *timer = rehighlightTimer(highlighter);
    for (;;) {
        // A dictionary the language guesser loads off the GUI thread has its pass follow.
        waitForDictionaryLoads();
        // A zero-delay call queued while timers are dispatched fires only in the next round.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (!timer->isActive()) {
            if (!dictionariesLoading()) {
                return;
            }
            continue;
        }
        timer->stop();
        highlighter.slotRehighlight();
    }
}

// Writes @p key to the configuration every application shares; a highlighter created
// afterwards reads it.
inline void setStored(const QString &key, const QVariant &value)
{
    QSettings settings(QStringLiteral("NUVO"), QStringLiteral("Orthel"));
    settings.setValue(key, value);
    settings.sync();
}

// Empties the stored configuration except the default language, and forgets the spellers
// resolved for the previous default.
inline void resetConfiguration(const QString &defaultLanguage)
{
    {
        QSettings settings(QStringLiteral("NUVO"), QStringLiteral("Orthel"));
        settings.clear();
    }
    setStored(QStringLiteral("defaultLanguage"), defaultLanguage);
    Orthel::Loader *loader = Orthel::Loader::openLoader();
    loader->settings()->restore();
    loader->clearSpellerCache();
}
}

#endif

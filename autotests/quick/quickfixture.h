// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_QUICKFIXTURE_H
#define ORTHEL_TEST_QUICKFIXTURE_H

#include "core/storagereset.h"
#include "highlighting/dictionaryloads.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <optional>

// Creates the object that the QML text @p qml describes; null (with the errors shown) when it fails.
inline std::unique_ptr<QObject> createFromQml(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/fixture.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning() << component.errors();
    }
    return object;
}

// A first-run configuration in which every sentence is checked in the configured
// language: guessing the language of tiny test texts would make results depend on it.
inline void resetStorageWithoutLanguageGuessing()
{
    resetStorage();
    store()->setAutodetectLanguage(false);
    store()->save();
}

// Lets the zero-delay timers and queued calls of the highlighter run.
inline void settle()
{
    do {
        waitForDictionaryLoads();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    } while (dictionariesLoading());
}

inline QTextDocument *textDocumentOf(QObject *textItem)
{
    auto *document = textItem->property("textDocument").value<QQuickTextDocument *>();
    return document ? document->textDocument() : nullptr;
}

// The format range that covers the document position @p pos, if any.
inline std::optional<QTextLayout::FormatRange> formatRangeAt(QTextDocument *doc, int pos)
{
    const QTextBlock block = doc->findBlock(pos);
    const int offset = pos - block.position();
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        if (range.start <= offset && offset < range.start + range.length) {
            return range;
        }
    }
    return std::nullopt;
}

// Whether any character of the document is underlined.
inline bool hasUnderline(QTextDocument *doc)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges) {
            if (range.format.underlineStyle() != QTextCharFormat::NoUnderline) {
                return true;
            }
        }
    }
    return false;
}

#endif

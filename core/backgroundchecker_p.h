// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_BACKGROUNDCHECKER_P_H
#define ORTHEL_BACKGROUNDCHECKER_P_H

#include "languagefilter.h"
#include "multilanguagespeller.h"
#include "speller.h"
#include "wordtokenizer.h"

#include <QObject>
#include <QString>

namespace Orthel
{
// The checker's worker: it walks the text and owns everything the walk needs. It is a
// QObject of its own so that every step can be queued on it, and a step still queued
// when the checker goes away dies with it.
class BackgroundCheckerPrivate : public QObject
{
    Q_OBJECT
public:
    BackgroundCheckerPrivate();

    // Starts over on @p text; the next step begins with its first sentence.
    void setText(const QString &text);
    // Queues one step; the caller returns at once.
    void queueStep();
    QString currentContext() const;
    // Whether @p word is misspelled in the sentence's language, or with the switch on in
    // every language of the user.
    bool isMisspelled(const QString &word) const;

    struct ReportedWord
    {
        QString text;
        // within the sentence that was current when it was reported
        int position = -1;
    };

    LanguageFilter sentenceFilter;
    WordTokenizer wordTokenizer;
    ReportedWord lastReportedWord;
    Speller currentSpeller;
    // The user's languages, asked when "check against all of my languages" is on; the
    // sentence's language comes first. Read from the configuration at each feed.
    MultiLanguageSpeller userLanguages;
    bool checkAllLanguages = false;
    // Offset of the sentence being walked in the feed's text; -1 between sentences.
    int sentenceStart = -1;
    bool autoDetectLanguageDisabled = false;

Q_SIGNALS:
    void misspelling(const QString &word, int start);
    void done();

private Q_SLOTS:
    void checkNext();

private:
    // Moves to the next sentence that is to be checked; false when the text has none left.
    bool nextSentence();
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_DICTIONARYLOADS_H
#define ORTHEL_TEST_DICTIONARYLOADS_H

#include "dictionaryvoteloads_p.h"

#include <QThread>

// Waits until the dictionaries the language guesser of the as-you-type highlighters loads
// off the GUI thread are loaded: the passes that follow them are queued by then, so that a
// test that runs the highlighter's events next sees the outcome of a pass that waited.
inline bool dictionariesLoading()
{
    const Orthel::DictionaryVoteLoads *loads = Orthel::DictionaryVoteLoads::instance();
    return loads && loads->isLoading();
}

// The pass that follows a load may begin the next load a sentence needs: a test that waits
// for the outcome waits until no load is running after the highlighter's events.
inline void waitForDictionaryLoads()
{
    while (dictionariesLoading()) {
        QThread::msleep(1);
    }
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_DICTIONARYLOADS_H
#define ORTHEL_TEST_DICTIONARYLOADS_H

#include "dictionaryvoteloads_p.h"

#include <QThread>

// Waits until the dictionaries the language guesser of the as-you-type highlighters loads
// off the GUI thread are loaded: the passes that follow them are queued by then, so that a
// test that runs the highlighter's events next sees the outcome of a pass that waited.
inline void waitForDictionaryLoads()
{
    const Orthel::DictionaryVoteLoads *loads = Orthel::DictionaryVoteLoads::instance();
    while (loads && loads->isLoading()) {
        QThread::msleep(1);
    }
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// One variant of the deterministic test backend for the autotests: its plugin metadata and
// what it is and knows, from the compile definitions below; the client itself is
// TestBackendClient, built once for all variants.
//
//   TESTBACKEND_CLIENT_NAME   name()                      "Test"
//   TESTBACKEND_IID           plugin metadata IID          "org.nuvo.orthel.TestBackend/1.0"
//   TESTBACKEND_PRIORITY      priority()                   0
//   TESTBACKEND_LANGUAGES     languages(), comma separated "en_US"
//   TESTBACKEND_WORDS         correct words, comma separated
//   TESTBACKEND_SUGGESTIONS   "bad:good|other;bad2:good2" suggestion table (rows also split at commas)
//   TESTBACKEND_NULL_SPELLER  createSpeller() returns null
//   TESTBACKEND_NOT_A_CLIENT  the plugin instance is a plain QObject
//   TESTBACKEND_PERSONAL_FILE addToPersonal() also appends the word to this file below
//                             the generic data location, as a stored personal dictionary
//   TESTBACKEND_UNRESOLVED_SYMBOL  the plugin reads a variable no library defines, so the
//                             dynamic linker refuses to open it (its metadata stay readable)
//   TESTBACKEND_COUNT_CHECKS  every isCorrect() is counted (testbackendchecks.h)
//   TESTBACKEND_COUNT_CREATIONS  every createSpeller() is counted, and the spellers alive (testbackendchecks.h)
//   TESTBACKEND_ACCEPT_ALL    every word is correct, as with a dictionary that maps its letters away
//   TESTBACKEND_SLOW_WORDS    words whose check and suggestions take 2 s each, comma separated
//   TESTBACKEND_SLOW_SUGGESTIONS  words whose suggestions alone take 2 s, comma separated
//   TESTBACKEND_SLOW_CREATION milliseconds the first speller of each language takes to create

#include "testbackendclient.h"

#include <QtPlugin>

#ifndef TESTBACKEND_CLIENT_NAME
#define TESTBACKEND_CLIENT_NAME "Test"
#endif
#ifndef TESTBACKEND_PRIORITY
#define TESTBACKEND_PRIORITY 0
#endif
#ifndef TESTBACKEND_LANGUAGES
#define TESTBACKEND_LANGUAGES "en_US"
#endif
#ifndef TESTBACKEND_WORDS
#define TESTBACKEND_WORDS ""
#endif
#ifndef TESTBACKEND_SUGGESTIONS
#define TESTBACKEND_SUGGESTIONS ""
#endif
#ifndef TESTBACKEND_SLOW_WORDS
#define TESTBACKEND_SLOW_WORDS ""
#endif
#ifndef TESTBACKEND_SLOW_SUGGESTIONS
#define TESTBACKEND_SLOW_SUGGESTIONS ""
#endif
#ifndef TESTBACKEND_SLOW_CREATION
#define TESTBACKEND_SLOW_CREATION 0
#endif
#ifndef TESTBACKEND_PERSONAL_FILE
#define TESTBACKEND_PERSONAL_FILE ""
#endif

#ifdef TESTBACKEND_NOT_A_CLIENT
class TestBackendPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESTBACKEND_IID)
};
#else
#ifdef TESTBACKEND_UNRESOLVED_SYMBOL
// Data references are bound when the library is opened, unlike lazily bound calls.
extern "C" int orthel_testbackend_defined_nowhere;
#endif

namespace
{
#ifdef TESTBACKEND_NULL_SPELLER
constexpr bool nullSpeller = true;
#else
constexpr bool nullSpeller = false;
#endif
#ifdef TESTBACKEND_COUNT_CHECKS
constexpr bool countChecks = true;
#else
constexpr bool countChecks = false;
#endif
#ifdef TESTBACKEND_COUNT_CREATIONS
constexpr bool countCreations = true;
#else
constexpr bool countCreations = false;
#endif
#ifdef TESTBACKEND_ACCEPT_ALL
constexpr bool acceptAll = true;
#else
constexpr bool acceptAll = false;
#endif

const TestBackendVariant variant
    = {TESTBACKEND_CLIENT_NAME, TESTBACKEND_PRIORITY, TESTBACKEND_LANGUAGES, TESTBACKEND_WORDS, TESTBACKEND_SUGGESTIONS, TESTBACKEND_SLOW_WORDS,
        TESTBACKEND_SLOW_SUGGESTIONS, TESTBACKEND_PERSONAL_FILE, nullSpeller, countChecks, countCreations, acceptAll, TESTBACKEND_SLOW_CREATION};
}

class TestBackendPlugin : public TestBackendClient
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESTBACKEND_IID)
    Q_INTERFACES(Orthel::Client)
public:
    TestBackendPlugin()
        : TestBackendClient(variant)
    {
    }

#ifdef TESTBACKEND_UNRESOLVED_SYMBOL
    int priority() const override
    {
        return orthel_testbackend_defined_nowhere;
    }
#endif
};
#endif

#include "testbackendplugin.moc"

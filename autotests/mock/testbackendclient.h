// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_TEST_TESTBACKENDCLIENT_H
#define ORTHEL_TEST_TESTBACKENDCLIENT_H

#include "client.h"

/**
 * What one variant of the deterministic test backend is and knows; testbackendplugin.cpp
 * fills it from the compile definitions that orthel_add_test_backend() sets.
 */
struct TestBackendVariant
{
    /// name()
    const char *name;
    int priority;
    /// languages(), comma separated
    const char *languages;
    /// the correct words, comma separated
    const char *words;
    /// "bad:good|other;bad2:good2" (rows also split at commas)
    const char *suggestions;
    /// words whose check and suggestions take 2 s each, comma separated
    const char *slowWords;
    /// words whose suggestions alone take 2 s, comma separated
    const char *slowSuggestions;
    /// when not empty, addToPersonal() also appends the word to this file below the generic data location
    const char *personalFile;
    /// createSpeller() returns null
    bool nullSpeller;
    /// every isCorrect() is counted (testbackendchecks.h)
    bool countChecks;
    /// every createSpeller() is counted, and the spellers alive (testbackendchecks.h)
    bool countCreations;
    /// every word is correct, as with a dictionary that maps its letters away
    bool acceptAll;
    /// milliseconds the first speller of each language takes to create, as an engine's first
    /// load does; later spellers of the language share it and come at once
    int slowCreationMs;
};

/**
 * The client of every variant of the test backend. It is built once for all variants;
 * each variant's plugin class only adds its metadata and its TestBackendVariant, so that
 * the dozens of variants the tests lay out cost one small compilation each.
 */
class TestBackendClient : public Orthel::Client
{
public:
    /// A client that is and knows what @p variant says; @p variant must outlive it.
    explicit TestBackendClient(const TestBackendVariant &variant);

    int priority() const override;
    Orthel::SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

private:
    const TestBackendVariant &m_variant;
};

#endif

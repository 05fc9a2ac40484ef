// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_ENGINE_H
#define ORTHEL_ENGINE_H

#include "answermemory.h"
#include "wordencoder.h"

#include <QMutex>
#include <QStringList>

#include <atomic>
#include <string>
#include <vector>

namespace Orthel
{
/**
 * One loaded dictionary of an engine (Hunspell, Nuspell, Aspell), with what every engine
 * needs around it: the conversion of words to the engine's character set and the refusal
 * of words no engine should be handed (WordEncoder), the lock, the memory of answers, and
 * a wall against the engine's exceptions.
 *
 * Loading a dictionary costs tens of megabytes and up to a second, and Debian installs
 * one file under many locale names (es_AR, es_CL, es_ES, ...), so the spellers of all
 * these names share one Engine (see EngineSpeller); it knows nothing of the language its
 * callers ask for, nor of the user's words.
 *
 * The engine's answers depend on the word alone, and the words of a text repeat (a few
 * thousand make up most of any text, and highlighters check the same text again and
 * again), so the answers for the words asked lately and often are kept (AnswerMemory):
 * a repeated word costs a hash lookup instead of the engine's affix and compound analysis.
 *
 * Calls may come from several threads; they are serialized, so the hooks are never called
 * concurrently, but no caller waits long for another: a check that finds the engine busy
 * for more than waitForCheckMs (a suggestion lookup: waitForSuggestionsMs), for instance
 * with a word that costs it seconds, answers at once without it (the word is taken as
 * correct, or has no suggestions), and is asked again next time. Remembered answers need
 * no engine. An exception thrown by a hook is caught: the word is then rejected (a check)
 * or has no suggestions, and a warning is written once.
 */
class Engine
{
public:
    virtual ~Engine();

    /// How long a check waits for an engine busy with another word.
    static constexpr int waitForCheckMs = 100;
    /// How long a suggestion lookup waits for an engine busy with another word.
    static constexpr int waitForSuggestionsMs = 300;

    /**
     * Whether the engine accepts @p word; false also when the word cannot be handed to it,
     * true when the engine is held by another word (see the class description).
     */
    bool accepts(QStringView word);

    /**
     * Appends the engine's suggestions for @p word to @p out, best first. Returns false
     * when the word cannot be handed to the engine.
     */
    bool suggest(QStringView word, QStringList &out);

    /// Whether the dictionary already reads both apostrophes (U+0027, U+2019) as one; false unless set.
    bool treatsApostrophesAlike() const;
    /// Tells the engine what its dictionary does with the apostrophes; set once, before it is shared.
    void setTreatsApostrophesAlike(bool alike);

protected:
    /**
     * The length in bytes from which the words are refused by engines that take UTF-8 and
     * have no limit of their own: the time suggestions take grows fast with the length.
     * It is Hunspell's limit for UTF-8 dictionaries, so that all engines refuse the same words.
     */
    static constexpr int utf8WordLimit = 300;

    /// An engine that takes the words @p encoder produces; @p description names it in warnings.
    Engine(WordEncoder encoder, const QString &description);

    /// Whether the engine accepts @p word, given in its character set; false also when the engine cannot take it.
    virtual bool engineAccepts(const std::string &word) = 0;

    /**
     * Fills @p suggestions with the engine's suggestions for @p word (in its character
     * set), best first. Returns false when the engine cannot take the word.
     */
    virtual bool engineSuggests(const std::string &word, std::vector<std::string> &suggestions) = 0;

private:
    void reportFault(const char *what, const char *reason);
    // Runs @p call, a call into the engine with m_engineMutex held, marked as the engine's
    // current word; what the engine throws is reported as a failure to @p what a word.
    template<typename Call>
    bool callEngine(const char *what, Call call);

    bool m_apostrophesAlike = false;
    // Takes m_engineMutex, unless the engine has been at another word for @p limitMs.
    bool lockEngine(int limitMs);

    // Guards the answers; held only for lookups, never while the engine works.
    QMutex m_answersMutex;
    // Held while the engine works, and for the buffer and the fault flag.
    QMutex m_engineMutex;
    // When the engine's current call began (milliseconds of a steady clock); 0 when idle.
    std::atomic<qint64> m_busySinceMs{0};
    const WordEncoder m_encoder;
    const QString m_description;
    bool m_faultReported = false;
    // Reused by every query so that checking a word allocates nothing.
    std::string m_buffer;
    // The engine's answer for the words asked lately and often (up to 16,384, half a megabyte).
    AnswerMemory m_answers;
    Q_DISABLE_COPY(Engine)
};
}

#endif

// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ORTHEL_AUTOMATICSWITCH_H
#define ORTHEL_AUTOMATICSWITCH_H

namespace Orthel
{
/**
 * The checking state of an as-you-type highlighter and the automatic switch that turns
 * checking off when a text has too many misspelled words and on again when their share
 * has fallen.
 *
 * The highlighter counts every checked word with count(); evaluate() then compares the
 * counts against the thresholds. Until setThresholds() is called both thresholds are 0,
 * which would find every text too badly spelled.
 */
class AutomaticSwitch
{
public:
    /// What evaluate() did.
    enum class Change {
        None, ///< The state stays.
        SwitchedOff, ///< Too many misspelled words: checking is now off.
        SwitchedOn, ///< Checking the switch had turned off is on again.
    };

    AutomaticSwitch() = default;

    /// Whether misspelled words are marked (true at first).
    bool isActive() const;

    /**
     * Switches checking on or off at the application's request; the automatic switch
     * does not turn on again what was switched off here. Returns whether the state changed.
     */
    bool setActive(bool active);

    /// Whether the switch works at all (false at first).
    bool isAutomatic() const;

    /// Turns the switch on or off; returns whether that changed anything.
    bool setAutomatic(bool automatic);

    /**
     * Whether words are to be checked and counted: while checking is on, and while the
     * switch has it off, so that it can tell when the share of misspelled words has fallen.
     */
    bool isCounting() const;

    /// Checking is off and needs @p errorCount misspelled words that are @p percentage of all words checked.
    void setThresholds(int percentage, int errorCount);

    /// Counts one checked word, misspelled or not.
    void count(bool misspelled);

    /// Forgets the counted words, before a complete pass counts them afresh.
    void resetCounts();

    /// Takes @p words checked words, @p misspelled of them misspelled, as the counts: those of a whole document.
    void setCounts(int words, int misspelled);

    /**
     * Switches by the counted words; does nothing unless the switch is on and at least 10
     * words were counted. Turns checking on again only when the switch turned it off.
     */
    Change evaluate();

private:
    int m_disablePercentage = 0;
    int m_disableWordCount = 0;
    int m_wordCount = 0;
    int m_errorCount = 0;
    bool m_active = true;
    bool m_automatic = false;
    // Checking was switched off by the switch, not by the application: only then may
    // the switch turn it on again, and words are counted meanwhile.
    bool m_switchedOff = false;
};
}

#endif

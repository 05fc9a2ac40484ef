// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "automaticswitch.h"

namespace Orthel
{
namespace
{
// The switch judges no text shorter than this many checked words.
constexpr int MinimumWordsForSwitch = 10;
}

bool AutomaticSwitch::isActive() const
{
    return m_active;
}

bool AutomaticSwitch::setActive(bool active)
{
    if (active == m_active) {
        return false;
    }
    m_active = active;
    // An explicit request takes the decision away from the switch: with this flag cleared,
    // evaluate() has no way back to active, and isCounting() is false while checking stays off.
    m_switchedOff = false;
    return true;
}

bool AutomaticSwitch::isAutomatic() const
{
    return m_automatic;
}

bool AutomaticSwitch::setAutomatic(bool automatic)
{
    if (automatic == m_automatic) {
        return false;
    }
    m_automatic = automatic;
    return true;
}

bool AutomaticSwitch::isCounting() const
{
    return m_active || (m_automatic && m_switchedOff);
}

void AutomaticSwitch::setThresholds(int percentage, int errorCount)
{
    m_disablePercentage = percentage;
    m_disableWordCount = errorCount;
}

void AutomaticSwitch::count(bool misspelled)
{
    ++m_wordCount;
    if (misspelled) {
        ++m_errorCount;
    }
}

void AutomaticSwitch::resetCounts()
{
    // Only the counts go. The active state and m_switchedOff stay, so isCounting() gives the same
    // answer before and after.
    m_wordCount = 0;
    m_errorCount = 0;
}

void AutomaticSwitch::setCounts(int words, int misspelled)
{
    m_wordCount = words;
    m_errorCount = misspelled;
}

AutomaticSwitch::Change AutomaticSwitch::evaluate()
{
    // Too few words leave the state as it stands, so a text the switch turned off stays off while
    // its counts build up again.
    if (!m_automatic || m_wordCount < MinimumWordsForSwitch) {
        return Change::None;
    }
    // Both limits must be reached, and multiplying avoids the rounding of a division. With 20
    // percent and 5 errors, 5 of 25 words is too many (500 >= 500), but 5 of 26 is not (500 <
    // 520).
    const bool tooManyErrors = m_errorCount >= m_disableWordCount && m_errorCount * 100 >= m_disablePercentage * m_wordCount;
    if (m_active && tooManyErrors) {
        m_active = false;
        m_switchedOff = true;
        return Change::SwitchedOff;
    }
    if (!m_active && m_switchedOff && !tooManyErrors) {
        m_active = true;
        m_switchedOff = false;
        return Change::SwitchedOn;
    }
    return Change::None;
}
}

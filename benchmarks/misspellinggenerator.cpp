// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "misspellinggenerator.h"

namespace
{
// Damages a word at a randomly chosen place. misspell() draws one or two errors through
// oneError(), which picks a method by weight; these methods take their places from below() and
// return a changed copy. The key rows and sound rules are set once in the constructor, while the
// random engine advances with the draws, so a result depends on the seed and on all calls before
// it.
const QString vowels = QStringLiteral("aeiou");

// Takes a flat list of alternating "from" and "to" strings; a last one without a partner is
// ignored. A rule works in one direction, so {"ie", "i", "i", "ie"} gives two rules, one for each
// way.
QList<std::pair<QString, QString>> pairs(std::initializer_list<const char16_t *> list)
{
    QList<std::pair<QString, QString>> result;
    for (auto it = list.begin(); it != list.end() && it + 1 != list.end(); it += 2) {
        result.append({QString::fromUtf16(*it), QString::fromUtf16(*(it + 1))});
    }
    return result;
}
}

MisspellingGenerator::MisspellingGenerator(const QString &language, unsigned seed)
    : m_random(seed)
{
    // The prefix decides, so "de_AT" gets the German tables; a code that starts with neither "de"
    // nor "fr" gets the English ones.
    if (language.startsWith(QLatin1String("de"))) {
        m_keyRows = {QStringLiteral("qwertzuiop\u00fc"), QStringLiteral("asdfghjkl\u00f6\u00e4"), QStringLiteral("yxcvbnm")};
        m_soundAlikes = pairs({u"ie", u"i", u"i", u"ie", u"\u00df", u"ss", u"ss", u"\u00df", u"tz", u"z", u"z", u"tz", u"ck", u"k", u"\u00e4", u"e", u"e",
            u"\u00e4", u"\u00e4u", u"eu", u"eu", u"\u00e4u", u"v", u"f", u"f", u"v", u"th", u"t", u"dt", u"t", u"ah", u"a", u"oh", u"o", u"eh", u"e", u"ph",
            u"f", u"ai", u"ei", u"ei", u"ai", u"aa", u"a", u"ee", u"e", u"chs", u"x"});
    } else if (language.startsWith(QLatin1String("fr"))) {
        m_keyRows = {QStringLiteral("azertyuiop"), QStringLiteral("qsdfghjklm"), QStringLiteral("wxcvbn")};
        m_soundAlikes = pairs({u"eau", u"o", u"au", u"o", u"ai", u"\u00e9", u"er", u"\u00e9", u"\u00e9", u"er", u"qu", u"k", u"ph", u"f", u"ss", u"s", u"s",
            u"ss", u"tion", u"sion", u"an", u"en", u"en", u"an", u"ill", u"il", u"\u00e8", u"ai", u"c", u"ss", u"g", u"j", u"y", u"i", u"ti", u"ci", u"ez",
            u"er", u"mm", u"m", u"nn", u"n", u"tt", u"t"});
    } else {
        m_keyRows = {QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
        // A string may start several rules: "c" becomes "k" or "s", so one "c" in a word counts as
        // two places in soundAlike().
        m_soundAlikes = pairs({u"ph", u"f", u"f", u"ph", u"c", u"k", u"ck", u"k", u"ie", u"ei", u"ei", u"ie", u"tion", u"sion", u"sion", u"tion", u"ea", u"ee",
            u"ee", u"ea", u"y", u"i", u"i", u"y", u"c", u"s", u"s", u"c", u"ence", u"ance", u"ance", u"ence", u"able", u"ible", u"ible", u"able", u"wh", u"w",
            u"gh", u"", u"kn", u"n", u"mb", u"m", u"qu", u"kw", u"x", u"ks", u"ally", u"aly", u"ful", u"full", u"ous", u"us", u"er", u"or", u"or", u"er",
            u"ant", u"ent", u"ent", u"ant"});
    }
}

int MisspellingGenerator::below(int bound)
{
    // The plain remainder keeps the results reproducible everywhere, as the standard fixes the
    // numbers of mt19937 but not those of its distributions. A bound of 0 draws no number.
    return bound > 0 ? int(m_random() % unsigned(bound)) : 0;
}

QString MisspellingGenerator::misspell(const QString &word)
{
    // One in ten gets two errors, as real misspellings of unknown words often have.
    if (below(10) == 0) {
        return oneError(oneError(word));
    }
    return oneError(word);
}

QString MisspellingGenerator::oneError(const QString &word)
{
    // The weights are in fourteenths: two each for a neighbouring key, a dropped letter and a
    // swap, one each for cases 4, 7, 8 and 9, and the remaining four (10 to 13) for soundAlike().
    switch (below(14)) {
    case 0:
    case 1:
        return neighbourKey(word);
    case 2:
    case 3:
        return dropLetter(word);
    case 4:
        return extraLetter(word);
    case 5:
    case 6:
        return swapNeighbours(word);
    case 7:
        return singleForDouble(word);
    case 8:
        return otherVowel(word);
    case 9:
        return withoutAccent(word);
    default:
        return soundAlike(word);
    }
}

QString MisspellingGenerator::neighbourKey(const QString &word)
{
    const int at = below(int(word.size()));
    // The rows hold lower-case letters, so a capital is looked up in lower case and its
    // replacement is lower case too.
    const QChar letter = word.at(at).toLower();
    for (int row = 0; row < m_keyRows.size(); ++row) {
        const int column = int(m_keyRows.at(row).indexOf(letter));
        if (column < 0) {
            continue;
        }
        QString keys;
        const QString &keysOfRow = m_keyRows.at(row);
        // Neighbours come from the same row: "s" in "asdfghjkl" gives "a" and "d", but "a" at the
        // edge gives "s" alone.
        if (column > 0) {
            keys += keysOfRow.at(column - 1);
        }
        if (column + 1 < keysOfRow.size()) {
            keys += keysOfRow.at(column + 1);
        }
        QString result = word;
        result[at] = keys.isEmpty() ? letter : keys.at(below(int(keys.size())));
        return result;
    }
    // The letter is on no row, such as a digit or an accented letter without a key in the table.
    return word;
}

QString MisspellingGenerator::dropLetter(const QString &word)
{
    return QString(word).remove(below(int(word.size())), 1);
}

QString MisspellingGenerator::extraLetter(const QString &word)
{
    const int at = below(int(word.size()));
    // Half the time the same letter twice, otherwise a neighbouring key struck as well.
    const QChar extra = below(2) == 0 ? word.at(at) : neighbourKey(word.mid(at, 1)).at(0);
    return QString(word).insert(at, extra);
}

QString MisspellingGenerator::swapNeighbours(const QString &word)
{
    if (word.size() < 2) {
        return word;
    }
    // The last index is left out so that at + 1 stays inside the word: four letters allow 0 to 2.
    const int at = below(int(word.size()) - 1);
    QString result = word;
    std::swap(result[at], result[at + 1]);
    return result;
}

QString MisspellingGenerator::singleForDouble(const QString &word)
{
    // Holds the index of the second letter of each pair: "letter" gives 3, and removing that one
    // leaves "leter". Without a pair some letter is dropped instead.
    QList<int> doubles;
    for (int i = 1; i < word.size(); ++i) {
        if (word.at(i) == word.at(i - 1)) {
            doubles.append(i);
        }
    }
    return doubles.isEmpty() ? dropLetter(word) : QString(word).remove(doubles.at(below(int(doubles.size()))), 1);
}

QString MisspellingGenerator::otherVowel(const QString &word)
{
    QList<int> places;
    for (int i = 0; i < word.size(); ++i) {
        if (vowels.contains(word.at(i))) {
            places.append(i);
        }
    }
    if (places.isEmpty()) {
        return word;
    }
    QString result = word;
    const int at = places.at(below(int(places.size())));
    QString others = vowels;
    // Taking out the present vowel guarantees a change: for the "a" of "hat" the choice is among
    // "eiou".
    others.remove(word.at(at));
    result[at] = others.at(below(int(others.size())));
    return result;
}

QString MisspellingGenerator::withoutAccent(const QString &word)
{
    QList<int> places;
    for (int i = 0; i < word.size(); ++i) {
        // Accepts letters that Unicode splits into a base and a mark: "é" becomes "e" plus an
        // accent, and the base is kept below. "ß" has no such decomposition and is passed over.
        if (word.at(i).unicode() >= 0xc0 && word.at(i).decompositionTag() == QChar::Canonical) {
            places.append(i);
        }
    }
    if (places.isEmpty()) {
        // The fallbacks run one way, from here to soundAlike(), then to otherVowel(), which
        // returns the word unchanged if it has no vowel; so they end.
        return soundAlike(word);
    }
    QString result = word;
    const int at = places.at(below(int(places.size())));
    result[at] = word.at(at).decomposition().at(0);
    return result;
}

QString MisspellingGenerator::soundAlike(const QString &word)
{
    QList<std::pair<int, int>> places; // position, rule
    for (int rule = 0; rule < m_soundAlikes.size(); ++rule) {
        const QString &from = m_soundAlikes.at(rule).first;
        // Searching on from at + 1 also finds overlapping matches. In German, "Tier" gives three
        // places: "ie" to "i" (Tir), "i" to "ie" (Tieer) and "e" to "ä" (Tiär), all equally
        // likely.
        for (qsizetype at = word.indexOf(from); at >= 0; at = word.indexOf(from, at + 1)) {
            places.append({int(at), rule});
        }
    }
    if (places.isEmpty()) {
        return otherVowel(word);
    }
    const auto [at, rule] = places.at(below(int(places.size())));
    const auto &[from, to] = m_soundAlikes.at(rule);
    return QString(word).replace(at, from.size(), to);
}

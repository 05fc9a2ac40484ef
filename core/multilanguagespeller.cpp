// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "multilanguagespeller.h"
#include "speller.h"
#include "spellerguard_p.h"

#include <QSet>
#include <QTimer>

#include <optional>

namespace Orthel
{
class MultiLanguageSpellerPrivate
{
public:
    // One handle per language with a dictionary, in the order asked for; made once, as
    // the primary language changes with every sentence.
    QList<Speller> spellers;
    // The position of the primary language in spellers; -1 when it is outside them or
    // there is none.
    qsizetype primary = -1;
    // The primary language when it is not among spellers.
    std::optional<Speller> outside;

    void setLanguages(const QStringList &languages);
    qsizetype indexOf(const QString &language) const;
    // The first language of the same language as @p language, in another variant
    // (de_DE for de_AT, en_US for en_GB); -1 when there is none.
    qsizetype indexOfVariant(const QString &language) const;

    // The handles in the order they are asked: the primary one, then the others.
    template<typename Visit>
    bool visitInOrder(Visit visit) const
    {
        if (outside && visit(*outside)) {
            return true;
        }
        if (primary >= 0 && visit(spellers.at(primary))) {
            return true;
        }
        for (qsizetype i = 0; i < spellers.size(); ++i) {
            if (i != primary && visit(spellers.at(i))) {
                return true;
            }
        }
        return false;
    }
};

namespace
{
// The language of a dictionary code without its region, script or spelling variant:
// "de" for "de_AT-neu", "sr" for "sr_Latn_RS".
QStringView baseLanguage(QStringView code)
{
    qsizetype end = 0;
    while (end < code.size() && code.at(end).isLetter()) {
        ++end;
    }
    return code.left(end);
}

// Collects the suggestions of the languages in the order they are asked: each word once,
// labelled with the first language that offers it, and at most max of them (all when
// negative).
class SuggestionMerger
{
public:
    explicit SuggestionMerger(int max)
        : m_max(max)
    {
    }

    // Adds the new ones of @p words, offered by @p language; true once the list is full.
    bool add(const QStringList &words, const QString &language)
    {
        for (const QString &candidate : words) {
            if (isFull()) {
                break;
            }
            if (!m_offered.contains(candidate)) {
                m_offered.insert(candidate);
                m_suggestions.append({candidate, language});
            }
        }
        return isFull();
    }

    bool isFull() const
    {
        return m_max >= 0 && m_suggestions.size() >= m_max;
    }

    QList<LabelledSuggestion> suggestions() const
    {
        return m_suggestions;
    }

private:
    const int m_max;
    QSet<QString> m_offered;
    QList<LabelledSuggestion> m_suggestions;
};

// One lookup of suggestLater(), shared by the languages' callbacks and the deadline, which
// all run on the context's thread.
struct PendingSuggestions
{
    PendingSuggestions(int max, std::function<void(const QList<LabelledSuggestion> &)> done)
        : max(max)
        , done(std::move(done))
    {
    }

    // Takes the answer of the language at @p index; delivers once every language has
    // answered, or once the languages before the first one still looking fill the list,
    // which the others could then not change.
    void answer(qsizetype index, const QStringList &suggestions)
    {
        answers[index] = suggestions;
        --waiting;
        SuggestionMerger merger(max);
        for (qsizetype i = 0; i < languages.size() && answers.at(i); ++i) {
            merger.add(*answers.at(i), languages.at(i));
        }
        if (waiting == 0 || merger.isFull()) {
            deliver();
        }
    }

    // Merges the answers that have come, once.
    void deliver()
    {
        if (delivered) {
            return;
        }
        delivered = true;
        SuggestionMerger merger(max);
        for (qsizetype i = 0; i < languages.size() && !merger.isFull(); ++i) {
            if (answers.at(i)) {
                merger.add(*answers.at(i), languages.at(i));
            }
        }
        done(merger.suggestions());
    }

    const int max;
    const std::function<void(const QList<LabelledSuggestion> &)> done;
    // The languages in the order they are asked, and their answers so far.
    QStringList languages;
    QList<std::optional<QStringList>> answers;
    qsizetype waiting = 0;
    bool delivered = false;
};

// A handle for @p language, or none when no dictionary serves it: a handle without a
// backend speller accepts every word and would hide the other languages' misspellings.
std::optional<Speller> spellerFor(const QString &language)
{
    if (language.isEmpty()) {
        return std::nullopt;
    }
    Speller speller(language);
    if (!speller.isValid() || speller.language() != language) {
        return std::nullopt;
    }
    return speller;
}
}

void MultiLanguageSpellerPrivate::setLanguages(const QStringList &languages)
{
    spellers.clear();
    for (const QString &language : languages) {
        if (indexOf(language) < 0) {
            if (std::optional<Speller> speller = spellerFor(language)) {
                spellers.append(*speller);
            }
        }
    }
}

qsizetype MultiLanguageSpellerPrivate::indexOf(const QString &language) const
{
    for (qsizetype i = 0; i < spellers.size(); ++i) {
        if (spellers.at(i).language() == language) {
            return i;
        }
    }
    return -1;
}

qsizetype MultiLanguageSpellerPrivate::indexOfVariant(const QString &language) const
{
    const QStringView base = baseLanguage(language);
    for (qsizetype i = 0; i < spellers.size(); ++i) {
        if (baseLanguage(spellers.at(i).language()) == base) {
            return i;
        }
    }
    return -1;
}

MultiLanguageSpeller::MultiLanguageSpeller(const QStringList &languages)
    : d(new MultiLanguageSpellerPrivate)
{
    setLanguages(languages);
}

MultiLanguageSpeller::~MultiLanguageSpeller() = default;

MultiLanguageSpeller::MultiLanguageSpeller(const MultiLanguageSpeller &other)
    : d(new MultiLanguageSpellerPrivate(*other.d))
{
}

MultiLanguageSpeller &MultiLanguageSpeller::operator=(const MultiLanguageSpeller &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

void MultiLanguageSpeller::setLanguages(const QStringList &languages)
{
    const QString primary = primaryLanguage();
    d->setLanguages(languages);
    d->outside.reset();
    const qsizetype kept = d->indexOf(primary);
    d->primary = kept >= 0 ? kept : (d->spellers.isEmpty() ? -1 : 0);
}

QStringList MultiLanguageSpeller::languages() const
{
    QStringList codes;
    codes.reserve(d->spellers.size());
    d->visitInOrder([&codes](const Speller &speller) {
        codes.append(speller.language());
        return false;
    });
    return codes;
}

void MultiLanguageSpeller::setPrimaryLanguage(const QString &language)
{
    if (d->outside && d->outside->language() == language) {
        return;
    }
    d->outside.reset();
    // A sentence told as Austrian German is checked in the user's German first.
    qsizetype index = d->indexOf(language);
    if (index < 0) {
        index = d->indexOfVariant(language);
    }
    if (index >= 0) {
        d->primary = index;
        return;
    }
    d->outside = spellerFor(language);
    if (d->outside) {
        d->primary = -1;
    } else if (d->primary < 0 && !d->spellers.isEmpty()) {
        d->primary = 0;
    }
}

QString MultiLanguageSpeller::primaryLanguage() const
{
    if (d->outside) {
        return d->outside->language();
    }
    return d->primary >= 0 ? d->spellers.at(d->primary).language() : QString();
}

bool MultiLanguageSpeller::isValid() const
{
    return d->outside || !d->spellers.isEmpty();
}

bool MultiLanguageSpeller::isCorrect(const QString &word) const
{
    return !isValid() || d->visitInOrder([&word](const Speller &speller) {
        return speller.isCorrect(word);
    });
}

bool MultiLanguageSpeller::isMisspelled(const QString &word) const
{
    return !isCorrect(word);
}

QString MultiLanguageSpeller::acceptingLanguage(const QString &word) const
{
    QString accepting;
    d->visitInOrder([&](const Speller &speller) {
        if (speller.isCorrect(word)) {
            accepting = speller.language();
            return true;
        }
        return false;
    });
    return accepting;
}

QList<LabelledSuggestion> MultiLanguageSpeller::suggest(const QString &word, int max) const
{
    SuggestionMerger merger(max);
    if (max != 0) {
        d->visitInOrder([&](const Speller &speller) {
            return merger.add(speller.suggest(word), speller.language());
        });
    }
    return merger.suggestions();
}

void MultiLanguageSpeller::suggestLater(const QString &word, int max, const QObject *context, std::function<void(const QList<LabelledSuggestion> &)> done) const
{
    auto lookup = std::make_shared<PendingSuggestions>(max, std::move(done));
    if (max != 0) {
        d->visitInOrder([&lookup](const Speller &speller) {
            lookup->languages.append(speller.language());
            return false;
        });
    }
    lookup->answers.resize(lookup->languages.size());
    lookup->waiting = lookup->languages.size();
    if (lookup->waiting == 0) {
        QMetaObject::invokeMethod(
            const_cast<QObject *>(context),
            [lookup] {
                lookup->deliver();
            },
            Qt::QueuedConnection);
        return;
    }
    // The engines work at the same time, each on its own thread, so the languages together
    // take as long as the slowest one, which its speller cuts short at the limit. The timer
    // holds the list to that limit too where a language's speller has none of its own (one
    // merged over several backends waits for each in turn).
    qsizetype index = 0;
    d->visitInOrder([&](const Speller &speller) {
        speller.suggestLater(word, context, [lookup, index](const QStringList &suggestions) {
            lookup->answer(index, suggestions);
        });
        ++index;
        return false;
    });
    QTimer::singleShot(SpellerGuard::suggestLimitMs, context, [lookup] {
        lookup->deliver();
    });
}

Speller *MultiLanguageSpeller::primarySpeller()
{
    if (d->outside) {
        return &*d->outside;
    }
    return d->primary >= 0 ? &d->spellers[d->primary] : nullptr;
}

bool MultiLanguageSpeller::addToPersonal(const QString &word)
{
    Speller *speller = primarySpeller();
    return speller && speller->addToPersonal(word);
}

bool MultiLanguageSpeller::addToSession(const QString &word)
{
    Speller *speller = primarySpeller();
    return speller && speller->addToSession(word);
}
}

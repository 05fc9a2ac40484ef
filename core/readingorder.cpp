// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "readingorder_p.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace Orthel
{
NamedDictionaries sortedForReading(const QMap<QString, QString> &dictionaries, const QMap<QString, QString> &skipped)
{
    NamedDictionaries entries;
    for (auto it = dictionaries.cbegin(); it != dictionaries.cend(); ++it) {
        if (!skipped.contains(it.key())) {
            entries.emplace_back(it.key(), it.value());
        }
    }
    // The C locale would compare code points; its texts are English, and so is its order.
    const QLocale uiLocale;
    const QCollator collator(uiLocale.language() == QLocale::C ? QLocale(QLocale::English) : uiLocale);
    std::stable_sort(entries.begin(), entries.end(), [&collator](const auto &a, const auto &b) {
        return collator.compare(a.first, b.first) < 0;
    });
    return entries;
}
}

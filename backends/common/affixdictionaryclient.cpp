// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "affixdictionaryclient.h"

#include "apostrophes.h"
#include "engine.h"

#include <QFileInfo>

namespace Orthel
{
// The map is const and filled here, so a dictionary installed later is not offered by this client.
AffixDictionaryClient::AffixDictionaryClient(QObject *parent)
    : EngineClient(parent)
    , m_dictionaries(DictionaryFinder::find(DictionaryFinder::standardDirectories()))
{
}

QStringList AffixDictionaryClient::languages() const
{
    return m_dictionaries.keys();
}

QString AffixDictionaryClient::dictionaryKey(const QString &language) const
{
    const auto it = m_dictionaries.constFind(language);
    if (it == m_dictionaries.cend()) {
        // An empty key stands for a language without a dictionary here.
        return QString();
    }
    // Resolved links: Debian's de_BE.dic -> de_DE.dic is the dictionary of de_DE.
    const auto resolved = [](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // canonicalFilePath() is empty for a file that does not exist; the plain path then keeps
        // the key distinct.
        return canonical.isEmpty() ? path : canonical;
    };
    // Both files count: a de_BE.dic linked to de_DE.dic but with its own de_BE.aff gets a
    // different key.
    return resolved(it->affix) + QLatin1Char('\n') + resolved(it->dictionary);
}

std::shared_ptr<Engine> AffixDictionaryClient::loadEngine(const QString &language, QString &error)
{
    const DictionaryFinder::Files files = m_dictionaries.value(language);
    std::shared_ptr<Engine> engine = loadFiles(files, error);
    if (engine) {
        // Set only on a loaded engine; on failure the null pointer and the error from loadFiles go
        // back unchanged.
        engine->setTreatsApostrophesAlike(Apostrophes::alikeInAffixFile(files.affix));
    }
    return engine;
}
}

#include "moc_affixdictionaryclient.cpp"

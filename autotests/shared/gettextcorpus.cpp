// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "gettextcorpus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

namespace
{
// Message catalog layout: magic, revision, count, offset of the originals' table, offset of
// the translations' table; each table holds (length, offset) pairs of 32-bit words.
QStringList readCatalog(const QString &path, bool originals)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    if (data.size() < 20) {
        return {};
    }
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const bool little = qFromLittleEndian<quint32>(bytes) == 0x950412de;
    if (!little && qFromBigEndian<quint32>(bytes) != 0x950412de) {
        return {};
    }
    const auto word = [&](qsizetype offset) -> quint32 {
        if (offset < 0 || offset + 4 > data.size()) {
            return 0;
        }
        return little ? qFromLittleEndian<quint32>(bytes + offset) : qFromBigEndian<quint32>(bytes + offset);
    };
    const quint32 count = word(8);
    const quint32 table = word(originals ? 12 : 16);
    // A table that runs past the end is a damaged catalog: each empty entry now keeps its
    // place, and a count of billions would fill the memory.
    if (qsizetype(table) + 8 * qsizetype(count) > data.size()) {
        return {};
    }
    QStringList result;
    for (quint32 i = 0; i < count; ++i) {
        const quint32 length = word(table + 8 * qsizetype(i));
        const quint32 offset = word(table + 8 * qsizetype(i) + 4);
        // An empty or damaged entry stays in its place, so that the n-th translation is still
        // that of the n-th original (the header's original is empty, its translation is not).
        if (length == 0 || qsizetype(offset) + length > data.size()) {
            result.append(QString());
            continue;
        }
        QByteArray message = data.mid(offset, length);
        // Plural forms follow the first one after a NUL; a context precedes the original after EOT.
        message.truncate(message.indexOf('\0') < 0 ? message.size() : message.indexOf('\0'));
        if (const int context = message.indexOf('\x04'); context >= 0) {
            message.remove(0, context + 1);
        }
        result.append(QString::fromUtf8(message));
    }
    return result;
}

bool isProse(const QString &text)
{
    static const QRegularExpression technical(QStringLiteral("[%$\\\\{}<>=_/@|#*\\[\\]`~^]|--|\\.\\.\\.|^[a-z]"));
    if (text.contains(technical)) {
        return false;
    }
    int letters = 0;
    int others = 0;
    for (const QChar c : text) {
        if (c.isLetter()) {
            ++letters;
        } else if (!c.isSpace()) {
            ++others;
        }
    }
    return text.count(QLatin1Char(' ')) >= 2 && letters >= 4 * others;
}
}

GettextCorpus::Part GettextCorpus::partOf(const QString &fileName)
{
    // FNV-1a over the name's UTF-16 code units: the same split on every machine and Qt version.
    // The lowest bit makes the training half, the next one splits the held-out half.
    quint32 hash = 2166136261u;
    for (const QChar c : fileName) {
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    if (hash % 2 == 0) {
        return Part::Training;
    }
    return hash / 2 % 2 == 0 ? Part::Development : Part::Evaluation;
}

bool GettextCorpus::isTrainingCatalog(const QString &fileName)
{
    return partOf(fileName) == Part::Training;
}

QList<GettextCorpus::Message> GettextCorpus::messagesWithOriginals(const QString &catalogLanguage, bool originals, Part part)
{
    const QDir dir(QStringLiteral("/usr/share/locale/%1/LC_MESSAGES").arg(catalogLanguage));
    QList<Message> all;
    QSet<QString> seen;
    for (const QString &name : dir.entryList({QStringLiteral("*.mo")}, QDir::Files, QDir::Name)) {
        const Part own = partOf(name);
        const bool wanted = part == Part::HeldOut ? own != Part::Training : own == part;
        if (name.startsWith(QLatin1String("iso_")) || name.startsWith(QLatin1String("xkeyboard-config")) || !wanted) {
            continue;
        }
        const QStringList texts = readCatalog(dir.filePath(name), originals);
        const QStringList sources = originals ? texts : readCatalog(dir.filePath(name), true);
        for (int i = 0; i < texts.size(); ++i) {
            const QString text = texts.at(i).simplified();
            const QString source = !originals && i < sources.size() ? sources.at(i).simplified() : QString();
            // Messages a translator left in English would be labelled wrongly.
            if (!originals && text == source) {
                continue;
            }
            if (isProse(text) && !seen.contains(text)) {
                seen.insert(text);
                all.append({text, source});
            }
        }
    }
    return all;
}

QStringList GettextCorpus::messages(const QString &catalogLanguage, bool originals, Part part)
{
    QStringList texts;
    for (const Message &message : messagesWithOriginals(catalogLanguage, originals, part)) {
        texts.append(message.text);
    }
    return texts;
}

QStringList GettextCorpus::spread(const QStringList &texts, int count)
{
    if (texts.size() <= count) {
        return texts;
    }
    QStringList picked;
    for (int i = 0; i < count; ++i) {
        picked.append(texts.at(qsizetype(i) * texts.size() / count));
    }
    return picked;
}

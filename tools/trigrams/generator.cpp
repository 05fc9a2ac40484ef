// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Builds the language guesser's trigram model file from a corpus of labelled paragraphs.
//
// Usage: orthel-trigram-generator <corpus.tsv> <trigrams.map>
// Each corpus line is "<BCP 47 tag>\t<ISO 639-3 code>\t<paragraph>" (see extract-udhr.mjs).
// The paragraphs of one language and script are joined and ranked with the guesser's own
// orderedTrigrams(), so that the models hold exactly the trigrams the guesser forms from text.
// The model is stored under every locale name Qt has for that language and script.

#include "trigrammodels_p.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace
{
using LanguageScript = std::pair<QLocale::Language, QLocale::Script>;

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The language and script a declaration is written in: the tag's language subtag, or the
// ISO 639-3 code where the tag is undetermined or unknown to Qt; the tag's script subtag,
// or else the language's usual script.
LanguageScript languageScript(const QString &tag, const QString &iso6393)
{
    const QStringList subtags = tag.split(QLatin1Char('-'));
    QLocale::Language language = QLocale::codeToLanguage(subtags.constFirst());
    if (language == QLocale::AnyLanguage || language == QLocale::C) {
        language = QLocale::codeToLanguage(iso6393);
    }
    if (language == QLocale::AnyLanguage || language == QLocale::C) {
        return {QLocale::AnyLanguage, QLocale::AnyScript};
    }
    QLocale::Script script = QLocale::AnyScript;
    for (const QString &subtag : subtags.mid(1)) {
        if (subtag.size() == 4) {
            script = QLocale::codeToScript(subtag);
        }
    }
    if (script == QLocale::AnyScript) {
        script = QLocale(language).script();
    }
    return {language, script};
}

bool writeModels(const QString &path, const QMap<QString, QStringList> &rankings)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        err() << "cannot write " << path << Qt::endl;
        return false;
    }
    // Written in a fixed order (names sorted, trigrams by rank) so that a rerun gives the same
    // bytes and the many identical models of one language sit side by side for compression.
    QDataStream out(&file);
    out << quint32(rankings.size());
    for (auto it = rankings.cbegin(); it != rankings.cend(); ++it) {
        out << it.key() << quint32(it->size());
        for (int rank = 0; rank < it->size(); ++rank) {
            out << it->at(rank) << qint32(rank);
        }
    }
    return out.status() == QDataStream::Ok && file.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err() << "usage: orthel-trigram-generator <corpus.tsv> <trigrams.map>" << Qt::endl;
        return 2;
    }
    QFile corpus(args.at(1));
    if (!corpus.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err() << "cannot read " << args.at(1) << Qt::endl;
        return 1;
    }

    QMap<LanguageScript, QString> texts;
    QMap<QString, int> unknownTags;
    QTextStream in(&corpus);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3) {
            continue;
        }
        const LanguageScript key = languageScript(fields.at(0), fields.at(1));
        if (key.first == QLocale::AnyLanguage) {
            ++unknownTags[fields.at(0) + QLatin1Char('/') + fields.at(1)];
            continue;
        }
        QString &text = texts[key];
        if (!text.isEmpty()) {
            text += QLatin1Char(' ');
        }
        text += fields.at(2).simplified();
    }

    // A locale name carries no script, so a language written in several scripts meets
    // itself under one name: the model of the script the locale itself uses wins.
    QMap<QString, QStringList> rankings;
    QMap<QString, QLocale::Script> rankingScript;
    int languages = 0;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QStringList ordered = Orthel::orderedTrigrams(*it);
        const QString label = QLocale::languageToCode(it.key().first) + QLatin1Char('-') + QLocale::scriptToCode(it.key().second);
        if (ordered.size() < Orthel::trigramModelSize) {
            err() << "skipped " << label << ": only " << ordered.size() << " trigrams" << Qt::endl;
            continue;
        }
        const QList<QLocale> locales = QLocale::matchingLocales(it.key().first, it.key().second, QLocale::AnyTerritory);
        if (locales.isEmpty()) {
            err() << "skipped " << label << ": Qt has no locale for it" << Qt::endl;
            continue;
        }
        ++languages;
        const QStringList model = ordered.mid(0, Orthel::trigramModelSize);
        for (const QLocale &locale : locales) {
            const QString name = locale.name();
            if (rankings.contains(name) && rankingScript.value(name) == QLocale(name).script()) {
                continue;
            }
            rankings.insert(name, model);
            rankingScript.insert(name, it.key().second);
        }
    }
    for (auto it = unknownTags.cbegin(); it != unknownTags.cend(); ++it) {
        err() << "skipped " << it.key() << ": language unknown to Qt (" << it.value() << " paragraphs)" << Qt::endl;
    }
    if (!writeModels(args.at(2), rankings)) {
        return 1;
    }
    err() << languages << " languages, " << rankings.size() << " locale names" << Qt::endl;
    return 0;
}

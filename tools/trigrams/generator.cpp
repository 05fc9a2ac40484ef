// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Builds the language guesser's trigram model file from a corpus of labelled paragraphs and
// the translated messages of the installed gettext catalogs.
//
// Usage: orthel-trigram-generator <corpus.tsv> <trigrams.map> [<locale dir>]
// Each corpus line is "<BCP 47 tag>\t<ISO 639-3 code>\t<paragraph>" (see extract-udhr.mjs).
// With a locale directory (/usr/share/locale) the prose messages of the training half of its
// catalogs are added (GettextCorpus::isTrainingCatalog(); the other half is held out for
// tuning the guesser and measuring it), the English originals from the German catalogs.
// The texts of one language and script are joined and ranked with the guesser's own
// orderedTrigrams(), so that the models hold exactly the trigrams the guesser forms from text.
// Each model is stored once, under the language and script ("de_Latn", "sr_Cyrl"), with the
// language's most frequent words of the same text (lower case, as modelWords() forms them).

#include "trigrammodels_p.h"

#include "gettextcorpus.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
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

// The wordModelSize most frequent words of @p text, most frequent first; equal counts in
// code-unit order, so that a rerun ranks them alike.
QStringList frequentWords(const QString &text)
{
    QHash<QString, int> counts;
    for (const QString &word : Orthel::modelWords(text)) {
        ++counts[word];
    }
    QList<std::pair<QString, int>> counted;
    counted.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        counted.append({it.key(), it.value()});
    }
    std::sort(counted.begin(), counted.end(), [](const std::pair<QString, int> &a, const std::pair<QString, int> &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QStringList words;
    for (qsizetype i = 0; i < counted.size() && i < Orthel::wordModelSize; ++i) {
        words.append(counted.at(i).first);
    }
    return words;
}

bool writeModels(const QString &path, const QMap<QString, QStringList> &rankings, const QMap<QString, QStringList> &words)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        err() << "cannot write " << path << Qt::endl;
        return false;
    }
    // Written in a fixed order (names sorted, trigrams by rank) so that a rerun gives the same
    // bytes.
    QDataStream out(&file);
    Orthel::writeTrigramModels(out, rankings, words);
    return out.status() == QDataStream::Ok && file.commit();
}
}

// The prose messages of the training catalogs under @p localeDir, added to the text of their
// language: a directory "de" or "sr@latin" holds one language's catalogs.
void addCatalogs(const QString &localeDir, QMap<LanguageScript, QString> &texts)
{
    const QStringList directories = QDir(localeDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &directory : directories) {
        const QString tag
            = QString(directory).replace(QLatin1String("@latin"), QLatin1String("-Latn")).replace(QLatin1String("@cyrillic"), QLatin1String("-Cyrl"));
        if (tag.contains(QLatin1Char('@'))) {
            continue;
        }
        const LanguageScript key = languageScript(tag.section(QLatin1Char('_'), 0, 0), QString());
        if (key.first == QLocale::AnyLanguage || key.first == QLocale::English) {
            continue;
        }
        const QStringList messages = GettextCorpus::messages(directory, false, GettextCorpus::Part::Training);
        texts[key] += QLatin1Char(' ') + messages.join(QLatin1Char(' '));
    }
    const QStringList originals = GettextCorpus::messages(QStringLiteral("de"), true, GettextCorpus::Part::Training);
    texts[{QLocale::English, QLocale::LatinScript}] += QLatin1Char(' ') + originals.join(QLatin1Char(' '));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        err() << "usage: orthel-trigram-generator <corpus.tsv> <trigrams.map> [<locale dir>]" << Qt::endl;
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

    if (args.size() == 4) {
        addCatalogs(args.at(3), texts);
    }

    QMap<QString, QStringList> rankings;
    QMap<QString, QStringList> words;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QStringList ordered = Orthel::orderedTrigrams(*it);
        // The model file ends each trigram with a NUL.
        ordered.removeIf([](const QString &trigram) {
            return trigram.contains(QChar(u'\0'));
        });
        const QString name = QLocale::languageToCode(it.key().first) + QLatin1Char('_') + QLocale::scriptToCode(it.key().second);
        if (ordered.size() < Orthel::minimumTrigramModelSize) {
            err() << "skipped " << name << ": only " << ordered.size() << " trigrams" << Qt::endl;
            continue;
        }
        rankings.insert(name, ordered.mid(0, Orthel::trigramModelSize));
        words.insert(name, frequentWords(*it));
    }
    for (auto it = unknownTags.cbegin(); it != unknownTags.cend(); ++it) {
        err() << "skipped " << it.key() << ": language unknown to Qt (" << it.value() << " paragraphs)" << Qt::endl;
    }
    if (!writeModels(args.at(2), rankings, words)) {
        return 1;
    }
    err() << rankings.size() << " languages" << Qt::endl;
    return 0;
}

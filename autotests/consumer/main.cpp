// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Usage: orthel-consumer <plugin base dir> <correct word> <misspelled word>
// Loads the backends below <plugin base dir>/vf6/orthel/ and checks both words in en_US,
// through the core and through the widget highlighter, included as the README shows.
#include <Orthel/highlighter.h>
#include <Orthel/loader.h>
#include <Orthel/spellcheckdecorator.h>
#include <Orthel/speller.h>
#include <Orthel/wordtokenizer.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: orthel-consumer <plugin base dir> <correct word> <misspelled word>\n");
        return 2;
    }
    QCoreApplication::setLibraryPaths({args.at(1)});

    const Orthel::Speller speller(QStringLiteral("en_US"));
    if (!speller.isValid()) {
        std::fprintf(stderr, "no en_US speller; backends: %s\n", qPrintable(Orthel::Loader::openLoader()->clients().join(QLatin1Char(','))));
        return 1;
    }
    if (!speller.isCorrect(args.at(2)) || !speller.isMisspelled(args.at(3))) {
        std::fprintf(stderr, "unexpected answers for %s / %s\n", qPrintable(args.at(2)), qPrintable(args.at(3)));
        return 1;
    }
    // Tokens are plain values: a consumer reads their fields directly.
    const QString sentence = args.at(2) + QLatin1Char(' ') + args.at(3);
    int words = 0;
    for (Orthel::WordTokenizer tokenizer(sentence); tokenizer.hasNext();) {
        const Orthel::Token token = tokenizer.next();
        if (token.isNull() || token.text != QStringView(sentence).mid(token.position, token.text.size())) {
            std::fprintf(stderr, "token at %d does not match its text\n", token.position);
            return 1;
        }
        ++words;
    }
    if (words != 2) {
        std::fprintf(stderr, "expected two words in \"%s\", got %d\n", qPrintable(sentence), words);
        return 1;
    }

    QPlainTextEdit edit;
    const Orthel::SpellCheckDecorator *decorator = new Orthel::SpellCheckDecorator(&edit);
    edit.setPlainText(sentence);
    Orthel::Highlighter *highlighter = decorator->highlighter();
    if (!highlighter || !highlighter->spellCheckerFound() || highlighter->isWordMisspelled(args.at(2)) || !highlighter->isWordMisspelled(args.at(3))) {
        std::fprintf(stderr, "the highlighter does not check %s / %s\n", qPrintable(args.at(2)), qPrintable(args.at(3)));
        return 1;
    }
    std::printf("%s is correct, %s is misspelled\n", qPrintable(args.at(2)), qPrintable(args.at(3)));
    return 0;
}

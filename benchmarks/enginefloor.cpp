// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
//
// The least a spell-checking program has to do, as a whole process: load one engine's
// dictionary, find the words of a UTF-8 text with QTextBoundaryFinder, ask the engine
// about each, and print the misspelled ones, one per line, block-buffered. The floor
// that bench-checker.sh measures orthel-check against.
// Usage: enginefloor hunspell|nuspell DICTIONARY_BASE TEXT_FILE  (DICTIONARY_BASE is the
// path without .aff/.dic, such as /usr/share/hunspell/en_US)
#include <QFile>
#include <QStringEncoder>
#include <QTextBoundaryFinder>

#include <hunspell.hxx>
#include <nuspell/dictionary.hxx>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "hunspell") != 0 && std::strcmp(argv[1], "nuspell") != 0)) {
        std::fprintf(stderr, "usage: enginefloor hunspell|nuspell DICTIONARY_BASE TEXT_FILE\n");
        return 2;
    }
    const std::string base = argv[2];
    std::unique_ptr<Hunspell> hunspell;
    nuspell::Dictionary nuspell;
    std::function<bool(const std::string &)> accepts;
    if (std::strcmp(argv[1], "hunspell") == 0) {
        hunspell = std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str());
        accepts = [&hunspell](const std::string &word) {
            return hunspell->spell(word);
        };
    } else {
        nuspell.load_aff_dic(base + ".aff");
        accepts = [&nuspell](const std::string &word) {
            return nuspell.spell(word);
        };
    }
    QFile file(QFile::decodeName(argv[3]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "enginefloor: cannot read %s\n", argv[3]);
        return 2;
    }
    const QString text = QString::fromUtf8(file.readAll());
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    QStringEncoder encoder(QStringEncoder::Utf8);
    std::string word;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    int status = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        if (finder.boundaryReasons().testFlag(QTextBoundaryFinder::EndOfItem) && text.at(start).isLetter()) {
            const QStringView view = QStringView(text).mid(start, end - start);
            word.resize(size_t(encoder.requiredSpace(view.size())));
            char *last = encoder.appendToBuffer(word.data(), view);
            word.resize(size_t(last - word.data()));
            if (!accepts(word)) {
                word += '\n';
                std::fwrite(word.data(), 1, word.size(), stdout);
                status = 1;
            }
        }
        start = end;
    }
    return std::fflush(stdout) == 0 ? status : 2;
}

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Writes the seed inputs of corpus/<target>/ in the byte layout the targets read
# (FuzzInput in fuzzinput.h). Inputs named regression-* are kept findings, not seeds;
# this script leaves them alone. Run from anywhere: make-seeds.py
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def u16(text):
    return text.encode('utf-16-be', 'surrogatepass')


def units(text):
    return len(u16(text)) // 2


def number(value, limit):
    """FuzzInput::number(limit) reads this as value, for -limit <= value <= 2 * limit."""
    return struct.pack('>H', value + limit)


def short_text(text):
    """FuzzInput::utf16(n) for n < 256: a length byte, then the code units."""
    return bytes([units(text)]) + u16(text)


def long_text(text):
    """FuzzInput::utf16(n) for n >= 256: a length word, then the code units."""
    return struct.pack('>H', units(text)) + u16(text)


def write(target, name, data):
    directory = os.path.join(here, 'corpus', target)
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, name), 'wb') as seed:
        seed.write(data)


def tokenizers():
    NEXT, REPLACE, SETBUF, WALK = bytes([0]), bytes([4]), bytes([6]), bytes([7])

    def seed(name, flags, text, ops=b''):
        write('fuzz_tokenizers', name, bytes([flags]) + long_text(text) + ops)

    t = 'the teh cat'
    seed('words-replace', 0, t, NEXT + NEXT + REPLACE + number(4, units(t)) + number(3, 16) + short_text('them') + WALK)
    seed('words-address', 0, 'mail me@example.org or see https://example.org/x now', WALK)
    seed('words-uppercase', 2, 'NASA ÉTÉ MP3 NaSA ǅemal 3rd a', WALK)
    t = 'One. Two? Three! Ünd vier.\nFünf'
    seed('sentences-replace', 1, t, NEXT + REPLACE + number(0, units(t)) + number(5, 16) + short_text('Eins. Zwei.') + WALK)
    seed('words-odd-units', 0, 'a\ud800b \udc00c \U00010437x \U0001F600 \x00nul\x07bell end', WALK)
    seed('words-thai-cjk', 0, 'ภาษาไทยง่ายนิดเดียว 日本語のテキストです', WALK)
    seed('words-setbuffer', 0, 'first@host', NEXT + SETBUF + short_text('second word') + WALK)


def qstring(text):
    """A QString in a QDataStream: a byte length, then big-endian UTF-16."""
    data = u16(text)
    return struct.pack('>I', len(data)) + data


def models_file(models, mark=0x4F54524D, version=1):
    """The model file: a mark, a version, the number of languages, then each language's name
    and its trigrams most frequent first, as UTF-8 each ended by a NUL, in a byte array."""
    data = struct.pack('>III', mark, version, len(models))
    for language, trigrams in models.items():
        encoded = b''.join((t if isinstance(t, bytes) else t.encode('utf-8')) + b'\0' for t in trigrams)
        data += qstring(language) + struct.pack('>I', len(encoded)) + encoded
    return data


def trigram_models():
    english = ['the', 'he ', ' th', 'and', 'nd ', ' an']
    german = ['der', 'er ', ' de', 'ie ', 'die', 'und']
    both = models_file({'en_US': english, 'de_DE': german})

    def seed(name, flags, text, file):
        write('fuzz_trigrammodels', name, bytes([flags]) + short_text(text) + file)

    seed('two-models', 0, 'the other day and then', both)
    seed('two-models-through-file', 0x80, 'die andere Seite der Welt', both)
    seed('shared-model', 0x80, 'and the', models_file({'en_GB': english, 'en_US': english}))
    seed('repeated-and-empty', 0, 'the and the', models_file({'en_US': ['the', b'', 'and', 'the', b'i\xcc\x87ab']}))
    seed('truncated', 0, 'the end', both[:len(both) // 2])
    seed('huge-count', 0x80, 'the end', both[:8] + struct.pack('>I', 0xFFFFFFF0) + both[12:])
    seed('other-mark', 0, 'the end', models_file({'en_US': english}, mark=0x12345678))
    seed('other-version', 0, 'the end', models_file({'en_US': english}, version=2))
    seed('odd-names', 0, 'a\ud800bc', models_file({'': [b'a\xed\xa0\x80b'], 'x\x00y': [b'\xff\xfe']}))


def flags_and_text(target, seeds):
    """Targets that read one flag byte, then all the rest as UTF-16."""
    for name, flags, text in seeds:
        write(target, name, bytes([flags]) + u16(text))


def guess_language():
    flags_and_text('fuzz_guesslanguage', [
        ('english', 0x81, 'The weather is fine and the sky is blue today.'),
        ('german', 0x82, 'Der Himmel ist heute blau und das Wetter ist schön.'),
        ('russian', 0x84, 'Сегодня небо голубое и погода хорошая.'),
        ('greek', 0x88, 'Ο ουρανός είναι μπλε και ο καιρός καλός.'),
        ('mixed-scripts', 0xff, 'and и και und the в'),
        ('no-trigrams', 0x7f, 'und'),
        ('odd-units', 0x80, 'the\ud800and\x00der\udc00 \U0001F600 и'),
    ])


def affix_engines():
    """The engines over the .aff/.dic fixtures: flag bit 0 picks the ISO8859-1 one."""
    for target in ('fuzz_hunspell', 'fuzz_nuspell'):
        flags_and_text(target, [
            ('utf8-known', 0x02, 'orthelfixtureword'),
            ('utf8-misspelled', 0x0e, 'orthelfixturwod'),
            ('latin1-known', 0x03, 'cafés'),
            ('latin1-not-encodable', 0x03, 'Łódź'),
            ('apostrophe', 0x02, 'don\u2019t'),
            ('xml-request', 0x02, '<?xml version="1.0"?><query type="analyze"><word>café</word></query>'),
            ('odd-units', 0x07, 'caf\ud800\x00é'),
        ])


def aspell():
    """Aspell's own dictionaries: flag bit 0 picks German over English."""
    flags_and_text('fuzz_aspell', [
        ('english-known', 0x02, 'receive'),
        ('english-misspelled', 0x0e, 'recieve'),
        ('german-known', 0x03, 'Straße'),
        ('german-not-encodable', 0x03, 'Łódź'),
        ('apostrophe', 0x02, 'don\u2019t'),
        ('odd-units', 0x07, 'caf\ud800\x00é'),
    ])


def orthelcheck_input():
    def seed(name, chunk, data):
        write('fuzz_orthelcheck_input', name, struct.pack('>H', chunk - 1) + data)

    seed('plain', 3, 'the cat sat on the mat\n\nand so on\n'.encode())
    seed('bom-and-multibyte', 1, b'\xef\xbb\xbf' + 'Größe café 日本 \U0001F600\n'.encode())
    seed('bom-cut', 2, b'\xef\xbb\xbfok')
    seed('invalid', 2, b'ok \xff\xfe \xc3 \xed\xa0\x80 cut\xe2\x82')
    seed('nul-and-controls', 5, b'a\x00b\x01c\x1b[0m\r\n')
    seed('paragraphs', 7, 'Größe.\n\nNächste \U0001F600 Zeile\n'.encode())
    seed('utf16le-bom', 3, '\ufeffthe kat\n'.encode('utf-16-le'))
    seed('utf32be-no-bom', 5, 'the kat\n'.encode('utf-32-be'))
    seed('utf16le-lone-surrogate', 1, b'\xff\xfea\x00\x00\xd8 \x00\x3d\xd8\x00\xde\x00')


def orthelcheck_arguments():
    def seed(name, arguments):
        write('fuzz_orthelcheck_arguments', name, b'\0'.join(arguments))

    seed('language-and-files', [b'-l', b'en_US', b'--detect', b'a.txt', b'-', b'caf\xe9.txt'])
    seed('suggest-forms', [b'--suggest', b'--suggest=3', b'--json', b'--', b'--suggest'])
    seed('conflicts', [b'--detect', b'--no-detect', b'--list', b'--guess'])
    seed('help', [b'--backend', b'Hunspell', b'-h', b'--version'])
    seed('bad-values', [b'--suggest=-1', b'--language=', b'--backend', b'-x', b'--frobnicate'])


def personal_dictionary():
    ADD, REMOVE, REMOVE_READ = 0, 1, 3

    def seed(name, flags, word, file):
        write('fuzz_personaldictionary', name, bytes([flags]) + short_text(word) + file)

    seed('add-plain', ADD, 'gamma', b'alpha\nbeta\n')
    seed('add-hand-written', ADD, 'Größe', b'\xef\xbb\xbf  alpha\r\n\r\n\tbeta \r\nbad\xff\r\ngamma')
    seed('add-bom-line-after-blank', ADD, 'y', b'\n\xef\xbb\xbfx\n')
    seed('add-unstorable', ADD, 'two words\n', b'alpha\n')
    seed('add-to-empty', ADD, '\U00010437x', b'')
    seed('remove-first-with-bom', REMOVE_READ, '', b'\xef\xbb\xbfalpha\nbeta\n')
    seed('remove-before-bom-line', REMOVE, 'a', b'a\n\xef\xbb\xbfb\n')
    seed('remove-duplicates', REMOVE, 'a', b'a\r\nb\r\n a \r\n')
    seed('remove-invalid', REMOVE, 'bad', b'bad\xff\nbad\n\x00\n')


def settings():
    def seed(name, change, text):
        write('fuzz_settings', name, bytes([change]) + text)

    seed('saved', 0, b'[General]\nautodetectLanguage=false\ncheckUppercase=true\ndefaultClient=Hunspell\n'
         b'defaultLanguage=de_DE\nignore_de_DE=KDE, Qt\npreferredLanguages=de_DE, en_US\nskipRunTogether=true\n')
    seed('wrong-types', 1, b'[General]\ncheckUppercase=@Rect(1 2 3 4)\nautodetectLanguage=maybe\n'
         b'Orthel_AsYouTypeDisablePercentage=lots\npreferredLanguages=@Size(5 6)\ndefaultLanguage=@Point(7 8)\n')
    seed('escapes-and-groups', 2, b'[General]\ndefaultLanguage=a/b\nignore_a/b="x, y", \\x41\n[ignore_a]\nb=z\n[%General]\nskipRunTogether=0\n')
    seed('empty-language', 3, b'[General]\ndefaultLanguage=\nignore_=bare\n')
    seed('binary', 0, bytes(range(256)) * 2)
    seed('broken-sections', 1, b'[General\ncheckUppercase=\\\n[\n=\\\n\xff\xfe[x]]\n')


if __name__ == '__main__':
    tokenizers()
    trigram_models()
    guess_language()
    affix_engines()
    aspell()
    orthelcheck_input()
    orthelcheck_arguments()
    personal_dictionary()
    settings()

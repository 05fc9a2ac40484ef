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


if __name__ == '__main__':
    tokenizers()

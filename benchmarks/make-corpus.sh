#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Builds the English benchmark text: the King James Bible (without its verse numbers)
# followed by English man pages of section 1 rendered as plain text, several MB of real
# prose in all. Nothing of it is committed. Usage: make-corpus.sh OUTPUT [MAN_PAGES]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="${1:?usage: make-corpus.sh OUTPUT [MAN_PAGES]}"
pages="${2:-300}"
"$root/scripts/install-dependencies.sh" "$root/scripts/benchmark-packages.txt"

tmp="$out.tmp"
bible -f 'Gen1:1-Rev22:21' | sed -E 's/^[0-9A-Za-z]+[0-9]+:[0-9]+ //' >"$tmp"
# The English pages only: translations live in subdirectories named after their language.
# sed, not head, reads the whole list: a pipe closed early would fail the pipeline.
find /usr/share/man/man1 -maxdepth 1 -name '*.1.gz' | LC_ALL=C sort | sed -n "1,${pages}p" | while read -r page; do
    echo
    # A page man cannot render is left out.
    { MANWIDTH=80 man -l -P cat "$page" 2>/dev/null | col -bx; } || true
done >>"$tmp"
mv "$tmp" "$out"
echo "make-corpus: $(wc -c <"$out") bytes, $(wc -w <"$out") words in $out"

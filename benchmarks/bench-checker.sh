#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# The checker's speed and memory, all in one run on the same English text:
#   bench_checker: BackgroundChecker with Hunspell (detection off, then on) against a
#                  floor that hands QTextBoundaryFinder words straight to Hunspell, with
#                  en_US, de_DE and fr_FR only (as root), then with every dictionary;
#   whole process: orthel-check against `hunspell -d en_US -l` on the same file;
#   memory:        the peak of orthel-check on an input of 50 MB or more.
# Usage: bench-checker.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$root/build}"
"$root/scripts/install-dependencies.sh"
"$root/scripts/install-dependencies.sh" "$root/scripts/benchmark-packages.txt"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTHEL_BUILD_BENCHMARKS=ON
fi
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake --build "$build" --parallel "$jobs" --target bench_checker orthel-check orthel_hunspell

corpus="$build/benchmarks/corpus-en.txt"
[ -f "$corpus" ] || "$root/benchmarks/make-corpus.sh" "$corpus"
large="$build/benchmarks/corpus-50mb.txt"
if [ ! -f "$large" ]; then
    : >"$large"
    while [ "$(stat -c %s "$large")" -lt $((50 << 20)) ]; do
        cat "$corpus" >>"$large"
    done
fi

# A configuration of its own, so that the user's settings do not change the figures.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config" QT_PLUGIN_PATH="$build/plugins"

# Detection is measured with exactly the dictionaries the target names. As root the
# checker runs in a mount namespace of its own, where a directory holding only those
# dictionaries covers /usr/share/hunspell and an empty one covers /usr/share/myspell and
# Aspell's /usr/lib/aspell; nothing outside that process sees the change. Then it runs
# with every dictionary installed here, for comparison.
detected="en_US de_DE fr_FR"
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    mkdir "$config/three" "$config/none"
    for language in $detected; do
        for suffix in aff dic; do
            for dir in /usr/share/hunspell /usr/share/myspell /usr/share/myspell/dicts; do
                if [ -e "$dir/$language.$suffix" ]; then
                    cp -L "$dir/$language.$suffix" "$config/three/"
                    break
                fi
            done
        done
    done
    echo "bench-checker: with $detected only"
    env -u DICPATH -u XDG_DATA_DIRS -u ASPELL_CONF XDG_DATA_HOME="$config/none" unshare -m sh -c \
        'mount --bind "$1/three" /usr/share/hunspell && for hidden in /usr/share/myspell /usr/lib/aspell; do
            [ ! -d "$hidden" ] || mount --bind "$1/none" "$hidden" || exit 1
        done && exec "$2" "$3"' \
        sh "$config" "$build/benchmarks/bench_checker" "$corpus" | tee "$config/three.log" || true
    if ! grep -q "dictionaries: de_DE en_US fr_FR\$" "$config/three.log"; then
        echo "bench-checker: the namespace did not leave exactly $detected; the figures above are not the target's"
    fi
else
    echo "bench-checker: measuring detection with only $detected needs root (unshare -m); skipped, see the figures below"
fi
echo "bench-checker: with every installed dictionary"
"$build/benchmarks/bench_checker" "$corpus" | tee "$config/bench.log"
words=$(sed -n 's/.* code units, \([0-9]*\) words.*/\1/p' "$config/bench.log")

# Elapsed seconds and peak resident memory in kB of one command, its output discarded
# (exit status 1 means misspellings; time then writes a line about it before its own).
measure() {
    /usr/bin/time -f '%e %M' -o "$config/time" "$@" >/dev/null || [ $? -eq 1 ]
    tail -n 1 "$config/time"
}
read -r ours_s ours_kb < <(measure "$build/bin/orthel-check" --language en_US --no-detect "$corpus")
read -r theirs_s theirs_kb < <(measure hunspell -d en_US -l "$corpus")
awk -v w="$words" -v a="$ours_s" -v b="$theirs_s" -v am="$ours_kb" -v bm="$theirs_kb" 'BEGIN {
    printf "orthel-check: %.2f s, %.0f words/s, peak %.0f MB; hunspell -l: %.2f s, %.0f words/s, peak %.0f MB; ratio %.2f\n",
        a, w / a, am / 1024, b, w / b, bm / 1024, b / a }'
read -r large_s large_kb < <(measure "$build/bin/orthel-check" --language en_US --no-detect "$large")
awk -v s="$(stat -c %s "$large")" -v t="$large_s" -v m="$large_kb" 'BEGIN {
    printf "orthel-check on %.0f MB: %.2f s, peak memory %.0f MB\n", s / 1048576, t, m / 1024 }'

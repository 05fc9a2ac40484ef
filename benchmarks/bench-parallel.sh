#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Many checkers at once, as when a build checks every file of a tree in parallel:
# RUNS (default 50) `orthel-check --detect` processes on the same text start together,
# with every dictionary the machine has. Each must give the same report as a lone run;
# their peak memories, summed, must fit the machine (and stay under RUNS x 150 MiB).
# Usage: bench-parallel.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$root/build}"
runs="${2:-50}"
"$root/scripts/install-dependencies.sh"
"$root/scripts/install-dependencies.sh" "$root/scripts/benchmark-packages.txt"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)" --target orthel-check orthel_hunspell orthel_nuspell orthel_aspell

corpus="$build/benchmarks/corpus-en.txt"
[ -f "$corpus" ] || "$root/benchmarks/make-corpus.sh" "$corpus"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A text of every kind the corpus has, and the sample in several languages.
{ head -c 400000 "$corpus"; cat "$root/examples/sample.txt"; } >"$work/text.txt"

export QT_PLUGIN_PATH="$build/plugins" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
checker="$build/bin/orthel-check"
echo "dictionaries: $(ls /usr/share/hunspell/*.dic 2>/dev/null | wc -l) Hunspell, $(ls /usr/lib/aspell/*.multi 2>/dev/null | wc -l) Aspell"

status=0
"$checker" --detect "$work/text.txt" >"$work/alone.out" 2>"$work/alone.err" || status=$?
if [ "$status" -gt 1 ]; then
    echo "a lone run failed ($status):"; cat "$work/alone.err"; exit 1
fi

start=$(date +%s.%N)
for i in $(seq "$runs"); do
    /usr/bin/time -f '%M' -o "$work/run$i.mem" "$checker" --detect "$work/text.txt" >"$work/run$i.out" 2>"$work/run$i.err" &
done
failed=0
for job in $(jobs -p); do
    wait "$job" || [ $? -eq 1 ] || failed=$((failed + 1))
done
end=$(date +%s.%N)

different=0
for i in $(seq "$runs"); do
    cmp -s "$work/alone.out" "$work/run$i.out" || different=$((different + 1))
done
total_kib=$(cat "$work"/run*.mem | awk '{ sum += $1 } END { print sum }')
peak_kib=$(cat "$work"/run*.mem | sort -n | tail -n 1)
machine_kib=$(awk '/MemTotal/ { print $2 }' /proc/meminfo)
limit_kib=$((runs * 150 * 1024))
echo "$runs runs in $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') s: $failed failed, $different reports differ from a lone run's ($(wc -l <"$work/alone.out") lines)"
echo "peak memory: largest run $((peak_kib / 1024)) MiB, all runs together $((total_kib / 1024)) MiB of the machine's $((machine_kib / 1024)) MiB, limit $((limit_kib / 1024)) MiB"
if [ "$failed" -eq 0 ] && [ "$different" -eq 0 ] && [ "$total_kib" -le "$limit_kib" ] && [ "$total_kib" -lt "$machine_kib" ]; then
    echo "parallel runs: met"
else
    echo "parallel runs: not met"
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# The checker's speed and memory, all in one run on the same English text, with every
# dictionary of scripts/benchmark-packages.txt installed (the script installs them):
#   bench_checker: BackgroundChecker with Hunspell (detection off, then on) against a
#                  floor that hands QTextBoundaryFinder words straight to Hunspell, with
#                  en_US, de_DE and fr_FR only (as root), then with every dictionary;
#   whole process: orthel-check against the floors measured in the same run, each the
#                  best of three runs (time) and the largest peak (memory):
#                  the engine floor (enginefloor: one engine, the words, the misspelled
#                  ones printed) for Hunspell and Nuspell, `aspell list`, `hunspell -l`;
#                  one line per target, then "met" or "not met" for each.
#   memory:        the peak of orthel-check on an input of 50 MB or more, and of --guess
#                  on a line of 52 MB against a short line;
#   -j 4:          100 files four at a time against one at a time, wall clock and CPU
#                  time, with the cores that were free.
# Usage: bench-checker.sh [--jobs-only] [BUILD_DIR]
#   --jobs-only: only the -j rows, in a minute.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs_only=0
if [ "${1:-}" = --jobs-only ]; then
    jobs_only=1
    shift
fi
build="${1:-$root/build}"
"$root/scripts/install-dependencies.sh"
"$root/scripts/install-dependencies.sh" "$root/scripts/benchmark-packages.txt"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTHEL_BUILD_BENCHMARKS=ON
fi
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake --build "$build" --parallel "$jobs" --target bench_checker orthel-check enginefloor orthel_hunspell orthel_nuspell orthel_aspell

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

if [ "$jobs_only" -eq 0 ]; then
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
fi

# Best wall seconds and largest peak resident memory in kB of three runs of one command,
# its output discarded (exit status 1 means misspellings); "timeout" when a run takes
# longer than $limit seconds. The CPU seconds of the best run (user and system, with the
# processes it started) go to $config/cpu.
limit=300
measure() {
    local rounds=${rounds:-3} best="" peak=0 cpu=0 seconds kb user system status started ended
    for ((round = 0; round < rounds; ++round)); do
        status=0
        # The wall clock in nanoseconds: time's own figure has centiseconds, too coarse for
        # a process that takes 30 ms.
        started=$(date +%s%N)
        /usr/bin/time -f '%M %U %S' -o "$config/time" timeout "$limit" "$@" >/dev/null 2>>"$config/stderr" || status=$?
        ended=$(date +%s%N)
        if [ "$status" -eq 124 ]; then
            echo "timeout 0"
            return
        fi
        [ "$status" -le 1 ] || { echo "bench-checker: $* failed ($status), see $config/stderr" >&2; echo "failed 0"; return; }
        read -r kb user system < <(tail -n 1 "$config/time")
        seconds=$(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.4f", (b - a) / 1e9 }')
        if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$seconds
            cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
        fi
        [ "$kb" -gt "$peak" ] && peak=$kb
    done
    echo "$cpu" >"$config/cpu"
    echo "$best $peak"
}

# The cores no process used during one second, from the idle time the kernel counts.
free_cores() {
    local before after
    before=$(head -n 1 /proc/stat)
    sleep 1
    after=$(head -n 1 /proc/stat)
    awk -v b="$before" -v a="$after" -v cores="$(nproc)" 'BEGIN {
        n = split(b, x, " "); split(a, y, " ")
        for (i = 2; i <= 9 && i <= n; ++i) { total += y[i] - x[i] }
        idle = (y[5] - x[5]) + (y[6] - x[6])
        printf "%.1f", (total > 0 ? cores * idle / total : 0)
    }'
}

check="$build/bin/orthel-check"
floor="$build/benchmarks/enginefloor"
en_us=/usr/share/hunspell/en_US
results="$config/results"
: >"$results"
# row NAME OURS_S OURS_KB BASE_S TARGET_RATIO [MAX_MIB]: prints the row and keeps its verdict.
row() {
    local name=$1 ours=$2 kb=$3 base=$4 target=$5 max_mib=${6:-}
    if [ "$ours" = timeout ] || [ "$ours" = failed ]; then
        echo "$name: orthel-check $ours (limit ${limit} s); baseline ${base} s"
        echo "$name: not met (${ours})" >>"$results"
        return
    fi
    awk -v n="$name" -v a="$ours" -v k="$kb" -v b="$base" -v t="$target" -v m="$max_mib" -v r="$results" 'BEGIN {
        ratio = a / b
        printf "%s: orthel-check %.3f s, %.0f MiB; baseline %.3f s; ratio %.2f (target at most %.2f%s)\n", n, a, k / 1024, b, ratio, t,
            m == "" ? "" : sprintf(", %d MiB", m)
        met = ratio <= t && (m == "" || k / 1024 <= m)
        printf "%s: %s\n", n, (met ? "met" : "not met") >> r
    }'
}

if [ "$jobs_only" -eq 0 ]; then
    read -r floor_h _ < <(measure "$floor" hunspell "$en_us" "$corpus")
    read -r floor_n _ < <(measure "$floor" nuspell "$en_us" "$corpus")
    echo "floors: Hunspell ${floor_h} s, Nuspell ${floor_n} s (enginefloor on $(stat -c %s "$corpus") bytes)"

    read -r s kb < <(measure "$check" --backend Hunspell --detect "$corpus")
    row "--detect, every dictionary, Hunspell, vs the Hunspell floor" "$s" "$kb" "$floor_h" 2 150
    read -r s kb < <(measure "$check" --backend Nuspell --detect "$corpus")
    row "--detect, every dictionary, Nuspell, vs the Nuspell floor" "$s" "$kb" "$floor_n" 2
    if [ -d "$config/three" ]; then
        read -r s kb < <(measure env -u DICPATH -u XDG_DATA_DIRS -u ASPELL_CONF XDG_DATA_HOME="$config/none" unshare -m sh -c \
            'mount --bind "$1/three" /usr/share/hunspell && for hidden in /usr/share/myspell /usr/lib/aspell; do
                [ ! -d "$hidden" ] || mount --bind "$1/none" "$hidden" || exit 2
            done && exec "$2" --backend Nuspell --detect "$3"' sh "$config" "$check" "$corpus")
        row "--detect, only $detected, Nuspell, vs the Nuspell floor" "$s" "$kb" "$floor_n" 2
    else
        echo "--detect, only $detected: needs root (unshare -m); skipped"
    fi
    read -r s kb < <(measure "$check" --backend Nuspell -l en_US "$corpus")
    row "list mode, Nuspell, vs the Nuspell floor" "$s" "$kb" "$floor_n" 1.1
    read -r aspell_s _ < <(measure sh -c 'exec aspell list -l en_US <"$1"' sh "$corpus")
    read -r s kb < <(measure "$check" --backend Aspell -l en_US "$corpus")
    row "list mode, Aspell, vs aspell list" "$s" "$kb" "$aspell_s" 1.0
    echo word >"$config/word.txt"
    read -r hunspell_s _ < <(rounds=10 measure hunspell -d en_US -l "$config/word.txt")
    read -r s kb < <(rounds=10 measure "$check" --backend Hunspell -l en_US "$config/word.txt")
    row "one word, -l en_US, Hunspell, vs hunspell -l" "$s" "$kb" "$hunspell_s" 1.3

    # Checked without the text: the whole-process figures of orthel-check and hunspell -l.
    read -r ours_s ours_kb < <(measure "$check" --language en_US --no-detect "$corpus")
    read -r theirs_s theirs_kb < <(measure hunspell -d en_US -l "$corpus")
    awk -v w="$words" -v a="$ours_s" -v b="$theirs_s" -v am="$ours_kb" -v bm="$theirs_kb" 'BEGIN {
        printf "orthel-check: %.2f s, %.0f words/s, peak %.0f MB; hunspell -l: %.2f s, %.0f words/s, peak %.0f MB; ratio %.2f\n",
            a, w / a, am / 1024, b, w / b, bm / 1024, b / a }'
    read -r large_s large_kb < <(measure "$build/bin/orthel-check" --language en_US --no-detect "$large")
    awk -v s="$(stat -c %s "$large")" -v t="$large_s" -v m="$large_kb" 'BEGIN {
        printf "orthel-check on %.0f MB: %.2f s, peak memory %.0f MB\n", s / 1048576, t, m / 1024 }'

    # --guess judges a line by its start: a line of 52 MB costs no more memory than a short one.
    huge_line="$config/huge-line.txt"
    awk 'BEGIN { for (i = 0; i < (50 * 1048576) / 21; ++i) printf "the cat sat on a mat "; printf "\nDas Haus ist alt und gross.\n" }' >"$huge_line"
    printf 'the cat sat on a mat \nDas Haus ist alt und gross.\n' >"$config/short-line.txt"
    read -r _ short_kb < <(measure "$check" --guess "$config/short-line.txt")
    read -r _ huge_kb < <(measure "$check" --guess "$huge_line")
    rm -f "$huge_line"
    awk -v a="$huge_kb" -v b="$short_kb" -v r="$results" 'BEGIN {
        printf "--guess on a line of 52 MB: peak %.0f MiB; on a short line: %.0f MiB; ratio %.2f (target at most 1.25)\n", a / 1024, b / 1024, a / b
        printf "--guess, memory of a 52 MB line: %s\n", (a / b <= 1.25 ? "met" : "not met") >> r
    }'
fi

# -j: the large text in 100 files, four at a time against one at a time, same report.
# Each worker loads the dictionary for itself, as one process does, so four workers take
# up to four times the loading. The CPU time (user and system, workers included) shows
# the work that running in parallel adds: with 4 free cores the speed-up can reach
# 4 x (CPU time of -j 1) / (CPU time of -j 4). The report is compared with a missing file
# and a directory among the others, standard error too.
parts="$config/parts"
mkdir -p "$parts"
split -n l/100 -d -a 3 "$large" "$parts/part"
odd_list=("$parts"/part0[0-3]* "$parts/missing" "$parts"/part0[4-6]* "$parts" "$parts"/part0[7-9]*)
"$check" -j 1 -l en_US "${odd_list[@]}" >"$config/j1.txt" 2>"$config/j1.err" || true
"$check" -j 4 -l en_US "${odd_list[@]}" >"$config/j4.txt" 2>"$config/j4.err" || true
free=$(free_cores)
# One run of each in turn, five times, the best of each kept: a load that comes and goes
# on the machine then weighs on both alike.
one="" four=""
for ((round = 0; round < 5; ++round)); do
    read -r s _ < <(rounds=1 measure "$check" -j 1 -l en_US "$parts"/part*)
    if [ -z "$one" ] || awk -v a="$s" -v b="$one" 'BEGIN { exit !(a < b) }'; then
        one=$s
        one_cpu=$(cat "$config/cpu")
    fi
    read -r s _ < <(rounds=1 measure "$check" -j 4 -l en_US "$parts"/part*)
    if [ -z "$four" ] || awk -v a="$s" -v b="$four" 'BEGIN { exit !(a < b) }'; then
        four=$s
        four_cpu=$(cat "$config/cpu")
    fi
done
awk -v a="$four" -v b="$one" -v ac="$four_cpu" -v bc="$one_cpu" -v r="$results" \
    -v same="$(cmp -s "$config/j1.txt" "$config/j4.txt" && cmp -s "$config/j1.err" "$config/j4.err" && echo 1 || echo 0)" \
    -v free="$free" -v cores="$(nproc)" 'BEGIN {
    printf "-j 4 over 100 files: %.3f s, CPU %.3f s; -j 1: %.3f s, CPU %.3f s; speed-up %.2f (target at least 3 with 4 free cores; %.1f of %d cores free before the run); report %s\n",
        a, ac, b, bc, b / a, free, cores, same ? "identical" : "DIFFERENT"
    printf "-j 4 vs -j 1 by CPU time: CPU ratio %.2f, so at most %.2f times as fast on 4 free cores\n", ac / bc, 4 * bc / ac
    printf "-j 4 vs -j 1: %s%s\n", ((b / a >= 3 && same) ? "met" : "not met"), (free < 4 ? sprintf(" (only %.1f cores were free)", free) : "") >> r
}'
echo "targets:"
cat "$results"

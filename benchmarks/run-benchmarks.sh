#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Builds the benchmark programs if needed, runs every bench_* program of the build
# tree and bench-checker.sh, and prints the lines with their ratios and verdicts. The full output of each program is
# kept in <build>/benchmarks/<program>.log.
# Usage: run-benchmarks.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$root/build}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTHEL_BUILD_BENCHMARKS=ON
elif ! grep -q '^ORTHEL_BUILD_BENCHMARKS:BOOL=ON' "$build/CMakeCache.txt"; then
    cmake "$build" -DORTHEL_BUILD_BENCHMARKS=ON
fi
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake --build "$build" --parallel "$jobs"

status=0
found=0
while IFS= read -r program; do
    found=1
    name=$(basename "$program")
    if ! "$program" >"$build/benchmarks/$name.log" 2>&1; then
        echo "$name: failed, see $build/benchmarks/$name.log"
        status=1
    fi
    grep -iE 'ratio|: (met|not met)$|peak memory' "$build/benchmarks/$name.log" || true
done < <(find "$build/benchmarks" -maxdepth 1 -type f -name 'bench_*' -perm -u+x | sort)

# orthel-check as a whole process against the engines' floors and the engines' own tools.
if ! "$root/benchmarks/bench-checker.sh" "$build" >"$build/benchmarks/bench-checker.log" 2>&1; then
    echo "bench-checker.sh: failed, see $build/benchmarks/bench-checker.log"
    status=1
fi
grep -E 'ratio|: (met|not met)' "$build/benchmarks/bench-checker.log" || true

if [ "$found" -eq 0 ]; then
    echo "no benchmark programs in $build/benchmarks"
    exit 1
fi
exit $status

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Builds the fuzz targets of autotests/fuzz with clang and libFuzzer (AddressSanitizer
# and UndefinedBehaviorSanitizer on) into their own tree and runs each for a bounded
# time. Fails on the first crash, leak, sanitizer report or broken invariant; the
# input that caused it is left in <build>/fuzz-artifacts/<target>/.
#
# Usage: run-fuzzers.sh [SECONDS_PER_TARGET] [TARGET...]
#   SECONDS_PER_TARGET  default 30; the targets run one after the other
#   TARGET              e.g. fuzz_tokenizers; default all targets
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_JOBS (parallel targets, default 1),
# ORTHEL_WERROR=ON (warnings are errors).
# New inputs the fuzzer finds go to <build>/fuzz-corpus/<target>/, never into the tree;
# copy a small one into autotests/fuzz/corpus/<target>/ to keep it as a regression input.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-30}"
shift || true
jobs="${FUZZ_JOBS:-1}"

"$root/scripts/install-dependencies.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DORTHEL_FUZZ=ON -DORTHEL_BUILD_BENCHMARKS=OFF -DORTHEL_BUILD_EXAMPLES=OFF "-DORTHEL_WERROR=${ORTHEL_WERROR:-OFF}"
cmake --build "$build" --parallel "$(nproc)" --target orthel_fuzzers

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for path in "$root"/autotests/fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$path" .cpp)")
    done
fi

# shellcheck source=/dev/null
source "$build/autotests/fuzz/fuzz-environment.sh"

run_target() {
    local target=$1
    local corpus="$build/fuzz-corpus/$target" artifacts="$build/fuzz-artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    # -timeout: an input that takes longer than 10 s counts as a hang; -rss_limit_mb
    # as an out-of-memory finding; the seeds are read, new inputs go to $corpus.
    "$build/autotests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$root/autotests/fuzz/corpus/$target" \
        > "$build/fuzz-$target.log" 2>&1
}

status=0
finish() {
    local pid=$1 target=$2 result=ok
    wait "$pid" || { result=FAILED; status=1; }
    local runs
    runs=$(awk '/^stat::number_of_executed_units/ {print $2}' "$build/fuzz-$target.log")
    echo "$result $target: ${runs:-?} executions in ${seconds} s, log $build/fuzz-$target.log"
}

pids=()
names=()
for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
    names+=("$target")
    if [[ ${#pids[@]} -ge $jobs ]]; then
        finish "${pids[0]}" "${names[0]}"
        pids=("${pids[@]:1}")
        names=("${names[@]:1}")
    fi
done
for i in "${!pids[@]}"; do
    finish "${pids[$i]}" "${names[$i]}"
done
if [[ $status -ne 0 ]]; then
    echo "Fuzzing found faults; the inputs are in $build/fuzz-artifacts/" >&2
fi
exit $status

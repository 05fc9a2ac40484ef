#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# The sanitized test pass: builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer into its own tree (build-asan by default) and runs the
# whole suite there. Any report (memory error, undefined behaviour, leak) stops the
# test that made it and fails the run. Usage: run-sanitized-tests.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-${ASAN_BUILD_DIR:-$root/build-asan}}"
"$root/scripts/install-dependencies.sh"
# Benchmarks and examples add nothing to the suite; Debug keeps the build quick and
# the stack traces exact.
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DORTHEL_SANITIZE=ON \
    -DORTHEL_BUILD_BENCHMARKS=OFF -DORTHEL_BUILD_EXAMPLES=OFF
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

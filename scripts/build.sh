#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Configures and builds Orthel with all cores. Usage: build.sh [BUILD_DIR] [extra cmake args...]
# Environment: ORTHEL_WERROR=ON makes every warning in our code an error (CI sets it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$root/build}"
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DORTHEL_WERROR=${ORTHEL_WERROR:-OFF}" "$@"
cmake --build "$build" --parallel "$(nproc)"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# The test command: installs what is missing, builds, runs the whole suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-dependencies.sh"
"$root/scripts/build.sh" "$build"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

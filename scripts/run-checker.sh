#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# The main job: installs what is missing, builds, and checks the sample text with
# orthel-check, the en_US dictionary of the backend that serves it first, language detection on.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-dependencies.sh"
"$root/scripts/build.sh" "$build"
export QT_PLUGIN_PATH="$build/plugins"
status=0
"$build/bin/orthel-check" --backend Hunspell --language en_US --detect --suggest=3 "$root/examples/sample.txt" || status=$?
# 1 means misspellings were found, which is what the sample is for.
[[ $status -le 1 ]]

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Fails when a C++ source of the tree differs from what clang-format 14 makes of it with
# the tree's .clang-format, and names the files. Fix them with `clang-format-14 -i FILE...`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
"$root/scripts/install-dependencies.sh"
# The tracked sources and the ones not yet added; a fresh clone has only the first.
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.h.in')
unformatted=()
for file in "${files[@]}"; do
    if ! clang-format-14 --dry-run --Werror "$file" 2> /dev/null; then
        unformatted+=("$file")
    fi
done
if [[ ${#unformatted[@]} -ne 0 ]]; then
    echo "Not formatted with clang-format-14 (.clang-format):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "All ${#files[@]} C++ sources are formatted."

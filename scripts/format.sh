#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats the C++ sources the repository tracks in the house style
# (.clang-format). With --check, changes nothing and fails, listing the files,
# when any file is not in that style.
#
#   format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --check ]]; then
  bad=()
  for file in "${files[@]}"; do
    clang-format --style=file "$file" | cmp -s - "$file" || bad+=("$file")
  done
  if ((${#bad[@]})); then
    printf 'Not in the house style (run scripts/format.sh):\n' >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
  fi
else
  clang-format --style=file -i "${files[@]}"
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build lacks (scripts/deps.sh), builds a preset and runs
# every test of it.
#
#   test.sh [--preset dev|asan] [CMAKE CONFIGURE ARGUMENTS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=dev
[[ ${1:-} == --preset ]] && { preset=${2:?--preset needs a name}; shift 2; }
"$top/scripts/deps.sh"
"$top/scripts/build.sh" --preset "$preset" "$@"
cd "$top"
ctest --preset "$preset" --parallel "$(nproc)"

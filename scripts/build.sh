#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the project into build/ (or $GRAVOK_BUILD_DIR).
# Extra arguments go to the CMake configure step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${GRAVOK_BUILD_DIR:-$top/build}
"$top/scripts/deps.sh"
if [[ ! -f "$dir/CMakeCache.txt" || $# -gt 0 ]]; then
  cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE="${GRAVOK_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the cup's tournament server and starts it on http://localhost:8080/
# with its results in ~/.local/share/vantorel-gravok-cup-server/. Arguments
# go to gravok-cupd (see --help), e.g. --listen 0.0.0.0:8080. Ctrl+C stops it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${GRAVOK_BUILD_DIR:-$top/build}
"$top/scripts/deps.sh"
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE="${GRAVOK_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
fi
cmake --build "$dir" --target gravok-cupd --parallel "$(nproc)"
exec "$dir/bin/gravok-cupd" "$@"

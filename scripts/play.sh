#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${GRAVOK_BUILD_DIR:-$top/build}
"$top/scripts/build.sh" "$@"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: the game needs a desktop session (DISPLAY or WAYLAND_DISPLAY)." >&2
  exit 1
fi
exec "$dir/bin/gravok"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build lacks (scripts/deps.sh), builds the game (the dev
# preset, into build/) and starts it. Arguments go to scripts/build.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh" "$@"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: the game needs a desktop session (DISPLAY or WAYLAND_DISPLAY)." >&2
  exit 1
fi
exec "$("$top/scripts/preset-dir.sh" dev)/bin/gravok"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the cup's tournament server (the dev preset, into build/) and starts it on http://localhost:8080/
# with its results in ~/.local/share/vantorel-gravok-cup-server/. Arguments
# go to gravok-cupd (see --help), e.g. --listen 0.0.0.0:8080. Ctrl+C stops it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh" --target gravok-cupd
exec "$("$top/scripts/preset-dir.sh" dev)/bin/gravok-cupd" "$@"

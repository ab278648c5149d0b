#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${GRAVOK_BUILD_DIR:-$top/build}
"$top/scripts/build.sh" "$@"
# Sanitizer builds: leaks inside system libraries are not ours to report.
export LSAN_OPTIONS="suppressions=$top/tests/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300

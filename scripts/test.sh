#!/usr/bin/env bash
# Builds the project and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${GRAVOK_BUILD_DIR:-$top/build}
"$top/scripts/build.sh" "$@"
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300

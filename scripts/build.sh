#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one of the presets of CMakePresets.json (dev, asan,
# release, fuzz; dev by default, into build/). Installs nothing: the packages
# the build needs come from scripts/deps.sh.
#
#   build.sh [--preset NAME] [--target TARGET]... [CMAKE CONFIGURE ARGUMENTS]
#
# The tree is configured when it has not been yet or when configure
# arguments are given (e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=dev
targets=()
configure=()
while (($#)); do
  case $1 in
    --preset) preset=${2:?--preset needs a name}; shift 2 ;;
    --target) targets+=(--target "${2:?--target needs a name}"); shift 2 ;;
    *) configure+=("$1"); shift ;;
  esac
done

cd "$top"
dir=$(scripts/preset-dir.sh "$preset")
if [[ ! -f $dir/CMakeCache.txt || ${#configure[@]} -gt 0 ]]; then
  cmake --preset "$preset" "${configure[@]}" >/dev/null
fi
cmake --build --preset "$preset" --parallel "$(nproc)" "${targets[@]}"

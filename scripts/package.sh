#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a Release build in build-release/ (or
# $GRAVOK_PACKAGE_DIR) and checks it as a distribution would: lintian with
# no errors and no warnings, and appstreamcli on the package's files.
# Prints the package's path last. Extra arguments go to the CMake configure
# step (e.g. -DGRAVOK_PACKAGE_MAINTAINER="Name <address>").
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${GRAVOK_PACKAGE_DIR:-$top/build-release}
"$top/scripts/deps.sh"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Only what the package holds is built: the game and its compressed
# documents (installing then does not build everything first).
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DGRAVOK_BUILD_TESTS=OFF \
  -DGRAVOK_BUILD_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target gravok gravok_package_docs
rm -f "$dir"/vantorel-gravok-cup_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(echo "$dir"/vantorel-gravok-cup_*.deb)
[[ -f $deb ]] || { echo "cpack made no package" >&2; exit 1; }

echo "== lintian ==" >&2
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >&2

echo "== appstreamcli validate-tree ==" >&2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
appstreamcli validate-tree --no-net "$tree" >&2

echo "$deb"

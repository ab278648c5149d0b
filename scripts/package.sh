#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two Debian packages, the game and its tournament server, from
# one build of the release preset (build-release/) and checks
# them as a distribution would: lintian with no errors and no warnings on
# each, appstreamcli on the game's files, and the game's package free of the
# server. Prints the game's package path, then the server's, last.
# Extra arguments go to the CMake configure step
# (e.g. -DGRAVOK_PACKAGE_MAINTAINER="Name <address>").
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$("$top/scripts/preset-dir.sh" release)
"$top/scripts/deps.sh"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Only what the packages hold is built: the two programs and the compressed
# documents (the preset keeps installing from building everything first). Its
# prefix is the packages' own, since the service unit names the server by its
# path.
"$top/scripts/build.sh" --preset release --target gravok --target gravok-cupd \
  --target gravok_package_docs "${launcher[@]}" "$@"
rm -f "$dir"/vantorel-gravok-cup_*.deb "$dir"/vantorel-gravok-cup-server_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
game=$(echo "$dir"/vantorel-gravok-cup_*.deb)
server=$(echo "$dir"/vantorel-gravok-cup-server_*.deb)
for deb in "$game" "$server"; do
  [[ -f $deb ]] || { echo "cpack made no package $deb" >&2; exit 1; }
done

for deb in "$game" "$server"; do
  echo "== lintian $(basename "$deb") ==" >&2
  lintian --fail-on error,warning --tag-display-limit 0 "$deb" >&2
done

echo "== the game's package holds no part of the server ==" >&2
if dpkg-deb -c "$game" | grep -E 'gravok-cupd|systemd|/etc/'; then
  echo "the game's package holds server files (above)" >&2
  exit 1
fi

echo "== appstreamcli validate-tree ==" >&2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$game" "$tree"
appstreamcli validate-tree --no-net "$tree" >&2

echo "$game"
echo "$server"

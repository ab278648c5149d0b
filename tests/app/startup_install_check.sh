#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks that everything a
# desktop needs to offer the game is where it looks for it.
# Usage: startup_install_check.sh <build-dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr

cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
expect_file() {
  if [[ ! -f "$prefix/$1" ]]; then
    echo "missing: $1" >&2
    failures=$((failures + 1))
  fi
}
expect_file games/gravok
expect_file share/applications/vantorel-gravok-cup.desktop
expect_file share/metainfo/org.vantorel.GravokCup.metainfo.xml
expect_file share/games/vantorel-gravok-cup/hgravok.html
for wav in move clear new GameOver; do expect_file "share/games/vantorel-gravok-cup/WAV/$wav.wav"; done
expect_file share/man/man6/gravok.6.gz
expect_file share/doc/vantorel-gravok-cup/copyright
expect_file share/doc/vantorel-gravok-cup/changelog.Debian.gz
expect_file share/icons/hicolor/scalable/apps/vantorel-gravok-cup.svg
for size in 16 32 48 64 128 256; do
  expect_file "share/icons/hicolor/${size}x${size}/apps/vantorel-gravok-cup.png"
done
# The modules, in the game's private library folder.
for module in gravok-sound.so gravok-svg.so; do
  [[ -n $(find "$prefix" -path "*/lib*/vantorel-gravok-cup/$module") ]] ||
    { echo "missing: the module $module" >&2; failures=$((failures + 1)); }
done
[[ -x "$prefix/games/gravok" ]] || { echo "games/gravok is not executable" >&2; failures=$((failures + 1)); }

# The desktop entry starts what was installed and names the installed icon.
desktop=$prefix/share/applications/vantorel-gravok-cup.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -x "$prefix/games/$exec_name" ]] || { echo "Exec=$exec_name is not installed in games" >&2; failures=$((failures + 1)); }
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ]] ||
  { echo "Icon=$icon_name is not installed" >&2; failures=$((failures + 1)); }
grep -q '<launchable type="desktop-id">vantorel-gravok-cup.desktop</launchable>' \
  "$prefix/share/metainfo/org.vantorel.GravokCup.metainfo.xml" ||
  { echo "the metainfo does not launch the desktop entry" >&2; failures=$((failures + 1)); }

# What a software centre reads: the description, the menu entry and the icon
# it names, together.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$work" >&2 ||
    { echo "appstreamcli validate-tree found problems" >&2; failures=$((failures + 1)); }
fi

if [[ $failures -ne 0 ]]; then
  echo "$failures problem(s) with the installed files" >&2
  exit 1
fi
echo "installed files are in place"

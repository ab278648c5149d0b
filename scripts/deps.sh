#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game needs to build, run and test.
# Packages that are already installed are skipped, so a prepared machine
# goes straight on.
set -euo pipefail

packages=(
  cmake g++ make pkg-config python3
  clang-format clang-tidy  # the house style, checked by CI
  qt6-base-dev qt6-svg-dev libqt6svg6
  libasound2-dev
  libsdl2-dev  # the gamepad module: SDL's game controllers and their mapping database
  libfontconfig-dev liblz4-dev  # font set-up at start, the pre-rendered pictures
  zlib1g-dev  # replays travel gzip-compressed
  libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2
  xvfb xauth xdotool imagemagick x11-utils
  weston qt6-wayland openbox
  appstream desktop-file-utils dpkg-dev file
  lintian reuse
  # the cup server, its browser test and its load test
  libmicrohttpd-dev libqt6sql6-sqlite libqt6sql6-psql postgresql
  libicu-dev  # the cup's look-alike names (ICU's spoof checker; Qt links ICU already)
  chromium chromium-driver python3-selenium wrk curl
  fonts-noto-color-emoji fonts-wqy-zenhei  # players' names in the browser test's screenshots
)
if [[ "${GRAVOK_DEPS_EXTRA:-}" != "" ]]; then
  read -r -a extra <<<"$GRAVOK_DEPS_EXTRA"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

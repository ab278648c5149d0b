#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland desktop: weston's headless compositor (software
# rendering, a plain green desktop) shows the game window, and a screenshot
# must show the desktop in the corners of the window's bounding box, i.e. the
# hexagon cut out of it, and the game inside. Weston's protocol log must show
# the hexagon handed over as the window's input region, so clicks in the
# corners reach whatever lies behind.
#
#   wayland_shape_test.sh BUILD_DIR
#
# GRAVOK_WAYLAND_SHOT=FILE keeps the screenshot. Skips (status 77) where weston, its screenshooter or Qt's Wayland platform
# are missing; scripts/deps.sh installs them.
set -euo pipefail
build=$1
skip() { echo "SKIP: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"
command -v convert >/dev/null || skip "ImageMagick is not installed"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-generic.so >/dev/null 2>&1 || skip "qt6-wayland is not installed"

source "$(dirname "$0")/../../scripts/work-folder.sh"
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff00ff00
panel-position=none
locking=false
animation=none
startup-animation=none
INI
socket=gravok-test-$$
# --debug opens the screenshooter to any client.
weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 --debug \
  --config="$work/weston.ini" --width=1024 --height=768 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/$socket ]] && break; sleep 0.1; done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || { cat "$work/weston.log"; echo "weston did not start"; exit 1; }
export WAYLAND_DISPLAY=$socket

mkdir "$work/game"
cp "$build/bin/gravok" "$work/game/"
printf '[Common]\nSoundOn=0\n[StartUp]\nDoNotShow=1\n' >"$work/game/gravok.ini"
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client GRAVOK_BOXES_TO_STDERR=1 \
  "$work/game/gravok" >"$work/game.out" 2>"$work/game.log" &
pids+=($!)

# The window is on the screen once the screenshot holds more than the desktop.
shot=$work/shot.png
box=""
for _ in $(seq 60); do
  sleep 0.5
  (cd "$work" && rm -f wayland-screenshot*.png && timeout 10 weston-screenshooter >/dev/null 2>&1) || continue
  mv "$work"/wayland-screenshot*.png "$shot" 2>/dev/null || continue
  # Bounding box of everything that is not the desktop's green: WxH+X+Y.
  box=$(convert "$shot" -fill black -opaque 'rgb(0,255,0)' -fill white +opaque black -trim \
          -format '%wx%h%O' info: 2>/dev/null || true)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] > 500)) && break
  box=""
done
[[ -n $box ]] || { tail -5 "$work/game.log"; echo "FAIL: the game window never appeared"; exit 1; }
w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
echo "window's bounding box on the screen: ${w}x${h} at $x,$y"

[[ -n ${GRAVOK_WAYLAND_SHOT:-} ]] && cp "$shot" "$GRAVOK_WAYLAND_SHOT"
pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
status=0
green="srgb(0,255,0)"
for corner in "$((x + 3)) $((y + 3))" "$((x + w - 4)) $((y + 3))" \
              "$((x + 3)) $((y + h - 4))" "$((x + w - 4)) $((y + h - 4))"; do
  p=$(pixel $corner)
  if [[ $p != "$green" ]]; then
    echo "FAIL: corner ($corner) shows $p, not the desktop"
    status=1
  fi
done
centre=$(pixel $((x + w / 2)) $((y + h / 2)))
if [[ $centre == "$green" ]]; then echo "FAIL: the window's centre shows the desktop"; status=1; fi

# The last input region handed to the window's surface is a region (the
# hexagon), not the whole surface (nil).
region=$(grep -a 'wl_surface@[0-9]*\.set_input_region' "$work/game.log" | tail -1 || true)
echo "last input region request: ${region:-none}"
if [[ -z $region || $region == *"set_input_region(nil)"* ]]; then
  echo "FAIL: the hexagon is not the window's input region"
  status=1
fi
((status == 0)) && echo "PASS: the window is a hexagon on the Wayland desktop"
exit $status

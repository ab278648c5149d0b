#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland desktop: weston (its X11 back end on a private Xvfb,
# software rendering, a plain green desktop) shows the game window, at
# QT_SCALE_FACTOR 1 and 2.
#  - A screenshot must show the desktop in the corners of the window's
#    bounding box, i.e. the hexagon cut out of it, and the game inside.
#  - Weston's protocol log must show the hexagon handed over as the window's
#    input region, so clicks in the corners reach whatever lies behind.
#  - Moves, turns and a drop of Hex gravok, played with keys sent to weston,
#    must leave the window as the same state drawn afresh: a pause and a
#    resume draw the well whole again, and nothing may change but lines
#    along the cells' edges (below).
#
#   wayland_shape_test.sh BUILD_DIR
#
# GRAVOK_WAYLAND_SHOTS=FOLDER keeps the screenshots. Skips (status 77) where
# Xvfb, xdotool, weston, its screenshooter, ImageMagick or Qt's Wayland
# platform are missing; scripts/deps.sh installs them.
set -euo pipefail
build=$1
skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool weston weston-screenshooter convert compare; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-generic.so >/dev/null 2>&1 || skip "qt6-wayland is not installed"

source "$(dirname "$0")/../../scripts/work-folder.sh"
shots=${GRAVOK_WAYLAND_SHOTS:-$work/shots}
mkdir -p "$shots"
# Large enough for the window at scale 2 (1152 x 998).
screen_w=1600 screen_h=1200
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 -u "$fd" number || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$number"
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
weston --backend=x11-backend.so --use-pixman --socket="$socket" --idle-time=0 --debug \
  --config="$work/weston.ini" --width="$screen_w" --height="$screen_h" >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/$socket ]] && break; sleep 0.1; done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || { cat "$work/weston.log"; echo "weston did not start"; exit 1; }
export WAYLAND_DISPLAY=$socket
output=""
for _ in $(seq 100); do
  output=$(xdotool search --class 'Weston Compositor' 2>/dev/null | head -1) && [[ -n $output ]] && break
  sleep 0.1
done
[[ -n $output ]] || { echo "weston's window did not appear"; exit 1; }

mkdir "$work/game"
cp "$build/bin/gravok" "$work/game/"
cp "$build/bin/gravok-svg.so" "$work/game/" 2>/dev/null || true
# Hex gravok in training at "Full manual": nothing falls unless a key says
# so, and the screen holds still between the keys.
cat >"$work/game/gravok.ini" <<'INI'
[Common]
GameType=0
SoundOn=0
[GameType0]
Tournament=0
Speed=0
ShowNext=1
[StartUp]
DoNotShow=1
INI

# A screenshot of weston's screen into $1. Weston draws its pointer in the
# top left corner, where nothing moves it: that corner is painted as the
# desktop. (A window placed there has no pixels in it: they lie outside the
# hexagon.)
screenshot() {
  (cd "$work" && rm -f wayland-screenshot*.png && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
  convert "$work"/wayland-screenshot*.png -fill 'rgb(0,255,0)' -draw 'rectangle 0,0 31,31' -alpha off "$1"
}
# A screenshot taken once the screen has stopped changing: two in a row
# that agree, some time apart.
settled() {
  screenshot "$work/last.png" || return 1
  for _ in $(seq 20); do
    sleep 0.3
    screenshot "$1" || return 1
    [[ $(compare -metric AE "$1" "$work/last.png" null: 2>&1) == 0 ]] && return 0
    mv "$1" "$work/last.png"
  done
  return 1
}
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# How many pixels differ between the window's box in two screenshots, and
# how many of them remain when the difference is eroded by a 3 x 3 square.
# Neighbouring hexagons share the pixels of their common edge, which show
# whichever cell was drawn last: lines one device pixel wide may differ and
# vanish in the erosion; a wrongly drawn patch does not.
differing() {
  convert "$1" "$2" -crop "$box" +repage -compose difference -composite -threshold 0 \
    \( +clone -morphology Erode Square:1 \) \
    -format '%[fx:round(mean*w*h)] ' info: | awk '{print $1, $2}'
}

status=0
for scale in 1 2; do
  echo "--- QT_SCALE_FACTOR=$scale"
  QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=$scale WAYLAND_DEBUG=client GRAVOK_BOXES_TO_STDERR=1 \
    "$work/game/gravok" >"$work/game.out" 2>"$work/game-$scale.log" &
  game=$!
  pids+=("$game")

  # The window is on the screen once the screenshot holds more than the desktop.
  box=""
  for _ in $(seq 60); do
    sleep 0.5
    screenshot "$work/first.png" || continue
    # Bounding box of everything that is not the desktop's green: WxH+X+Y.
    box=$(convert "$work/first.png" -fill black -opaque 'rgb(0,255,0)' -fill white +opaque black -trim \
            -format '%wx%h%O' info: 2>/dev/null || true)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && ((BASH_REMATCH[1] > 500 * scale)) && break
    box=""
  done
  [[ -n $box ]] || { tail -5 "$work/game-$scale.log"; echo "FAIL: the game window never appeared"; exit 1; }
  w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
  echo "window's bounding box on the screen: ${w}x${h} at $x,$y"
  settled "$shots/first-$scale.png" || { echo "FAIL: the first frame never settled"; exit 1; }

  green="srgb(0,255,0)"
  for corner in "$((x + 3)) $((y + 3))" "$((x + w - 4)) $((y + 3))" \
                "$((x + 3)) $((y + h - 4))" "$((x + w - 4)) $((y + h - 4))"; do
    p=$(pixel "$shots/first-$scale.png" $corner)
    if [[ $p != "$green" ]]; then
      echo "FAIL: corner ($corner) shows $p, not the desktop"
      status=1
    fi
  done
  if [[ $(pixel "$shots/first-$scale.png" $((x + w / 2)) $((y + h / 2))) == "$green" ]]; then
    echo "FAIL: the window's centre shows the desktop"
    status=1
  fi

  # The last input region handed to the window's surface is a region (the
  # hexagon), not the whole surface (nil).
  region=$(grep -a 'wl_surface@[0-9]*\.set_input_region' "$work/game-$scale.log" | tail -1 || true)
  echo "last input region request: ${region:-none}"
  if [[ -z $region || $region == *"set_input_region(nil)"* ]]; then
    echo "FAIL: the hexagon is not the window's input region"
    status=1
  fi

  # Weston hands the keys of its X window to the window it has focused: the
  # game's, shown last. Moves and turns of the first piece, a drop (Space),
  # then moves and turns of the next one.
  xdotool windowfocus --sync "$output"
  xdotool key --delay 150 Left Up Right Right Up Left Left Up Down Up Right Right
  xdotool key space
  xdotool key --delay 150 Up Left Left Up Right Up
  settled "$shots/played-$scale.png" || { echo "FAIL: the screen never settled after the moves"; exit 1; }
  read -r moved _ < <(differing "$shots/first-$scale.png" "$shots/played-$scale.png")
  if ((moved == 0)); then
    echo "FAIL: the keys changed nothing in the window"
    status=1
  fi
  # End pauses and resumes; each time the well is drawn afresh.
  xdotool key End
  settled "$shots/paused-$scale.png" || { echo "FAIL: the screen never settled after the pause"; exit 1; }
  xdotool key End
  settled "$shots/afresh-$scale.png" || { echo "FAIL: the screen never settled after the resume"; exit 1; }
  read -r changed patches < <(differing "$shots/played-$scale.png" "$shots/afresh-$scale.png")
  echo "pixels the keys changed: $moved; differing from the well drawn afresh: $changed," \
       "of them in patches: $patches"
  if ((patches > 0)); then
    echo "FAIL: the moves left patches that the well drawn afresh does not have"
    convert "$shots/played-$scale.png" "$shots/afresh-$scale.png" -crop "$box" +repage \
      -compose difference -composite -threshold 0 "$shots/difference-$scale.png"
    status=1
  fi

  kill "$game"
  wait "$game" 2>/dev/null || true
done
((status == 0)) && echo "PASS: the window is a hexagon on the Wayland desktop and plays without trails"
exit $status

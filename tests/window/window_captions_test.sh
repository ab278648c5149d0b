#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The captions of the game's windows as the desktop shows them (nothing
# appended), the help window closing with Escape, and, with a window manager
# (Openbox, where installed), the dialogs centred on the game window by their
# real frames; on a virtual X server.
#
#   window_captions_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../../scripts/work-folder.sh"
cp "$build/bin/gravok" "$work/"
cp "$build/bin/hgravok.html" "$work/"
printf '[Common]\nSoundOn=0\n[StartUp]\nDoNotShow=1\n' >"$work/gravok.ini"
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 -u "$fd" number || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$number" XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
GRAVOK_BOXES_TO_STDERR=1 QT_QPA_PLATFORM=xcb "$work/gravok" >/dev/null 2>&1 &
pids+=($!)

# Waits up to 30 s for a window with exactly this caption; prints its id.
find_window() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep . && return 0
    sleep 0.1
  done
  return 1
}
# Waits up to 10 s for the caption to disappear from the screen.
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# The centre of a window's frame (the window plus what the window manager
# added around it), on the screen.
frame_centre() {
  local x y w h l=0 r=0 t=0 b=0
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n $extents ]] && IFS=, read -r l r t b <<<"$extents"
  echo $(((x - l) + (w + l + r) / 2)) $(((y - t) + (h + t + b) / 2))
}
status=0
main=$(find_window "Vantorel Gravok Cup") || { echo "FAIL: no game window"; exit 1; }
for step in "F3|Game options" "F4|Score table" "F1|Vantorel Gravok Cup Help"; do
  key=${step%%|*} caption=${step#*|}
  xdotool windowactivate "$main" 2>/dev/null || xdotool windowfocus "$main"
  xdotool key "$key"
  if window=$(find_window "$caption"); then
    # The caption desktops show is the UTF-8 name, where Qt may append the
    # application's display name.
    shown=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    if [[ $shown == "$caption" ]]; then
      echo "$key shows \"$caption\""
    else
      echo "FAIL: $key shows \"$shown\", not \"$caption\""
      status=1
    fi
    if [[ $key != F1 ]]; then
      sleep 1
      read -r mx my < <(frame_centre "$main")
      read -r dx dy < <(frame_centre "$window")
      if ((dx - mx > 1 || mx - dx > 1 || dy - my > 1 || my - dy > 1)); then
        echo "FAIL: \"$caption\" is centred at $dx,$dy, the game window at $mx,$my"
        status=1
      else
        echo "  centred on the game window ($dx,$dy)"
      fi
    fi
    xdotool windowfocus "$window"
    xdotool key Escape
    if gone "$caption"; then echo "  Escape closes it"; else echo "FAIL: Escape leaves \"$caption\" open"; status=1; fi
  else
    echo "FAIL: $key shows no window captioned \"$caption\"; visible captions:"
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$w"; done
    status=1
  fi
done
exit $status

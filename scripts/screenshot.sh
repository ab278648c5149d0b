#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshot the software centre shows: starts the game of a build
# tree on a private Xvfb, plays a few pieces of Hex gravok, and saves the
# game window as a PNG, transparent outside its hexagon.
# Usage: scripts/screenshot.sh [BUILD_DIR] [OUT.png]
#   defaults: build/ and packaging/screenshots/gravok-window.png
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
out=${2:-$top/packaging/screenshots/gravok-window.png}
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
source "$top/scripts/xvfb-game.sh"

# Full manual speed: nothing falls unless a key says so, so the picture shows
# exactly the moves below.
start_private_game "$build" 0
import -window root "$work/empty.png"   # the bare screen, to tell the window from it

"$work/gravok" >"$work/game.log" 2>&1 &
game=$!
win=
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --name '^Vantorel Gravok Cup$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    ((WIDTH > 372)) && win=$w && break 2
  done
  sleep 0.1
done
[[ -n $win ]] || { cat "$work/game.log" >&2; echo "no game window" >&2; exit 1; }

# A handful of pieces spread over the well: each line is "turns sideways".
xdotool windowfocus --sync "$win"
while read -r turns side; do
  for ((i = 0; i < turns; i++)); do xdotool key Up; done
  key=Right
  ((side < 0)) && key=Left && side=$((-side))
  for ((i = 0; i < side; i++)); do xdotool key "$key"; done
  xdotool key space
  sleep 0.2
done <<'MOVES'
0 -4
1 -1
2 2
0 4
1 0
3 -3
0 3
MOVES
sleep 0.5
import -window root "$work/played.png"

# Pixels outside the hexagon show the bare screen: the unchanged area that
# touches the window's corners becomes transparent.
geometry=${WIDTH}x${HEIGHT}+${X}+${Y}
last_x=$((WIDTH - 1)) last_y=$((HEIGHT - 1))
convert "$work/empty.png" "$work/played.png" -crop "$geometry" +repage \
  -compose difference -composite -colorspace gray -threshold 0 \
  -fill gray50 -draw "color 0,0 floodfill" -draw "color $last_x,0 floodfill" \
  -draw "color 0,$last_y floodfill" -draw "color $last_x,$last_y floodfill" \
  -fill white +opaque gray50 -fill black -opaque gray50 "$work/mask.png"
mkdir -p "$(dirname "$out")"
convert "$work/played.png" -crop "$geometry" +repage "$work/mask.png" -alpha off \
  -compose CopyOpacity -composite -strip "PNG32:$out"
echo "$out (${WIDTH}x${HEIGHT})"

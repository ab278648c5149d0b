#!/usr/bin/env bash
# Measures the game window under Xvfb: start-up to the mapped window (seven
# starts), resident memory, and CPU use over 20 s while playing at "Medium"
# speed and over 20 s while paused.
#
#   scripts/measure-window.sh [BUILD_DIR]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}

source "$(dirname "$0")/xvfb-game.sh"
start_private_game "$build" 2  # "Medium"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

for i in 1 2 3 4 5 6 7; do
  start=$(date +%s%N)
  "$work/gravok" >/dev/null 2>&1 &
  game=$!
  until xdotool search --onlyvisible --name "Vantorel Gravok Cup" >/dev/null 2>&1; do sleep 0.001; done
  echo "start-up $i: $(( ($(date +%s%N) - start) / 1000000 )) ms"
  if ((i < 7)); then kill "$game"; wait "$game" 2>/dev/null || true; fi
done

window=$(xdotool search --onlyvisible --name "Vantorel Gravok Cup" | head -1)
xdotool windowfocus "$window"
sleep 2
grep VmRSS "/proc/$game/status"
hz=$(getconf CLK_TCK)
t0=$(cpu_ticks "$game"); sleep 20; t1=$(cpu_ticks "$game")
echo "playing Medium: $(( (t1 - t0) * 1000 / hz )) ms of CPU in 20 s"
xdotool key End
sleep 1
t0=$(cpu_ticks "$game"); sleep 20; t1=$(cpu_ticks "$game")
echo "paused: $(( (t1 - t0) * 1000 / hz )) ms of CPU in 20 s"

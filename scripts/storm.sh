#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Hammers a running game with random keys and clicks under Xvfb, then checks
# that it is still alive and still answers: F5 must still toggle the sound
# setting in gravok.ini.
#
#   scripts/storm.sh [SECONDS] [BUILD_DIR]
#
# Needs xvfb, xdotool (scripts/deps.sh installs them). Uses a private copy of
# the game in a temporary folder, so the build's own settings stay untouched.
set -euo pipefail
seconds=${1:-60}
build=${2:-$(cd "$(dirname "$0")/.." && pwd)/build}

source "$(dirname "$0")/xvfb-game.sh"
start_private_game "$build" 3

"$work/gravok" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Vantorel Gravok Cup" | head -1)
read -r wx wy < <(xdotool getwindowgeometry "$window" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')

# F9 (minimise) and F10 / the close button would end the storm early: not
# sent. Everything else, including dialogs opened by F3, F4 and F1, is fair.
keys=(Left Right Up Down space Return KP_Enter End Pause Escape F2 F3 F4 F5 F1 F12
      KP_Add KP_Subtract KP_2 KP_4 KP_5 KP_6 KP_8 Tab y n Escape Escape)

end=$((SECONDS + seconds))
count=0
while ((SECONDS < end)); do
  kill -0 "$game" 2>/dev/null || { echo "storm: the game died"; cat "$work/game.log"; exit 1; }
  if ((RANDOM % 4 == 0)); then
    # A click anywhere in the window's box, mostly on the buttons' side.
    x=$((wx + RANDOM % 560)); y=$((wy + RANDOM % 490))
    xdotool mousemove "$x" "$y" click $((RANDOM % 3 == 0 ? 3 : 1)) 2>/dev/null || true
  else
    key=${keys[RANDOM % ${#keys[@]}]}
    if ((RANDOM % 8 == 0)); then
      xdotool keydown "$key" sleep 0.3 keyup "$key" 2>/dev/null || true  # held: auto-repeat
    else
      xdotool key "$key" 2>/dev/null || true
    fi
  fi
  count=$((count + 1))
  ((count % 25 == 0)) && xdotool windowfocus "$window" 2>/dev/null || true
done

# Close whatever dialog is open, then ask the game for something observable.
# Each of the game's other windows is given the keyboard for its Escape: the
# storm's own focus changes may have left the keyboard with the game window,
# and without a window manager nothing hands it back to a dialog.
for _ in 1 2 3 4; do
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    [[ "$w" == "$window" ]] && continue
    xdotool windowfocus "$w" key Escape 2>/dev/null || true
  done
  sleep 0.2
done
kill -0 "$game" 2>/dev/null || { echo "storm: the game died"; cat "$work/game.log"; exit 1; }
xdotool windowfocus "$window" 2>/dev/null || true
before=$(grep -i '^SoundOn=' "$work/gravok.ini" || true)
xdotool key F5
sleep 1
after=$(grep -i '^SoundOn=' "$work/gravok.ini" || true)
if [[ "$before" == "$after" ]]; then
  echo "storm: the game no longer answers (SoundOn stayed '$before' after F5)"
  exit 1
fi
echo "storm: $count inputs in ${seconds}s; the game is alive and answers"

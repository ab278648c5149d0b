#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb (with Openbox, where installed) played with a
# pad: without one SDL is never mapped; with SDL's virtual pad, scripted
# through GRAVOK_VIRTUAL_PAD, the D-pad and the stick move the piece, X
# drops it, Start pauses, nothing acts while another window is active, and
# a pad plugged in mid-game works at once. Classic gravok, "Standard",
# "Full manual", so that nothing moves but what the pad does.
#
#   pad_game_test.sh BUILD_DIR      (screenshots in $GRAVOK_PLAY_SHOTS, if set)
set -euo pipefail
build=$1
for tool in Xvfb xdotool import convert xmessage; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -f $build/bin/gravok-gamepad.so ]] || { echo "SKIP: the gamepad module is not built"; exit 77; }
source "$(dirname "$0")/../../scripts/work-folder.sh"
shots=${GRAVOK_PLAY_SHOTS:-$work/shots}
mkdir -p "$shots"
cp "$build/bin/gravok" "$build/bin/gravok-gamepad.so" "$work/"
cat >"$work/gravok.ini" <<INI
[Common]
GameType=2
SoundOn=0
[GameType2]
Tournament=0
Size=1
Speed=0
ShowNext=0
[StartUp]
DoNotShow=1
INI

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

status=0
fail() { echo "FAIL: $*"; status=1; }
find_window() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep . && return 0
    sleep 0.1
  done
  return 1
}
start_game() {
  GRAVOK_BOXES_TO_STDERR=1 QT_QPA_PLATFORM=xcb "$@" "$work/gravok" 2>>"$work/stderr" &
  game=$!
  pids+=($game)
  window=$(find_window "Vantorel Gravok Cup") || { echo "FAIL: no game window"; exit 1; }
  xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 1
}
stop_game() {
  kill "$game"
  while kill -0 "$game" 2>/dev/null; do sleep 0.05; done
}

# No pad on this machine's devices: the game runs without SDL.
start_game env
if grep -q -e libSDL2 -e gravok-gamepad.so "/proc/$game/maps"; then
  fail "without a pad the game maps SDL"
else
  echo "no pad: neither the module nor SDL is mapped"
fi
stop_game

mkfifo "$work/pad"
start_game env GRAVOK_VIRTUAL_PAD="$work/pad"
grep -q libSDL2 "/proc/$game/maps" || fail "with the scripted pad SDL is not mapped"

# The well's cells that are not empty, as "column row" lines (the square
# well of "Standard": 10 x 20 cells of 20 px at 188, 57 in the window).
cells() {
  local ox oy
  read -r ox oy < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
  import -window root "$work/now.png"
  convert "$work/now.png" -crop "200x400+$((ox + 188))+$((oy + 57))" txt:- | tail -n +2 |
    awk '{split($1, p, "[,:]"); if (p[1] % 20 == 10 && p[2] % 20 == 10) {n++; x[n] = p[1]; y[n] = p[2]; c[n] = $3; seen[$3]++}}
         END {for (k in seen) if (seen[k] > most) {most = seen[k]; empty = k}
              for (i = 1; i <= n; i++) if (c[i] != empty) print int(x[i] / 20), int(y[i] / 20)}'
}
leftmost() { cells | awk 'NR == 1 || $1 < m {m = $1} END {print m}'; }
lowest() { cells | awk 'NR == 1 || $2 > m {m = $2} END {print m}'; }
pad() { printf '%s\n' "$@" >"$work/pad"; }
# Waits up to 5 s for the function's answer to become the one expected.
wait_for() {
  local expected=$1 got
  shift
  for _ in $(seq 50); do
    got=$("$@")
    [[ $got == "$expected" ]] && return 0
    sleep 0.1
  done
  echo "$got"
  return 1
}
shot() { import -window root "$shots/$1.png"; }

column=$(leftmost)
shot pad-start
pad "dpleft 1" "dpleft 0" "dpleft 1" "dpleft 0"
if wait_for $((column - 2)) leftmost >/dev/null; then echo "D-pad left twice: two columns left"; else fail "D-pad left twice did not move the piece two columns"; fi
# The stick held past half way and wavering: one move.
pad "leftx 32767" "leftx 20000" "leftx 30000" "leftx 0"
if wait_for $((column - 1)) leftmost >/dev/null; then echo "stick right, held: one column right"; else fail "the held stick did not move the piece one column"; fi
shot pad-moved

# Another window active: the pad does nothing.
xmessage -geometry +0+0 'another window' &
pids+=($!)
other=$(find_window xmessage)
xdotool windowactivate "$other"
sleep 0.5
pad "dpright 1" "dpright 0" "x 1" "x 0"
sleep 1
shot pad-away
[[ $(leftmost) == $((column - 1)) && $(lowest) -lt 5 ]] && echo "another window active: the pad does nothing" ||
  fail "the pad moved the piece while another window was active"
xdotool windowactivate "$window"
sleep 0.5

# Start pauses, and the pad's moves then do nothing, as the keys' do. The
# pause text lies across the middle of the well, between the rows of cell
# centres that cells() reads.
middle() {
  local ox oy
  read -r ox oy < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
  import -window root "$work/now.png"
  convert "$work/now.png" -crop "40x6+$((ox + 188 + 80))+$((oy + 57 + 197))" txt:- | tail -n +2 | md5sum
}
before=$(middle)
covered() { [[ $(middle) != "$before" ]] && echo yes || echo no; }
pad "start 1" "start 0"
wait_for yes covered >/dev/null || fail "Start did not pause"
shot pad-paused
pad "dpleft 1" "dpleft 0"
sleep 0.5
pad "start 1" "start 0"
if wait_for $((column - 1)) leftmost >/dev/null; then echo "Start: paused and on again, the move while paused ignored"; else fail "the pad moved a paused piece, or Start did not resume"; fi

# Pulled out holding the D-pad, a new pad plugged in: it works at once.
pad "dpleft 1" "unplug" "plug" "dpright 1" "dpright 0"
if wait_for $((column - 1)) leftmost >/dev/null; then echo "unplugged and a new pad: it moves the piece at once"; else fail "the new pad did not move the piece"; fi
pad "x 1" "x 0"
if wait_for 19 lowest >/dev/null; then echo "X: the piece dropped to the floor"; else fail "X did not drop the piece"; fi
shot pad-dropped
[[ $status == 0 ]] || { echo "the game said:"; cat "$work/stderr"; }
exit $status

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays held keys and mouse clicks at the game under Xvfb the way a player
# does, and reports what the game made of them:
#
#   scripts/play-keys.sh f12|space|down|click|plus|pause|away [BUILD_DIR]
#
#   f12    Classic gravok, Small, Full manual: holds F12, drops pieces until a
#          line removal pauses the game, releases F12, then checks that the
#          game answers F5 again.
#   space  Classic gravok, Standard, Full manual, Cautious drop down: holds
#          Space for 4 s and counts the pieces that landed (one is right).
#   down   the same with Down held for 7 s.
#   click  taps the background, presses and releases the right and middle
#          buttons, then moves the pointer: the window must stay where it is.
#
# GRAVOK_PLAY_WM=openbox runs the Openbox window manager; GRAVOK_PLAY_LOAD=1
# keeps both cores busy with shell loops and runs the X server at the lowest
# priority, as on a desktop busy with a build. Screenshots are left in
# $GRAVOK_PLAY_SHOTS (default /tmp/gravok-play).
set -euo pipefail
scenario=${1:?usage: play-keys.sh f12|space|down|click|plus|pause|away [BUILD_DIR]}
build=${2:-$(cd "$(dirname "$0")/.." && pwd)/build}
shots=${GRAVOK_PLAY_SHOTS:-/tmp/gravok-play}
mkdir -p "$shots"

source "$(dirname "$0")/work-folder.sh"

size=1 dropdown=0 tournament=0
[[ $scenario == f12 ]] && size=0
[[ $scenario =~ ^(plus|pause|away)$ ]] && tournament=1
cp "$build/bin/gravok" "$work/"
cat >"$work/gravok.ini" <<INI
[Common]
GameType=2
SoundOn=0
DropDown=$dropdown
[GameType2]
Tournament=$tournament
Size=$size
Speed=0
ShowNext=0
[StartUp]
DoNotShow=1
INI

nice_x=()
if [[ ${GRAVOK_PLAY_LOAD:-0} == 1 ]]; then
  for _ in 1 2; do
    nice -n 10 sh -c 'while :; do :; done' &
    pids+=($!)
  done
  nice_x=(nice -n 19)
fi

exec {fd}<> <(:)
"${nice_x[@]}" Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 -u "$fd" number || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number" XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if [[ ${GRAVOK_PLAY_WM:-} == openbox ]]; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

GRAVOK_BOXES_TO_STDERR=1 QT_QPA_PLATFORM=xcb "$work/gravok" 2>"$work/stderr" &
[[ -n ${GRAVOK_PLAY_LOG:-} ]] && ln -sf "$work/stderr" "$GRAVOK_PLAY_LOG"
game=$!
pids+=($game)
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Vantorel Gravok Cup$' 2>/dev/null | head -1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n ${window:-} ]] || { echo "no game window" >&2; exit 1; }
xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 1

# The window's top-left corner on the screen.
origin() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'; }
shot() { import -window root "$shots/$1.png"; }
# Cells of the square well (columns, rows, well origin in the window) whose
# centre differs from the same pixel of the first screenshot.
changed_cells() {
  local base=$1 now=$2 cols=$3 rows=$4 wx=$5 wy=$6
  read -r ox oy < <(origin)
  local geometry="$((cols * 20))x$((rows * 20))+$((ox + wx))+$((oy + wy))"
  paste <(convert "$base" -crop "$geometry" txt:- | tail -n +2) \
        <(convert "$now" -crop "$geometry" txt:- | tail -n +2) |
    awk '{split($1, p, "[,:]"); if (p[1] % 20 == 10 && p[2] % 20 == 10 && $3 != $(NF-1)) n++} END {print n + 0}'
}
# The lowest row (0 at the top) of the square well holding a cell that
# differs from the cells most of the well shows (the empty ones), or -1.
lowest_filled_row() {
  local shot=$1 cols=$2 rows=$3 wx=$4 wy=$5
  read -r ox oy < <(origin)
  convert "$shot" -crop "$((cols * 20))x$((rows * 20))+$((ox + wx))+$((oy + wy))" txt:- | tail -n +2 |
    awk '{split($1, p, "[,:]"); if (p[1] % 20 == 10 && p[2] % 20 == 10) {n++; y[n] = p[2]; c[n] = $3; seen[$3]++}}
         END {for (k in seen) if (seen[k] > most) {most = seen[k]; empty = k}
              low = -1; for (i = 1; i <= n; i++) if (c[i] != empty && y[i] > low) low = y[i]
              print (low < 0 ? -1 : int(low / 20))}'
}
seconds_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.1f", b - a}'; }
# Shoots the well before and after the command given, and tells how many
# rows the piece fell meanwhile. The command may shoot "before" itself, and
# set $played to the seconds of play it gave the game when the game was not
# in play all the time.
rows_fallen_during() {
  local what=$1 start
  shift
  shot before
  start=$EPOCHREALTIME played=
  "$@"
  local took; took=$(seconds_since "$start")
  shot after
  local from to
  from=$(lowest_filled_row "$shots/before.png" 10 20 188 57)
  to=$(lowest_filled_row "$shots/after.png" 10 20 188 57)
  echo "$what: the piece fell $((to - from)) rows (from row $from to row $to) in $took s${played:+, $played s of them in play}; a row per 999 ms"
}
hold_plus() { xdotool keydown KP_Add; sleep 6; xdotool keyup KP_Add; }
pause_resume() {
  for _ in $(seq 20); do
    xdotool key End End
    sleep 0.4
  done
}
look_away() {
  xmessage -geometry +0+0 'another window' &
  pids+=($!)
  local other
  for _ in $(seq 100); do
    other=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -1) && [[ -n $other ]] && break
    sleep 0.1
  done
  xdotool windowactivate "$window"
  sleep 0.5
  shot before
  start=$EPOCHREALTIME
  for i in $(seq 16); do
    xdotool windowactivate "$other"
    sleep 0.2
    ((i == 8)) && shot away
    xdotool windowactivate "$window"
    sleep 0.3
  done
  # Qt's X11 back end takes a window for inactive only 0.1 s after its
  # focus went, so each spell away holds the fall for about 0.1 s.
  played=$(awk -v s="$(seconds_since "$start")" 'BEGIN {printf "%.1f", s - 16 * 0.1}')
}
sound_setting() { grep -i '^SoundOn=' "$work/gravok.ini" | tail -1 | cut -d= -f2; }
# Presses F5 and waits up to $1 seconds for the game to write the change.
answers_f5() {
  local before; before=$(sound_setting)
  xdotool key --window "$window" F5
  for _ in $(seq $(($1 * 10))); do
    [[ $(sound_setting) != "$before" ]] && return 0
    sleep 0.1
  done
  return 1
}

case $scenario in
  f12)
    xdotool keydown F12
    paused=0
    games=0
    for i in $(seq 300); do
      xdotool key Left Left Left Left
      for _ in $(seq $((i * 2 % 8))); do xdotool key Right; done
      xdotool key space
      if ! answers_f5 2; then paused=1; break; fi
      # A full well ends the game ("Game is over!" goes to standard error
      # here): start the next one.
      if (($(grep -c 'Game is over' "$work/stderr") > games)); then
        games=$((games + 1))
        xdotool key F2
      fi
    done
    shot f12-held
    echo "pieces dropped: $i in $((games + 1)) game(s), line-removal pause holding: $paused"
    xdotool keyup F12
    sleep 1
    if answers_f5 5; then echo "after releasing F12 the game answers: yes"; else echo "after releasing F12 the game answers: NO"; fi
    shot f12-released
    ;;
  space|down)
    shot before
    key=space hold=4
    [[ $scenario == down ]] && key=Down hold=7
    xdotool keydown "$key"; sleep "$hold"; xdotool keyup "$key"
    sleep 1
    shot after
    cells=$(changed_cells "$shots/before.png" "$shots/after.png" 10 20 188 57)
    echo "held $key for $hold s: $cells cells changed in the well (one landed piece and the next one: 4 + 4)"
    if grep -q 'Game is over' "$work/stderr"; then echo "the game ended"; fi
    ;;
  click)
    read -r x0 y0 < <(origin)
    shot before
    for button in ${GRAVOK_PLAY_BUTTONS:-1 3 2}; do
      read -r xa ya < <(origin)
      # Press and release back to back, as a touchpad tap sends them, and
      # the pointer moving on at once.
      xdotool mousemove $((xa + 300)) $((ya + 470)) mousedown "$button" mouseup "$button" \
        mousemove $((xa + 360)) $((ya + 440))
      sleep 0.5
      xdotool mousemove $((xa + 250)) $((ya + 430))
      sleep 0.5
      read -r xb yb < <(origin)
      echo "button $button clicked, pointer moved: window at $xa,$ya, then at $xb,$yb"
    done
    # A drag by 60,30 with each button, then a move without one: the right
    # button moves the window by hand, the left one through the window
    # manager where there is one.
    for button in 3 1; do
      read -r x1 y1 < <(origin)
      xdotool mousemove $((x1 + 300)) $((y1 + 470)) mousedown "$button"
      for step in 1 2 3; do
        sleep 0.2
        xdotool mousemove $((x1 + 300 + 20 * step)) $((y1 + 470 + 10 * step))
      done
      sleep 0.2
      xdotool mouseup "$button"
      sleep 0.2
      xdotool mousemove $((x1 + 100)) $((y1 + 450))
      sleep 1
      read -r x2 y2 < <(origin)
      echo "after a button $button drag by 60,30 and a move without a button: from $x1,$y1 to $x2,$y2"
    done
    shot after
    [[ -n ${GRAVOK_PLAY_LOG:-} ]] && cp "$work/stderr" "$GRAVOK_PLAY_LOG.copy"
    answers_f5 3 && echo "keys reach the game: yes" || echo "keys reach the game: NO"
    ;;
  plus) rows_fallen_during "keypad + held for 6 s" hold_plus ;;
  pause) rows_fallen_during "End, End every 0.4 s for 8 s" pause_resume ;;
  away) rows_fallen_during "focus away 0.2 s of every 0.5 s, 16 times" look_away ;;
esac

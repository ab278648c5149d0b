#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game window under Xvfb beside a bare Qt Widgets window
# (gravok-bare-window, built with the benchmarks) in the same run, so the
# ratios hold on any machine however busy:
#   - exec to mapped window, median of eleven alternating starts of each,
#     timed by gravok-start-timed, which waits on the X server's map
#     notification (a polling loop of short-lived X clients would take a
#     core of the two from the very start it times); for reading only, in
#     a loop of its own, the bare window with one word of text on it
#     (gravok-bare-window --text), which pays the system's font stack
#     before its map as the game does;
#   - resident memory and shared objects mapped 3 s after the window;
#   - CPU over a stretch (20 s) of each state: the game playing at "Medium",
#     paused, not active (the bare window has the focus), the bare window;
#   - resident memory after the same stretch of play with the sound on.
#
#   scripts/measure-window.sh [BUILD_DIR]      (SECONDS_PER_STATE=20)
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
stretch=${SECONDS_PER_STATE:-20}
bare_bin=$build/bin/gravok-bare-window
timer=$build/bin/gravok-start-timed
for tool in "$bare_bin" "$timer"; do
  [[ -x $tool ]] || { echo "$tool is missing: build the target ${tool##*/}" >&2; exit 1; }
done

source "$(dirname "$0")/xvfb-game.sh"
start_private_game "$build" 2  # "Medium"
# The bee instead of the preview: its eyes are the other timer that may wake.
sed -i 's/^\[GameType0\]$/[GameType0]\nShowNext=0/' "$work/gravok.ini"
bare=
trap 'kill "${game:-0}" "${bare:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kb() { awk '/^Rss:/ {print $2}' "/proc/$1/smaps_rollup"; }
shared_objects() { awk '$6 ~ /\.so/ {print $6}' "/proc/$1/maps" | sort -u | wc -l; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }

# Starts a program and waits for the server to map its window: the process
# id is left in $started, the milliseconds from exec in $elapsed.
start_timed() {
  local title=$1 out
  shift
  if ! out=$("$timer" "$title" "$@" 2>"$work/start.err"); then
    echo "$1 ended before its window appeared; it said:" >&2
    tail -n 20 "$work/start.err" >&2
    exit 1
  fi
  read -r started elapsed <<<"$out"
}
# The timer leaves the program running as no child of this shell: it is
# waited for until it is gone (one copy of the game at a time).
stop() {
  kill "$1" 2>/dev/null || return 0
  while kill -0 "$1" 2>/dev/null; do sleep 0.01; done
}

# The window with text first, in a loop of its own with the bare window, so
# that the game and the bare window alternate alone as they always have and
# their ratio stays comparable with earlier runs.
text_ms=() bare_beside_text_ms=()
starts=11
for ((i = 0; i <= starts; i++)); do  # the first pair warms up
  start_timed "Bare Qt Window with text" "$bare_bin" --text; stop "$started"
  ((i > 0)) && text_ms+=("$elapsed")
  start_timed "Bare Qt Window" "$bare_bin"; stop "$started"
  ((i > 0)) && bare_beside_text_ms+=("$elapsed")
done
text_start=$(printf '%s\n' "${text_ms[@]}" | median)
bare_beside_text=$(printf '%s\n' "${bare_beside_text_ms[@]}" | median)

# Warm-up (caches, fonts), then alternating timed starts.
game_ms=() bare_ms=()
start_timed "Vantorel Gravok Cup" "$work/gravok"; stop "$started"
start_timed "Bare Qt Window" "$bare_bin"; stop "$started"
for ((i = 1; i <= starts; i++)); do
  start_timed "Vantorel Gravok Cup" "$work/gravok"; game=$started game_ms+=("$elapsed")
  if ((i < starts)); then stop "$game"; fi
  start_timed "Bare Qt Window" "$bare_bin"; bare=$started bare_ms+=("$elapsed")
  if ((i < starts)); then stop "$bare"; fi
done
game_start=$(printf '%s\n' "${game_ms[@]}" | median)
bare_start=$(printf '%s\n' "${bare_ms[@]}" | median)

sleep 3
game_rss=$(rss_kb "$game") bare_rss=$(rss_kb "$bare")
game_so=$(shared_objects "$game") bare_so=$(shared_objects "$bare")

# CPU of one process over the stretch, in ticks.
ticks_over_stretch() {
  local t0
  t0=$(cpu_ticks "$1")
  sleep "$stretch"
  echo $(( $(cpu_ticks "$1") - t0 ))
}
percent() { awk -v t="$1" -v hz="$hz" -v s="$stretch" 'BEGIN {printf "%.2f", 100 * t / hz / s}'; }

xdotool windowfocus --sync "$(window_of "Vantorel Gravok Cup")"
sleep 1
playing=$(ticks_over_stretch "$game")
xdotool key End  # pause
sleep 1
paused=$(ticks_over_stretch "$game")
xdotool key End  # on again, then the focus goes to the bare window
xdotool windowfocus --sync "$(window_of "Bare Qt Window")"
sleep 1
inactive=$(ticks_over_stretch "$game")
bare_idle=$(ticks_over_stretch "$bare")
stop "$game"

# The same play with the sound on.
sed -i 's/^SoundOn=0/SoundOn=1/' "$work/gravok.ini"
start_timed "Vantorel Gravok Cup" "$work/gravok"; game=$started
xdotool windowfocus --sync "$(window_of "Vantorel Gravok Cup")"
sleep "$stretch"
sound_rss=$(rss_kb "$game") sound_so=$(shared_objects "$game")
stop "$game"

mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }
printf '%-44s %14s %14s %8s\n' "figure" "game" "bare window" "ratio"
printf '%-44s %11s ms %11s ms %8s\n' "exec to mapped window (median of $starts)" "$game_start" "$bare_start" \
  "$(ratio "$game_start" "$bare_start")"
printf '%-44s %14s %14s %8s\n' "resident 3 s after the window" "$(mb "$game_rss")" "$(mb "$bare_rss")" \
  "$(ratio "$game_rss" "$bare_rss")"
printf '%-44s %14s %14s %8s\n' "shared objects mapped" "$game_so" "$bare_so" "$(ratio "$game_so" "$bare_so")"
printf '%-44s %14s\n' "resident after ${stretch} s of play, sound on" "$(mb "$sound_rss")"
printf '%-44s %14s\n' "shared objects then" "$sound_so"
printf '%-44s %6s ticks %5s %%\n' "CPU over ${stretch} s playing Medium" "$playing" "$(percent "$playing")"
printf '%-44s %6s ticks %5s %%\n' "CPU over ${stretch} s paused" "$paused" "$(percent "$paused")"
printf '%-44s %6s ticks %5s %%\n' "CPU over ${stretch} s not active" "$inactive" "$(percent "$inactive")"
printf '%-44s %6s ticks %5s %%\n' "CPU over ${stretch} s, bare window idle" "$bare_idle" "$(percent "$bare_idle")"
printf '\n%s\n' "For reading beside it, in a loop of its own with the bare window:"
printf '%-44s %11s ms %11s ms %8s\n' "bare window with one word of text" "$text_start" "$bare_beside_text" \
  "$(ratio "$text_start" "$bare_beside_text")"

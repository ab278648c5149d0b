#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and plays the installed game on
# a virtual X server with no window manager: the title window left without
# "Start", then passed with it; a few keys in the game window, its hexagonal
# shape on screen, the help page, closing with F10. Then a second start that
# skips the title window, and a start on a 256-colour screen that is refused.
# Usage: startup_installed_smoke.sh <build-dir>|<package.deb>
#   (a package is unpacked in place of installing the build)
set -euo pipefail
source=$1

for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  [[ -f $work/game.log ]] && sed 's/^/game: /' "$work/game.log" >&2
  exit 1
}

if [[ $source == *.deb ]]; then
  dpkg-deb -x "$source" "$work/root"
  prefix=$work/root/usr
else
  prefix=$work/usr
  cmake --install "$source" --prefix "$prefix" >/dev/null
fi

# The player may not write where the game is installed, as after a system
# install. Root may write anywhere, so root runs the game as nobody.
home=$work/home
mkdir -p "$home/run" "$home/data" "$home/config" "$home/cache" "$home/state"
# A failure log left in the data folder by an earlier version: the first
# start moves it to the state folder.
mkdir -p "$home/data/vantorel-gravok-cup"
printf '12:00:00\tearlier\tversion\n' >"$home/data/vantorel-gravok-cup/errors.log"
chmod 700 "$home/run"
player=()
if [[ $(id -u) -eq 0 ]]; then
  command -v setpriv >/dev/null || { echo "skipped: running as root without setpriv"; exit 77; }
  player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown -R 65534:65534 "$home"
else
  chmod a-w "$prefix/games"
fi
settings=$home/config/vantorel-gravok-cup/gravok.ini

# Starts Xvfb with the given colour depth on a free display; sets DISPLAY.
# Other X servers starting at the same moment can take the number it chose,
# so it gets a few tries.
start_x() {
  local attempt fifo number
  for attempt in 1 2 3; do
    fifo=$work/display.$1.$attempt
    mkfifo "$fifo"
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "1024x768x$1" 3>"$fifo" 2>>"$work/xvfb.log" &
    pids+=($!)
    if read -r -t 10 number <"$fifo"; then
      export DISPLAY=:$number
      return 0
    fi
  done
  sed 's/^/Xvfb: /' "$work/xvfb.log" >&2
  fail "Xvfb did not start"
}

start_game() {
  env HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" QT_QPA_PLATFORM=xcb "$@" \
    "${player[@]}" "$prefix/games/gravok" >"$work/game.log" 2>&1 &
  game=$!
  pids+=("$game")
}

# Waits up to 10 s for a visible window of the game whose width passes the
# arithmetic test (the title window is 372 pixels wide, the game window
# wider, a message box narrower); sets WIN, WX, WY, WW, WH.
find_window() {
  local deadline=$((SECONDS + 10)) w WINDOW X Y WIDTH HEIGHT SCREEN
  while ((SECONDS < deadline)); do
    for w in $(xdotool search --onlyvisible --name '^Vantorel Gravok Cup$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if ((WIDTH $1)); then
        WIN=$w WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Waits up to 10 s for the game to end; sets status.
wait_game() {
  local deadline=$((SECONDS + 10))
  while kill -0 "$game" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the game did not end"
  status=0
  wait "$game" || status=$?
}

pixel() { convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:; }

start_x 24

# 1. Leaving the title window without "Start" ends the program.
start_game
find_window '== 372' || fail "no title window"
xdotool windowfocus --sync "$WIN" key Escape
wait_game
((status == 0)) || fail "leaving the title window ended with status $status"
grep -q 'earlier' "$home/state/vantorel-gravok-cup/errors.log" 2>/dev/null ||
  fail "the old failure log was not moved to the state folder"
[[ ! -e $home/data/vantorel-gravok-cup/errors.log ]] || fail "the old failure log is still in the data folder"

# 2. The title window again; its check box writes to the user's data folder.
start_game
find_window '== 372' || fail "no title window"
xdotool mousemove --sync $((WX + 101)) $((WY + WH - 9)) click 1
for _ in $(seq 50); do grep -qx 'DoNotShow=1' "$settings" 2>/dev/null && break; sleep 0.1; done
grep -qx 'DoNotShow=1' "$settings" 2>/dev/null || fail "DoNotShow was not written to $settings"
xdotool windowfocus --sync "$WIN" key Return

# 3. The game window: play a little, then look at its shape.
find_window '> 372' || fail "no game window after Start"
xdotool windowfocus --sync "$WIN" key Left Left Up space
sleep 0.3
import -window root "$work/shot.png"
background=$(pixel 0 0)
[[ $(pixel $((WX + 2)) $((WY + 2))) == "$background" ]] || fail "the window's corner is not cut away"
[[ $(pixel $((WX + 30)) $((WY + WH / 2))) != "$background" ]] || fail "the hexagon's left end is not drawn"
[[ $(pixel $((WX + WW / 2)) $((WY + WH / 2))) != "$background" ]] || fail "the window's middle is not drawn"

# The help page is found where the game was installed.
main=$WIN
xdotool key F1
timeout 10 xdotool search --sync --onlyvisible --name '^Vantorel Gravok Cup Help$' >/dev/null ||
  fail "F1 showed no help page"

# 4. F10 during a game asks first; Yes ends the program normally (and
# takes the help page with it).
xdotool windowfocus --sync "$main" key F10
find_window '< 372' || fail "F10 did not ask to cancel the game"
xdotool windowfocus --sync "$WIN" key Return
wait_game
((status == 0)) || fail "the game ended with status $status"
leftovers=$(find "$prefix/games" -mindepth 1 ! -name gravok)
[[ -z $leftovers ]] || fail "files written beside the installed executable: $leftovers"

# 5. Next start: straight to the game window.
start_game
find_window '!= 0' || fail "nothing shown at the second start"
((WW > 372)) || fail "the title window came back although switched off"
{ kill -9 "$game" && wait "$game"; } 2>/dev/null || true

# 6. A 256-colour screen is refused with a message; no window, status 0.
start_x 8
start_game GRAVOK_BOXES_TO_STDERR=1
wait_game
((status == 0)) || fail "the refused start ended with status $status"
grep -q 'message: Currently 256-color video mode is not supported' "$work/game.log" ||
  fail "no message about the 256-colour screen"

echo "installed game started, played and closed"

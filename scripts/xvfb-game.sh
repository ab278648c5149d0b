# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the game under Xvfb. Defines
#   start_private_game BUILD_DIR SPEED
# which copies the game into a temporary folder ($work) with settings of its
# own (training, Hex gravok at that speed, no title window, no sound) and
# starts an Xvfb on a display it picks itself ($DISPLAY). The caller starts
# the game, keeping its process id in $game; everything is removed on exit.

start_private_game() {
  local build=$1 speed=$2
  work=$(mktemp -d)
  trap 'kill "${game:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
  cp "$build/bin/gravok" "$work/"
  # The modules: loaded with the first sound, with the first picture at a
  # scale the build did not render, once a pad is present.
  cp "$build/bin/gravok-sound.so" "$build/bin/gravok-svg.so" "$build/bin/gravok-gamepad.so" "$work/" 2>/dev/null || true
  cp -r "$build/bin/WAV" "$build/bin/hgravok.html" "$work/" 2>/dev/null || true
  cat >"$work/gravok.ini" <<INI
[Common]
GameType=0
SoundOn=0
[GameType0]
Tournament=0
Speed=$speed
[StartUp]
DoNotShow=1
INI
  # Xvfb picks a free display itself and tells its number. It is not reset
  # when its last client leaves: a reset compiles the keymap afresh in a
  # child process, which would run beside the next program started.
  local fd number
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 10 -u "$fd" number || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$number" XDG_RUNTIME_DIR=$work/run
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

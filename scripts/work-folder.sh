# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the game and its desktop by themselves.
# Makes a private folder ($work) and a list of the processes the script starts
# ($pids); when the script exits, those processes are ended and the folder is
# removed.
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

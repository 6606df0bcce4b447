#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game for windows.sh under winperf.sh and takes it to its board window.
#
#   board_run.sh OUT XPROBE CORE_BENCH GAME
#
# The script becomes GAME (exec), so winperf.sh measures the game's own process. A helper it
# leaves behind walks the game from the splash to the board (Enter in the name window, the first
# small board of the start-position window), waits a second for the sounds, then clicks the first
# 20 clicks of a winning line from hole 1 (core_bench --line 1) with xprobe, each timed from the
# click to the first changed pixels of the clicked hole, and moves the pointer off the board.
# In OUT: clicks.txt (xprobe's lines), driver.log, done_ns (when the helper finished,
# CLOCK_MONOTONIC) and trace.txt (the game's TRELK_TRACE lines).
set -u
out=$1 xprobe=$2 core_bench=$3
shift 3

. "$(dirname "$0")/next_window.sh"

drive() {
  local splash name menu board hole x y n=0
  splash=$(next_window none 30) || return 1
  name=$(next_window "$splash" 30) || return 1
  xdotool key Return
  menu=$(next_window "$name" 10) || return 1
  xdotool mousemove --window "$menu" 41 41 click 1  # the first small board: start hole 1
  board=$(next_window "$menu" 10) || return 1
  xdotool getwindowgeometry "$board"
  sleep 1
  while [ $n -lt 20 ] && read -r hole x y; do
    echo "click $((n + 1)): hole $hole at $x,$y"
    "$xprobe" click --window "$board" --at "$x,$y" --roi "$((x - 16)),$((y - 16)),32,32" \
      --count 1 --gap-ms 100 >> "$out/clicks.txt"
    n=$((n + 1))
  done < <("$core_bench" --line 1)
  # Off the board, so that no hover or tooltip runs into the idle figures.
  xdotool mousemove 0 0
  "$xprobe" now > "$out/done_ns"
}

drive > "$out/driver.log" 2>&1 &
exec "$@" 2> "$out/trace.txt"

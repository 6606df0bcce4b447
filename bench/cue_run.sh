#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game or the floor for windows.sh under winperf.sh --pulse and records click -> sound.
#
#   cue_run.sh OUT XPROBE CUE_REFERENCE WAV board|floor COMMAND...
#
# The script becomes COMMAND (exec), so winperf.sh sees the program's own process. A helper it
# leaves behind records the sound server's null sink (parec on null.monitor: mono, 16 bits,
# 44.1 kHz) into OUT/sink.raw, and takes the program to where a click plays WAV's cue: board, the
# board window from start hole 1, where each click selects another peg (the Select cue, which
# is WAV); floor, the floor's window, whose spot plays the first of its sounds (WAV). It then
# plays WAV 5 times from the sound server's sample cache with CUE_REFERENCE (OUT/before.txt),
# clicks 10 times with xprobe (OUT/clicks.txt), and plays WAV 5 times again (OUT/after.txt).
# bench/cue_latency.py reads the lot. OUT/driver.log has what went wrong.
set -u
out=$1 xprobe=$2 reference=$3 wav=$4 mode=$5
shift 5

. "$(dirname "$0")/next_window.sh"

# Centres of holes 2 to 11 in the board window, pixels: pegs at the start from hole 1.
pegs=("120 71" "184 73" "251 69" "315 69" "90 124" "151 123" "215 122" "280 127" "120 180" "184 179")

play() {
  local window name menu x y n
  for ((n = 0; n < 200 && $(stat -c %s "$out/sink.raw") < 44100; n++)); do sleep 0.05; done
  if [ "$mode" = board ]; then
    window=$(next_window none 30 '^trelk') || return 1
    name=$(next_window "$window" 30 '^trelk') || return 1
    xdotool key Return
    menu=$(next_window "$name" 10 '^trelk') || return 1
    xdotool mousemove --window "$menu" 41 41 click 1  # the first small board: start hole 1
    window=$(next_window "$menu" 10 '^trelk') || return 1
  else
    window=$(next_window none 30 '^trelk') || return 1
  fi
  xdotool mousemove 0 0
  sleep 1  # the sounds are cached as the window opens
  "$reference" "$wav" 5 400 > "$out/before.txt" || return 1
  for ((n = 0; n < 10; n++)); do
    if [ "$mode" = board ]; then read -r x y <<< "${pegs[$n]}"; else x=36 y=36; fi
    "$xprobe" click --window "$window" --at "$x,$y" --roi "$((x - 16)),$((y - 16)),32,32" \
      --count 1 --gap-ms 100 >> "$out/clicks.txt"
    sleep "0.$((3 + n % 3))"
  done
  "$reference" "$wav" 5 400 > "$out/after.txt" || return 1
  sleep 1
}

drive() {
  : > "$out/clicks.txt"
  parec --device=null.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
    > "$out/sink.raw" &
  local parec=$!
  play
  kill -INT "$parec"
  wait "$parec"
  "$xprobe" now > "$out/done_ns"
}

drive > "$out/driver.log" 2>&1 &
exec "$@"

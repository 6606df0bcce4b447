#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark table: the game's windows against a bare Qt floor, measured side by side in one
# session with the team's winperf.sh (each run in a fresh Xvfb, with a PulseAudio null sink),
# then the core and settings-store benchmarks. It prints figures and checks nothing.
#
#   bench/windows.sh [--runs N] [--build DIR] [--perf DIR] [--keep DIR]
#     --runs N     measured runs of each program, interleaved round by round (default 5)
#     --build DIR  the CMake build to measure (default: build); configured RelWithDebInfo if new
#     --perf DIR   the team's harness (default: ../shared/perf beside the repository, or beside
#                  the directory of worktrees it is in)
#     --keep DIR   keep the raw files: winperf's, the traces, the click logs, the recordings
#
# A round runs, each from a fresh program directory (no trelk.ini, no moves.txt):
#   floor        bench/trelk_floor: a frameless window, one picture, one label, a 1 s timer;
#                20 clicks, each toggling a 32x32 spot
#   floor+sound  bench/trelk_floor_sound: the same with four samples cached in the sound server
#                through libcanberra after the first frame, and a cue after each click's repaint
#   splash       the game from exec to its splash window
#   board        the game taken to its board window by board_run.sh, 20 clicks of a winning
#                line, then 10 s idle with the clock running
#   cues         cue_run.sh on floor+sound and on the board: the null sink recorded while
#                cue_reference plays the Select cue's wave 5 times from the sample cache, 10 clicks each
#                play it as a cue (the board's Select), and 5 more reference plays; then
#                cue_latency.py places every sound in the recording, fits the recording's clock
#                on the reference plays and gives each cue's lateness beyond a sample-cache play
#                called at its click
# and, for the start-up rows, three launches each of the floors and the splash, taking turns.
# Medians over the runs; "worst" is the median of each run's slowest click.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
perf= runs=5 build=$repo/build keep=

die() { echo "windows.sh: $*" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --build) build=$(realpath -m "$2"); shift 2 ;;
    --perf) perf=$(realpath -m "$2"); shift 2 ;;
    --keep) keep=$(realpath -m "$2"); shift 2 ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) die "unknown option $1 (see --help)" ;;
  esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || die "--runs takes a positive number"
if [ -z "$perf" ]; then
  for perf in "$repo/../shared/perf" "$repo/../../shared/perf"; do [ -x "$perf/winperf.sh" ] && break; done
fi
winperf=$perf/winperf.sh
[ -x "$winperf" ] || die "the team's harness is missing: $winperf (../shared/perf/ beside the repository, or --perf)"
for tool in Xvfb xdotool pulseaudio parec cc cmake python3; do
  command -v "$tool" >/dev/null ||
    die "$tool is missing (apt-get install xvfb xdotool pulseaudio pulseaudio-utils gcc cmake python3)"
done

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# ./dev.sh play leaves the benchmarks out of its build.
cmake -S "$repo" -B "$build" -DTRELK_BENCH=ON >/dev/null
if ! log=$(cmake --build "$build" --target trelk trelksound trelk_files e2e_layout trelk_floor trelk_floor_sound cue_reference core_bench ini_bench 2>&1); then
  echo "$log" | tail -20 >&2
  die "the build failed: cmake --build $build"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/trelk-windows.XXXXXX")
finish() {
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp -r "$work"/. "$keep"/; fi
  rm -rf "$work"
}
trap finish EXIT

# The game reads and writes beside its executable: a copy of its program directory.
program=$work/program
mkdir -p "$program"
# The cues' wave files as the catalogue names them, the Select cue's first.
mapfile -t waves < <(python3 -c 'import json, sys; print("\n".join(json.load(open(sys.argv[1]))["catalogue"]["cues"].values()))' \
                     "$build/layout.json")
[ ${#waves[@]} -gt 0 ] || die "no wave files in $build/layout.json"
cp "$build/trelk" "$build/libtrelksound.so" "${waves[@]/#/$build/}" "$build/help.rtf" "$program"/
export WINPERF_BUILD=$build/bench/winperf  # where winperf.sh builds its xprobe helper
xprobe=$WINPERF_BUILD/xprobe

# measure NAME RUN WINPERF-OPTIONS... -- COMMAND...   (run "1" or "1.1" warms up first)
measure() {
  local name=$1 run=$2 warmup=0
  shift 2
  [ "${run%.1}" = 1 ] && warmup=1
  local dir=$work/$name/$run
  mkdir -p "$dir"
  rm -f "$program/trelk.ini" "$program/moves.txt"
  "$winperf" --runs 1 --warmup "$warmup" --pulse --env TRELK_TRACE=1 --label "$name" \
    --keep "$dir/raw" --json-out "$dir/winperf.json" "$@" > "$dir/winperf.txt" 2>&1 \
    || echo "windows.sh: $name, run $run failed; see $dir/winperf.txt (--keep)" >&2
}

# From the splash's first paint: 5 s of splash, the name and start windows, 8 s of countdown
# and 20 clicks are over by 20 s; then 10 s idle with the clock running.
board_settle=20
# A cue run is over some 10 s after its window is up (the board's comes up some 12 s after the
# splash), recording included.
floor_cue_settle=20 board_cue_settle=35
load0=$(cut -d' ' -f1-3 /proc/loadavg)
for ((round = 1; round <= runs; round++)); do
  echo "round $round of $runs ..." >&2
  # Start-up varies most from launch to launch: three short launches of each, taking turns.
  for turn in 1 2 3; do
    measure floor_start "$round.$turn" --settle 0.5 --idle 0.5 -- "$build/bench/trelk_floor"
    measure floor_sound_start "$round.$turn" --settle 0.5 --idle 0.5 -- \
      "$build/bench/trelk_floor_sound" "${waves[@]/#/$program/}"
    measure splash "$round.$turn" --settle 2 --idle 2 -- "$program/trelk"
  done
  measure floor "$round" --click-at 36,36 --click-roi 20,20,32,32 --clicks 20 -- "$build/bench/trelk_floor"
  measure floor_sound "$round" --click-at 36,36 --click-roi 20,20,32,32 --clicks 20 -- \
    "$build/bench/trelk_floor_sound" "${waves[@]/#/$program/}"
  [ -x "$xprobe" ] || die "winperf.sh did not build $xprobe"
  mkdir -p "$work/board/$round/driven"
  measure board "$round" --settle "$board_settle" --idle 10 -- \
    "$here/board_run.sh" "$work/board/$round/driven" "$xprobe" "$build/bench/core_bench" "$program/trelk"
  for cues in floor_cues board_cues; do
    mkdir -p "$work/$cues/$round/driven"
  done
  measure floor_cues "$round" --settle "$floor_cue_settle" --idle 1 -- \
    "$here/cue_run.sh" "$work/floor_cues/$round/driven" "$xprobe" "$build/bench/cue_reference" "$program/${waves[0]}" \
    floor "$build/bench/trelk_floor_sound" "${waves[@]/#/$program/}"
  measure board_cues "$round" --settle "$board_cue_settle" --idle 1 -- \
    "$here/cue_run.sh" "$work/board_cues/$round/driven" "$xprobe" "$build/bench/cue_reference" "$program/${waves[0]}" \
    board "$program/trelk"
done
load1=$(cut -d' ' -f1-3 /proc/loadavg)

# ---- the figures ----

median() {  # the median of the numbers on stdin, NA if none
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "NA"; exit }
    print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
metric() {  # metric NAME METRIC: winperf's value of each round, one a line
  local f
  for f in "$work/$1"/*/winperf.json; do
    [ -f "$f" ] && grep -o "\"$2\":{\"min\":[^,]*,\"median\":[^,]*" "$f" | sed 's/.*"median"://'
  done
  return 0
}
t0_of() {  # the exec time of a run kept by winperf (its helper's report)
  sed -n 's/^pid=.* t0_ns=//p' "$1"/raw/rep1.txt 2>/dev/null | head -1
}
trace_ms() {  # trace_ms NAME EVENT: exec -> the first EVENT of the run's trace, ms
  local d t0
  for d in "$work/$1"/*/; do
    t0=$(t0_of "$d")
    [ -n "$t0" ] && awk -v e="$2" -v t0="$t0" '$1 == e { printf "%.3f\n", ($2 - t0) / 1e6; exit }' "$d/raw/app1.log"
  done
  return 0
}
click_repaint() {  # click_repaint TRACE-FILE...: each click's click -> repaint in ms
  awk '$1 == "click" { c = $2 } $1 == "repaint" && c { printf "%.3f\n", ($2 - c) / 1e6; c = 0 }' "$@"
}
per_run() {  # per_run median|max: of each run's numbers (files on stdin), one a line
  local f
  while read -r f; do
    [ -s "$f" ] || continue
    if [ "$1" = max ]; then sort -g "$f" | tail -1; else median < "$f"; fi
  done
}

# The board: the driven clicks and the in-game click -> repaint times, per run.
board_late=0
for d in "$work/board"/*/; do
  sed -n 's/.*latency_ms=\([0-9.]*\).*/\1/p' "$d/driven/clicks.txt" 2>/dev/null > "$d/click_ms" || true
  click_repaint "$d/driven/trace.txt" 2>/dev/null > "$d/repaint_ms" || true
  # The idle figures count only if the clicks were over when winperf began them.
  paint=$(sed -n 's/^paint_ns=//p' "$d/raw/rep1.txt" 2>/dev/null | head -1)
  done_ns=$(cat "$d/driven/done_ns" 2>/dev/null || true)
  if [ -z "$done_ns" ] || [ -z "$paint" ] || [ "$done_ns" -gt $((paint + board_settle * 1000000000)) ]; then
    board_late=$((board_late + 1))
  fi
done
for n in floor floor_sound; do
  for d in "$work/$n"/*/; do
    sed -n 's/.*latency_ms=\([0-9.]*\).*/\1/p' "$d/raw/click1.txt" 2>/dev/null > "$d/click_ms" || true
    click_repaint "$d/raw/app1.log" 2>/dev/null > "$d/repaint_ms" || true
  done
done
# The cues: how much later than a sample-cache play each cue of a run sounds.
cue_failed=0
for n in floor_cues board_cues; do
  for d in "$work/$n"/*/; do
    : > "$d/cue_ms"
    if python3 "$here/cue_latency.py" "$d/driven" "$program/${waves[0]}" > "$d/cue_fit" 2>> "$d/driven/driver.log"; then
      sed -n 's/^beyond_ms=//p' "$d/cue_fit" > "$d/cue_ms"
    else
      cue_failed=$((cue_failed + 1))
    fi
  done
done
files() { ls "$work/$1"/*/"$2" 2>/dev/null; }

m() { metric "$1" "$2" | median; }
fmt() { [ "$1" = NA ] && printf '%s' - || printf "%.${2}f" "$1"; }
row() {  # row LABEL DECIMALS FLOOR FLOOR_SOUND SPLASH BOARD GOAL [VERDICT]
  printf '  %-38s %9s %11s %9s %9s   %-26s %s\n' "$1" "$(fmt "$3" "$2")" "$(fmt "$4" "$2")" \
    "$(fmt "$5" "$2")" "$(fmt "$6" "$2")" "$7" "${8:-}"
}
verdict() {  # verdict VALUE LIMIT
  [ "$1" = NA ] && { echo "?"; return; }
  awk -v v="$1" -v l="$2" 'BEGIN { print v <= l ? "met" : "MISSED" }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "NA" || b == "NA" || b == 0) ? "NA" : a / b }'; }
# The board's figure as a multiple of the floor's, for goals that are set in absolute terms:
# on a noisy VM the floor itself may miss them.
vsfloor() { awk -v r="$(ratio "$1" "$2")" 'BEGIN { if (r != "NA") printf " (%.2fx floor)", r }'; }

fl_map=$(m floor_start map_ms) sp_map=$(m splash map_ms)
fl_paint=$(m floor_start paint_ms) sp_paint=$(m splash paint_ms)
map_ratio=$(ratio "$sp_map" "$fl_map") paint_ratio=$(ratio "$sp_paint" "$fl_paint")
bd_hwm=$(m board hwm_mib) bd_cpu=$(m board cpu_pct) bd_wake=$(m board wake_hz)
bd_click=$(files board click_ms | per_run median | median)
bd_worst=$(files board click_ms | per_run max | median)

echo
echo "TAMBLO!'s Trelk benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(git -C "$repo" describe --always --dirty 2>/dev/null || echo '?')"
echo "machine: $(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1), $(nproc) cores," \
  "$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo); $(. /etc/os-release && echo "$PRETTY_NAME");" \
  "Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?')," \
  "$(sed -n 's/^CMAKE_BUILD_TYPE[^=]*=//p' "$build/CMakeCache.txt") build"
echo "load $load0 -> $load1; medians of $runs runs ($((3 * runs)) launches for start-up), each under its own"
echo "Xvfb 1280x800x24 with a PulseAudio null sink"
echo
printf '  %-38s %9s %11s %9s %9s   %-26s %s\n' "" floor floor+sound splash board goal ""
row "exec -> window mapped, ms" 1 "$fl_map" "$(m floor_sound_start map_ms)" "$sp_map" NA \
  "splash <= 1.1x floor" "$(awk -v r="$map_ratio" 'BEGIN { printf "%.2fx ", r }')$(verdict "$map_ratio" 1.1)"
row "exec -> first paint, ms" 1 "$fl_paint" "$(m floor_sound_start paint_ms)" "$sp_paint" NA \
  "splash <= 1.1x floor" "$(awk -v r="$paint_ratio" 'BEGIN { printf "%.2fx ", r }')$(verdict "$paint_ratio" 1.1)"
row "  exec -> main() (trace), ms" 1 "$(trace_ms floor_start start | median)" \
  "$(trace_ms floor_sound_start start | median)" "$(trace_ms splash start | median)" NA ""
row "  exec -> first frame (trace), ms" 1 "$(trace_ms floor_start first-frame | median)" \
  "$(trace_ms floor_sound_start first-frame | median)" "$(trace_ms splash first-frame | median)" NA ""
row "peak RSS, MiB" 1 "$(m floor hwm_mib)" "$(m floor_sound hwm_mib)" "$(m splash hwm_mib)" "$bd_hwm" \
  "board <= 40" "$(verdict "$bd_hwm" 40)"
row "idle CPU, % of one core" 3 "$(m floor cpu_pct)" "$(m floor_sound cpu_pct)" "$(m splash cpu_pct)" "$bd_cpu" \
  "board <= 0.1" "$(verdict "$bd_cpu" 0.1)$(vsfloor "$bd_cpu" "$(m floor cpu_pct)")"
row "idle wakeups/s" 1 "$(m floor wake_hz)" "$(m floor_sound wake_hz)" "$(m splash wake_hz)" "$bd_wake" \
  "board <= 6" "$(verdict "$bd_wake" 6)"
row "  Xvfb CPU while idle, %" 3 "$(m floor xcpu_pct)" "$(m floor_sound xcpu_pct)" "$(m splash xcpu_pct)" \
  "$(m board xcpu_pct)" ""
row "  threads" 0 "$(m floor threads)" "$(m floor_sound threads)" "$(m splash threads)" "$(m board threads)" ""
fl_click=$(files floor click_ms | per_run median | median)
row "click -> pixels, median ms" 2 "$fl_click" \
  "$(files floor_sound click_ms | per_run median | median)" NA "$bd_click" "board <= 1" \
  "$(verdict "$bd_click" 1)$(vsfloor "$bd_click" "$fl_click")"
row "click -> pixels, worst ms" 2 "$(files floor click_ms | per_run max | median)" \
  "$(files floor_sound click_ms | per_run max | median)" NA "$bd_worst" "board <= 4" "$(verdict "$bd_worst" 4)"
row "  click -> repaint (trace), ms" 2 "$(files floor repaint_ms | per_run median | median)" \
  "$(files floor_sound repaint_ms | per_run median | median)" NA \
  "$(files board repaint_ms | per_run median | median)" "median; worst $(fmt "$(files board repaint_ms | per_run max | median)" 2) on the board"
bd_cue=$(files board_cues cue_ms | per_run median | median)
bd_cue_worst=$(files board_cues cue_ms | per_run max | median)
row "click -> sound beyond cache, median ms" 2 NA "$(files floor_cues cue_ms | per_run median | median)" NA \
  "$bd_cue" "board <= 5" "$(verdict "$bd_cue" 5)"
row "click -> sound beyond cache, worst ms" 2 NA "$(files floor_cues cue_ms | per_run max | median)" NA \
  "$bd_cue_worst" "board <= 10" "$(verdict "$bd_cue_worst" 10)"
echo
echo "  splash: RSS and idle at the splash (2 s after its first paint). board: the game driven to its"
echo "  board window; RSS after 20 clicks with their cues, idle with the clock running. click -> sound:"
echo "  a Select cue's sound on the sink, later than that of a sample-cache play called at the click"
fit_worst=$(cat "$work"/*_cues/*/cue_fit 2>/dev/null | sed -n 's/^fit: .* worst \([0-9.]*\) ms.*/\1/p' | sort -g | tail -1)
lost_worst=$(cat "$work"/*_cues/*/cue_fit 2>/dev/null | sed -n 's/^lost: .*, \([0-9.]*\) ms at worst/\1/p' | sort -g | tail -1)
echo "  by this much; no reference play lay more than ${fit_worst:-?} ms off the clock fitted on them."
echo "  The recordings missed up to ${lost_worst:-?} ms of the start of a sound, cues and reference plays alike."
[ "$board_late" -gt 0 ] && echo "  note: in $board_late board run(s) the clicks ran into the idle window; its figures include them."
missed=$(cat "$work"/board/*/driven/clicks.txt "$work"/floor*/*/raw/click1.txt 2>/dev/null | grep -c 'change=none' || true)
[ "$missed" -gt 0 ] && echo "  note: $missed click(s) changed no pixels within 2 s and are left out of the click figures."
[ "$cue_failed" -gt 0 ] && echo "  note: in $cue_failed cue run(s) the sounds and the clicks did not pair up; they are left out (see --keep)."
n_fail=$(cat "$work"/*/*/winperf.txt 2>/dev/null | grep -c 'run .* failed' || true)
[ "$n_fail" -gt 0 ] && echo "  note: $n_fail run(s) failed and are left out (see --keep)."
echo
"$build/bench/core_bench"
echo
echo "settings store (ini_bench):"
"$build/bench/ini_bench"

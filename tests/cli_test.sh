#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's command line, with no display: --help and --version print and end with 0,
# Qt's own options pass, anything else is an error with exit code 2.
#   tests/cli_test.sh PROGRAM VERSION
set -uo pipefail
program=${1:?usage: $0 PROGRAM VERSION}
version=${2:?usage: $0 PROGRAM VERSION}
here=$(cd "$(dirname "$0")" && pwd)
stage=cli
# shellcheck source=tests/check.sh
source "$here/check.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A copy of its own: the game would keep trelk.ini beside the program it starts from.
cp "$program" "$tmp/trelk"
program=$tmp/trelk

# runs ARGS...: the program with no display at all, in English unless LANGUAGE_OF_RUN names a
# language; its exit code, stdout and stderr in files.
runs() {
  # A program that took an option for a game would play on: the guard ends it, a failure.
  timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANG \
    LANGUAGE="${LANGUAGE_OF_RUN:-}" "$program" "$@" >"$tmp/out" 2>"$tmp/err"
  echo $? >"$tmp/code"
}
is() { [ "$(cat "$tmp/$1")" = "$2" ] || { echo "$1: $(cat "$tmp/$1")"; cat "$tmp/err"; false; }; }
has() { grep -qF -- "$2" "$tmp/$1" || { echo "$1: $(cat "$tmp/$1")"; false; }; }
empty() { [ ! -s "$tmp/$1" ] || { echo "$1: $(cat "$tmp/$1")"; false; }; }

help_cases=("--help" "-h" "-platform offscreen --help" "--style fusion -reverse --help" "--help --bogus")
for args in "${help_cases[@]}"; do
  # shellcheck disable=SC2086
  runs $args
  check "trelk $args ends with 0" is code 0
  check "trelk $args prints the usage" has out "Usage: trelk [options]"
  check "trelk $args names --version" has out "--version"
  check "trelk $args writes nothing to stderr" empty err
done

# --help in the player's language, read from the catalogue before Qt starts: language|usage line
translated_help=("de|Aufruf: trelk [Optionen]" "fr|Utilisation : trelk [options]" "pt_BR|Uso: trelk [opções]"
                 "pl|Użycie: trelk [opcje]" "fi|Usage: trelk [options]")
for row in "${translated_help[@]}"; do
  LANGUAGE_OF_RUN=${row%%|*} runs --help
  check "LANGUAGE=${row%%|*} trelk --help ends with 0" is code 0
  check "LANGUAGE=${row%%|*} trelk --help prints: ${row#*|}" has out "${row#*|}"
  check "LANGUAGE=${row%%|*} trelk --help keeps the options' names" has out "  --version    "
done

version_cases=("--version" "-platform offscreen --version" "-style=fusion --version" "--platform xcb --version")
for args in "${version_cases[@]}"; do
  # shellcheck disable=SC2086
  runs $args
  check "trelk $args ends with 0" is code 0
  check "trelk $args prints the project's version" is out "trelk $version"
done

# args|what the error names
error_cases=("--bogus|unknown option '--bogus'" "-x|unknown option '-x'" "game.ini|unexpected argument 'game.ini'"
             "-platform|option '-platform' needs a value" "-platform offscreen --bogus|unknown option '--bogus'"
             "-platform=offscreen|unknown option '-platform=offscreen'" "--versions|unknown option '--versions'")
for row in "${error_cases[@]}"; do
  args=${row%%|*}
  # shellcheck disable=SC2086
  runs $args
  check "trelk $args ends with 2" is code 2
  check "trelk $args says: ${row#*|}" has err "trelk: ${row#*|}"
  check "trelk $args points to --help" has err "Try 'trelk --help'"
  check "trelk $args prints nothing on stdout" empty out
done

# Qt's own options still start the game: its first frame is traced, then it is ended.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TRELK_TRACE=1 "$program" -platform offscreen -style fusion -reverse 2>"$tmp/trace" >/dev/null &
pid=$!
for _ in $(seq 600); do
  grep -q '^first-frame ' "$tmp/trace" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
check "trelk -platform offscreen -style fusion -reverse shows its first window" grep -q '^first-frame ' "$tmp/trace"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

echo "cli: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

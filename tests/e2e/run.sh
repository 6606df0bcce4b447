#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a player gets it. Installs it into a temp prefix and checks the tree a desktop
# sees (the program, its library and data, menu entry, AppStream metadata, icons); then, when
# xvfb-run is there, plays the real game under Xvfb, each scenario on a screen of its own (all
# of them by default; trelk_e2e.py --list names them): a portable copy of the build's program
# folder, or the installed program, clicking where the build's
# BUILD_DIR/layout.json says the windows put their controls. Screenshots land in
# BUILD_DIR/e2e-artifacts/<scenario>/. A scenario whose tools are missing is skipped and
# counted so; with CI=true it fails instead, as a missing xvfb-run fails the whole run.
#   tests/e2e/run.sh BUILD_DIR [SCENARIO...]
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR [SCENARIO...]}" && pwd)
shift
scenarios=("$@")
here=$(cd "$(dirname "$0")" && pwd)
[ ${#scenarios[@]} -gt 0 ] || mapfile -t scenarios < <(python3 "$here/trelk_e2e.py" --list)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

stage=install
# shellcheck source=tests/check.sh
source "$here/../check.sh"

sizes=(16 22 24 32 48 64 128 256)
expected=(
  bin/trelk
  lib/trelk/libtrelksound.so
  share/trelk/help.rtf
  share/trelk/sound1.wav share/trelk/sound2.wav share/trelk/sound3.wav share/trelk/sound4.wav
  share/applications/com.tamblo.Trelk.desktop
  share/icons/hicolor/scalable/apps/com.tamblo.Trelk.svg
  share/metainfo/com.tamblo.Trelk.metainfo.xml
  share/man/man6/trelk.6
)
# A help for each of the game's languages, as the build lists them.
mapfile -t languages <"$build/languages.txt"
for language in "${languages[@]}"; do expected+=("share/trelk/help_$language.rtf"); done
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/com.tamblo.Trelk.png"); done

installed=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
check "installs exactly the expected files; got:
$installed" [ "$installed" = "$(printf '%s\n' "${expected[@]}" | sort)" ]
check "bin/trelk is the program itself" [ -x "$prefix/bin/trelk" -a ! -L "$prefix/bin/trelk" ]
for size in "${sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/com.tamblo.Trelk.png
  check "the ${size}x${size} icon is ${size}x${size} pixels" [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ]
done

desktop=$prefix/share/applications/com.tamblo.Trelk.desktop
metainfo=$prefix/share/metainfo/com.tamblo.Trelk.metainfo.xml
check "desktop-file-validate passes" desktop-file-validate "$desktop"
check "appstreamcli validate passes" appstreamcli validate --no-net "$metainfo"
check "the menu entry starts the launcher's name" grep -qx 'Exec=trelk' "$desktop"
check "the menu entry's icon is the installed icon's name" grep -qx 'Icon=com.tamblo.Trelk' "$desktop"
check "the metadata launches the menu entry" \
  grep -q '<launchable type="desktop-id">com.tamblo.Trelk.desktop</launchable>' "$metainfo"

# A package build stages the tree under DESTDIR. (The program finds its data by paths relative to
# itself: the "win" run plays it from this temp prefix, which no build was configured for.)
DESTDIR=$tmp/stage cmake --install "$build" --prefix /usr >/dev/null
check "with DESTDIR, usr/bin/trelk and usr/share/trelk/help.rtf are staged" \
  [ -x "$tmp/stage/usr/bin/trelk" -a -f "$tmp/stage/usr/share/trelk/help.rtf" -a -f "$tmp/stage/usr/lib/trelk/libtrelksound.so" ]

echo "install: $passed passed, $failed failed"
install_failed=$failed
passed=0
failed=0

skipped=0
if [ ! -f "$build/layout.json" ]; then
  echo "e2e: not playing the game: $build/layout.json is missing (a build with TRELK_GUI on writes it)"
  failed=1
elif command -v xvfb-run >/dev/null; then
  for scenario in "${scenarios[@]}"; do
    # A portable copy of the build's program folder, or the installed program itself.
    args=(--source "$build" --launcher "$prefix/bin/trelk" --layout "$build/layout.json"
          --artifacts "$build/e2e-artifacts/$scenario")
    code=0
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" python3 "$here/trelk_e2e.py" "$scenario" "${args[@]}" || code=$?
    case $code in
      0) passed=$((passed + 1)) ;;
      77) skipped=$((skipped + 1)) ;;  # trelk_e2e.py's "a tool is missing"; under CI it fails instead
      *) failed=$((failed + 1)) ;;
    esac
  done
elif [ "${CI:-}" = true ]; then
  echo "e2e: FAILED, not playing the game: xvfb-run is missing"
  failed=1
else
  echo "e2e: not playing the game: xvfb-run is missing"
  skipped=${#scenarios[@]}
fi

echo "e2e: $passed passed, $skipped skipped, $failed failed"
[ "$failed" -eq 0 ] && [ "$install_failed" -eq 0 ]

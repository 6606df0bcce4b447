#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a packager makes it and a player gets it. Builds trelk_*.deb
# (dist/build-deb.sh: the default generator's Release build and its tests), builds it again from
# a copy of the source in other folders, later, under another umask and time zone, with the tests
# off, and compares the two byte for byte; runs lintian on it (any tag it shows fails), then, as
# root: installs it with apt-get, checks what it put where, plays a win through /usr/games/trelk
# as an ordinary user, removes it and checks that nothing of it is left. However the run ends,
# the package and whatever apt-get brought in with it are taken away again. A stage whose tools
# (or root) are missing is skipped and said so; with CI=true it fails instead.
#   tests/package/run.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:?usage: $0 BUILD_DIR}")

stage=package
# shellcheck source=tests/check.sh
source "$here/../check.sh"
finish() {
  echo "package: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
skip() {  # skip WHY: a stage not run; under CI a failure
  if [ "${CI:-}" = true ]; then
    echo "package: FAILED, $1"
    failed=$((failed + 1))
  else
    echo "package: $1"
  fi
}
installed() {  # installed PACKAGE: whether dpkg has any of it on the disk
  [ -n "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -vx 'not-installed')" ]
}
gone() { ! installed "$1"; }
# Another apt-get on the machine holds the lock for a while; wait for it rather than fail.
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 "$@"; }

tmp=$(mktemp -d)
chmod 755 "$tmp"
trap 'rm -rf "$tmp"' EXIT

# Both builds take the commit's time, which the copy, without git, could not read.
SOURCE_DATE_EPOCH=$(git -C "$repo" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
deb=$("$repo/dist/build-deb.sh" "$build")

# The copy holds the files git knows of as they are now, edits included, so that the two builds
# differ in where and when they ran, never in what they built.
mkdir "$tmp/another-source"
(cd "$repo" && git ls-files -z --cached --others --exclude-standard | tar --null -T - --ignore-failed-read -cf - 2>/dev/null) |
  tar -xf - -C "$tmp/another-source"
again=$( (umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
  "$tmp/another-source/dist/build-deb.sh" "$tmp/another-build-folder"))
check "two builds of one commit give the same bytes; they differ in:
$(cd "$tmp" && mkdir -p one two && dpkg-deb -R "$deb" one && dpkg-deb -R "$again" two && diff -rq one two)" cmp "$deb" "$again"

mkdir "$tmp/unpacked"
dpkg-deb -x "$deb" "$tmp/unpacked"
names_no_folder() { ! grep -rqF -e "$repo" -e "$build" "$tmp/unpacked"; }
check "no file of the package names the source or build folder: $(grep -rlF -e "$repo" -e "$build" "$tmp/unpacked")" \
  names_no_folder
owners=$(dpkg-deb --fsys-tarfile "$deb" | tar -tvf - --numeric-owner | awk '{print $2}' | sort -u)
check "every file in the package is root's: $owners" [ "$owners" = 0/0 ]
stamps=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tvf - --full-time | awk '{print $4 "T" $5}' | sort -u)
check "every file in the package has the commit's time, $SOURCE_DATE_EPOCH: $stamps" \
  [ "$stamps" = "$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" +%FT%T)" ]

echo "lintian ${deb##*/}:"
lint=0
# lintian leaves a temp file of its own behind at every run.
lint_tmp=$(mktemp -d)
# Every tag down to the pedantic ones fails: each one the package keeps is overridden, with the
# reason, in dist/lintian-overrides.
TMPDIR=$lint_tmp lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning,info,pedantic "$deb" ||
  lint=$?
rm -rf "$lint_tmp"
check "lintian shows no tag (exit code $lint)" [ "$lint" -eq 0 ]

while IFS='|' read -r field want; do
  got=$(dpkg-deb -f "$deb" "$field")
  check "the control field $field is $want, not $got" [ "$got" = "$want" ]
done <<'FIELDS'
Package|trelk
Section|games
Priority|optional
Maintainer|TAMBLO! <trelk@tamblo.example>
FIELDS
depends=$(dpkg-deb -f "$deb" Depends)
check "shlibdeps found the Qt libraries the game links: $depends" grep -q 'libqt6widgets6 (>= ' <<<"$depends"
check "shlibdeps found libcanberra, which the sound library links: $depends" grep -q 'libcanberra0 (>= ' <<<"$depends"
check "the package brings libcanberra's PulseAudio backend, which it loads at run time: $depends" \
  grep -qE '(^|, )libcanberra-pulse(,|$)' <<<"$depends"
check "the package brings Qt's words in the player's language, which Qt loads at run time: $depends" \
  grep -qE '(^|, )qt6-translations-l10n(,|$)' <<<"$depends"

if [ "$(id -u)" -ne 0 ]; then
  skip "not installing it: that needs root"
  finish
  exit
fi
if installed trelk; then
  echo "package: FAILED: trelk is installed already; remove it first (apt-get remove trelk)"
  exit 1
fi

cp "$deb" "$tmp/"
dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" {print $2}' | sort >"$tmp/before"
cleanup() {
  local added
  if installed trelk; then
    echo "package: removing trelk"
    apt_get purge -y trelk >/dev/null || true
  fi
  added=$(dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" {print $2}' | sort |
    comm -13 "$tmp/before" -)
  if [ -n "$added" ]; then
    echo "package: removing what came with it: $added"
    # shellcheck disable=SC2086
    apt_get purge -y $added >/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

apt_get install -y --no-install-recommends "$tmp/${deb##*/}"
check "dpkg has trelk installed" [ "$(dpkg-query -W -f='${db:Status-Abbrev}' trelk)" = "ii " ]
dpkg -L trelk | sort >"$tmp/files"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
ours=(
  /usr/games/trelk
  /usr/lib/$multiarch/trelk/libtrelksound.so /usr/share/trelk/help.rtf
  /usr/share/trelk/sound1.wav /usr/share/trelk/sound2.wav /usr/share/trelk/sound3.wav /usr/share/trelk/sound4.wav
  /usr/share/applications/com.tamblo.Trelk.desktop
  /usr/share/metainfo/com.tamblo.Trelk.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/com.tamblo.Trelk.svg
  /usr/share/doc/trelk/copyright /usr/share/doc/trelk/changelog.Debian.gz /usr/share/lintian/overrides/trelk
  /usr/share/man/man6/trelk.6.gz
)
# A help for each of the game's languages, as the package's build lists them.
mapfile -t languages <"$build/languages.txt"
for language in "${languages[@]}"; do ours+=("/usr/share/trelk/help_$language.rtf"); done
for size in 16 22 24 32 48 64 128 256; do ours+=("/usr/share/icons/hicolor/${size}x${size}/apps/com.tamblo.Trelk.png"); done
for path in "${ours[@]}"; do
  check "the package installs $path" grep -qx "$path" "$tmp/files"
done
check "/usr/games/trelk is the program itself" [ -x /usr/games/trelk -a ! -L /usr/games/trelk ]
for folder in /usr/lib/$multiarch/trelk /usr/share/trelk; do
  check "$folder is not the player's to write" [ "$(stat -c %u:%a "$folder")" = 0:755 ]
done
check "the copyright names the licence" grep -q '^License: GPL-3+$' /usr/share/doc/trelk/copyright

if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  scenario=package-win
  if xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" python3 "$repo/tests/e2e/trelk_e2e.py" "$scenario" \
    --source "$build" --launcher /usr/games/trelk --layout "$build/layout.json" \
    --artifacts "$build/e2e-artifacts/$scenario"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
else
  skip "not playing the game: xvfb-run or xdotool is missing"
fi

apt_get remove -y trelk
check "dpkg no longer has trelk: $(dpkg-query -W -f='${db:Status-Abbrev}' trelk 2>&1)" gone trelk
left=()
while read -r path; do
  # Folders such as /usr/games stay for the other packages that have them.
  if [ -L "$path" ] || [ -e "$path" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then left+=("$path"); fi
done <"$tmp/files"
check "nothing the package installed is left: ${left[*]}" [ ${#left[@]} -eq 0 ]
for path in /usr/lib/$multiarch/trelk /usr/share/trelk /usr/share/doc/trelk /usr/games/trelk; do
  check "$path is gone" [ ! -e "$path" ]
done
finish

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a packager does: CMake's default generator (or $CMAKE_GENERATOR),
# a Release build under /usr with the flags Debian builds its own packages with
# (dpkg-buildflags: every hardening feature, the reproducible-build ones), its tests run with
# ctest unless DEB_BUILD_OPTIONS holds nocheck, then cpack. DEB_BUILD_OPTIONS' parallel=N sets
# the jobs (else every core). Prints the path of the trelk_<version>_<arch>.deb it made.
#
# Two runs on one commit give the same bytes, wherever the source and build folders are:
# SOURCE_DATE_EPOCH (unless set) is the last commit's time, else the changelog's, and stands in
# for every time stamp; the folders are mapped out of the compiled code.
# Needs dpkg-dev and file besides what building the game needs.
#   dist/build-deb.sh BUILD_DIR
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:?usage: $0 BUILD_DIR}")

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/dist/changelog" -STimestamp)
  fi
fi
export SOURCE_DATE_EPOCH

options=" ${DEB_BUILD_OPTIONS:-} "
jobs=$(nproc)
[[ $options =~ \ parallel=([0-9]+)\  ]] && jobs=${BASH_REMATCH[1]}
check=ON
[[ $options == *" nocheck "* ]] && check=OFF

# dpkg-buildflags maps the folder it runs in out of the code (fixfilepath); the build folder,
# which need not lie inside it, is mapped here. CMake reads no CPPFLAGS: they go with the C++
# flags, as Debian's CMake builds do it.
flags() {
  (cd "$source" && DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=+all" DEB_CXXFLAGS_MAINT_STRIP=-g \
    dpkg-buildflags --get "$1")
}
cxxflags="$(flags CXXFLAGS) $(flags CPPFLAGS) -ffile-prefix-map=$build=build"
ldflags=$(flags LDFLAGS)
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTRELK_INSTALL_BINDIR=games \
  -DBUILD_TESTING=$check -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" >&2
cmake --build "$build" --parallel "$jobs" >&2
if [ $check = ON ]; then
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs" >&2
fi
rm -f "$build"/trelk_*.deb
# cpack gives the archive's members the modes the umask leaves.
(cd "$build" && umask 0022 && cpack -G DEB) >&2
debs=("$build"/trelk_*_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "cpack made no single trelk_*.deb in $build" >&2
  exit 1
fi
echo "${debs[0]}"

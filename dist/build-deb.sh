#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: a Release build of the game alone, with the compiler and linker
# flags Debian builds its own packages with (dpkg-buildflags, every hardening feature on), then
# cpack. Prints the path of the trelk_<version>_<arch>.deb it made. Needs dpkg-dev and file.
#   dist/build-deb.sh BUILD_DIR
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:?usage: $0 BUILD_DIR}")

# CMake reads no CPPFLAGS: they go with the C++ flags, as Debian's CMake builds do it.
flags() { (cd "$source" && DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1"); }
# Debian keeps games in /usr/games.
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRELK_TESTS=OFF -DTRELK_BENCH=OFF \
  -DTRELK_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(flags LDFLAGS)" >&2
cmake --build "$build" >&2
rm -f "$build"/trelk_*.deb
(cd "$build" && cpack -G DEB) >&2
debs=("$build"/trelk_*_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "cpack made no single trelk_*.deb in $build" >&2
  exit 1
fi
echo "${debs[0]}"

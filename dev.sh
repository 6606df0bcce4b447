#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds the game, and plays it or runs every test.
#   ./dev.sh play    install what building and running the game needs, build the game alone
#                    (no tests, no benchmarks), start it
#   ./dev.sh test    install the test tools too, build everything with warnings as errors, run
#                    every test (plain and sanitized), check an install, run the core's tests
#                    under valgrind, play the real game under Xvfb, build the Debian package the
#                    packager's way (its own Release build and tests) twice to compare the bytes,
#                    lint, install and play it, and fuzz each reader for a while
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the game needs.
play_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libcanberra-dev libcanberra-pulse
  fonts-liberation
)
# What the tests, the end-to-end runs and the package stage need besides.
test_packages=(
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils imagemagick pulseaudio pulseaudio-utils python3 valgrind
  openbox weston
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-dev
  desktop-file-utils appstream
  dpkg-dev file lintian make git
)

install_missing() {  # install_missing PACKAGE...
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

stage() {  # stage WHAT: says what starts now, and how long the run has taken so far
  echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"
}

build() {  # build DIR [-DOPTION...] [--target TARGET...]
  local dir=$1 options=() targets=()
  shift
  while [ $# -gt 0 ] && [ "$1" != --target ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && targets=("$@")
  cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
  cmake --build "$dir" "${targets[@]}"
}

case "${1:-}" in
  play)
    install_missing "${play_packages[@]}"
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTRELK_BENCH=OFF --target trelk
    exec ./build/trelk
    ;;
  test)
    install_missing "${play_packages[@]}" "${test_packages[@]}"
    export QT_QPA_PLATFORM=offscreen
    jobs=$(nproc)
    stage "the plain build and its tests"
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELK_WERROR=ON -DBUILD_TESTING=ON -DTRELK_BENCH=ON
    ctest --test-dir build --output-on-failure --parallel "$jobs"
    stage "the sanitized build and its tests"
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DTRELK_WERROR=ON -DTRELK_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
    stage "valgrind"
    for t in trelk_core_tests trelk_store_tests; do
      echo "Valgrind: $t"
      valgrind -q --error-exitcode=1 --leak-check=full "build/tests/$t" --gtest_brief=1
    done
    stage "the install and the end-to-end runs"
    tests/e2e/run.sh build
    stage "the Debian package"
    tests/package/run.sh build-deb
    if command -v clang++ >/dev/null; then
      stage "fuzzing"
      build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DTRELK_WERROR=ON -DTRELK_FUZZ=ON -DBUILD_TESTING=OFF -DTRELK_GUI=OFF
      for f in build-fuzz/tests/fuzz/fuzz_*; do
        [ -x "$f" ] || continue
        name=${f##*/fuzz_}
        mkdir -p "build-fuzz/corpus/$name"
        echo "Fuzzing $name for 20 s"
        "$f" -max_total_time=20 -timeout=5 "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" 2>&1 | tail -n 3
      done
    fi
    stage "done"
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

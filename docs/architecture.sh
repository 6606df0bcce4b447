#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws docs/architecture.svg, our libraries and programs and their links, from CMake's own
# graph of a fresh configuration. Needs graphviz's dot.
#   docs/architecture.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/build" "$tmp/graph"
cp docs/CMakeGraphVizOptions.cmake "$tmp/build/"
# The game alone: the tests' and benchmarks' helpers are no part of it.
cmake -S . -B "$tmp/build" -G Ninja -DTRELK_TESTS=OFF -DTRELK_BENCH=OFF --graphviz="$tmp/graph/trelk.dot" >/dev/null
dot -Tsvg "$tmp/graph/trelk.dot" -o docs/architecture.svg
echo "docs/architecture.svg"

# SPDX-License-Identifier: GPL-3.0-or-later
# What docs/architecture.sh draws: our libraries and programs, without Qt, GoogleTest, the
# tests, the benchmarks and the build's helpers.
set(GRAPHVIZ_GRAPH_NAME "trelk")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_CUSTOM_TARGETS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS
  "_tests$"
  "_bench$"
  "^trelk_floor"
  "^trelk_layout_json$"
  "_autogen"
  "_resources_"
  "^Qt6::"
  "^GTest::"
)

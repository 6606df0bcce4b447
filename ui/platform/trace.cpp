// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace trelk {

const bool kTracing = std::getenv("TRELK_TRACE") != nullptr;

void writeTrace(const char* event) {
  // libstdc++'s steady_clock reads CLOCK_MONOTONIC on Linux.
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // stderr is unbuffered: one line, one write, nothing left behind if the program is killed.
  std::fprintf(stderr, "%s %lld\n", event, static_cast<long long>(ns.count()));
}

void writeFirstFrame() {
  static bool written = false;
  if (written) return;
  written = true;
  writeTrace("first-frame");
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// The moments the benchmarks split their figures at. With TRELK_TRACE set in the environment,
// each is written to stderr as "<event> <ns>"; without it a trace point costs one test of a
// flag read once at start.
#pragma once

namespace trelk {

extern const bool kTracing;

// Writes "<event> <ns>", ns of CLOCK_MONOTONIC, the clock X-side timings are taken with.
void writeTrace(const char* event);

inline void trace(const char* event) {
  if (kTracing) writeTrace(event);
}

// "first-frame", at the end of the program's first paint; later calls write nothing.
void writeFirstFrame();

inline void traceFirstFrame() {
  if (kTracing) writeFirstFrame();
}

}  // namespace trelk

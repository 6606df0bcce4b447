// SPDX-License-Identifier: GPL-3.0-or-later
// cue_reference WAV N GAP_MS: caches WAV in the sound server's sample cache through libcanberra
// and plays it from there N times, printing the CLOCK_MONOTONIC ns of each play call: the
// reference for click -> sound. The gaps run GAP, 1.5 GAP, 2 GAP, GAP, ... so that the onsets in
// a recording match the calls in one way only. (The team's ca_probe plays the same way but
// without a cache control, and libcanberra then streams the file instead of using the cache.)
#include <canberra.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long nowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: cue_reference WAV N GAP_MS\n");
    return 2;
  }
  const int count = std::atoi(argv[2]);
  const int gapMs = std::atoi(argv[3]);
  ca_context* context = nullptr;
  if (ca_context_create(&context) != CA_SUCCESS || ca_context_set_driver(context, "pulse") != CA_SUCCESS ||
      ca_context_open(context) != CA_SUCCESS) {
    std::fprintf(stderr, "cue_reference: no sound server\n");
    return 1;
  }
  const char* id = "trelk-cue-reference";
  if (int error = ca_context_cache(context, CA_PROP_EVENT_ID, id, CA_PROP_MEDIA_FILENAME, argv[1], nullptr)) {
    std::fprintf(stderr, "cue_reference: cannot cache %s: %s\n", argv[1], ca_strerror(error));
    return 1;
  }
  usleep(300000);
  for (int i = 0; i < count; ++i) {
    const long long at = nowNs();
    const int error = ca_context_play(context, 0, CA_PROP_EVENT_ID, id, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                                      nullptr);
    if (error != CA_SUCCESS) {
      std::fprintf(stderr, "cue_reference: play failed: %s\n", ca_strerror(error));
      return 1;
    }
    std::printf("%lld\n", at);
    std::fflush(stdout);
    usleep(static_cast<useconds_t>(gapMs * 1000 * (2 + i % 3) / 2));
  }
  usleep(300000);
  ca_context_destroy(context);
  return 0;
}

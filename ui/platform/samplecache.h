// SPDX-License-Identifier: GPL-3.0-or-later
// The sound server's sample cache, as our sound component uses it. No Qt: the sound library
// that implements it links only the desktop's event-sound library.
#pragma once

#include <string>

namespace trelk {

// Samples live in the server under names of our own, and it plays each whole wherever it was
// asked for from, even after we have gone.
class SampleCache {
 public:
  virtual ~SampleCache() = default;
  // Puts the wave file at `path` into the cache as `name`; false when it is not there.
  virtual bool cache(const std::string& name, const std::string& path) = 0;
  // Asks the server to play the sample `name`, and returns.
  virtual void play(const std::string& name) = 0;
};

// What the sound library exports: a cache on the desktop's sound server, or null when there is
// none.
extern "C" SampleCache* trelkOpenSampleCache();

}  // namespace trelk

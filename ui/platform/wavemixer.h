// SPDX-License-Identifier: GPL-3.0-or-later
// Our sound component: each of the catalogue's cues loaded with a wave file and played on its
// own, through the sound server's sample cache.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "ui/platform/samplecache.h"

namespace trelk {

class WaveMixer {
 public:
  virtual ~WaveMixer() = default;
  // Afterwards `play(cue)` sounds the file. A missing or unreadable file leaves it silent.
  virtual void load(catalogue::Cue cue, const std::filesystem::path& path) = 0;
  // Returns at once; the sound plays on its own. A value that is no cue of catalogue::kCues is
  // ignored.
  virtual void play(catalogue::Cue cue) = 0;
};

// The name a sample of these bytes has in the cache: the same for the same bytes, in every copy
// of the game, and another for any others.
std::string sampleName(std::string_view bytes);

// The mixer over `cache`. A load reads the file only if it is a regular file within
// kMaxWaveBytes (store/readfile.h) and a wave readWave takes (formats/wavefile.h), and hands the
// cache its 16-bit form through a memory file: never the player's path.
std::unique_ptr<WaveMixer> makeCacheMixer(std::unique_ptr<SampleCache> cache);

// Plays through the desktop's sound server, by the sound library (catalogue::kSoundLibrary) in
// `libraryDir` (GameFolders::library); silent when `libraryDir` is not an absolute path, the
// library cannot be loaded or there is no sound server. Nothing is searched for: the library is
// loaded from that folder or not at all.
std::unique_ptr<WaveMixer> makeWaveMixer(const std::filesystem::path& libraryDir);

}  // namespace trelk

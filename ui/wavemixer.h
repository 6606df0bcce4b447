// Our sound component: four numbered slots, each loaded with a wave file and played on a cue.
#pragma once

#include <QString>
#include <memory>

namespace trelk {

class WaveMixer {
 public:
  virtual ~WaveMixer() = default;
  // Afterwards `play(slot)` sounds the file. A missing or unreadable file leaves it silent.
  virtual void load(int slot, const QString& path) = 0;
  // Returns at once; the sound plays on its own. A slot outside 0..3 is ignored.
  virtual void play(int slot) = 0;
};

inline constexpr int kSoundSlots = 4;

// The sound library's file name in the program directory.
inline constexpr char kSoundLibrary[] = "libtrelksound.so";

// Plays through the sound library in `programDir`; silent when it cannot be loaded or the
// machine has no audio output.
std::unique_ptr<WaveMixer> makeWaveMixer(const QString& programDir);

}  // namespace trelk

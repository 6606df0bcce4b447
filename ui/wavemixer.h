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

// Plays through Qt Multimedia, or stays silent when the machine has no audio output.
std::unique_ptr<WaveMixer> makeWaveMixer();

}  // namespace trelk

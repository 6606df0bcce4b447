/*
 * Builds the game's sound mixer by asking the sound library in the program directory for one
 * through its trelkMakeMixer entry. If the library, that entry or the mixer it makes is missing,
 * it falls back to a mixer whose load and play do nothing.
 */
#include "ui/wavemixer.h"

#include <QDir>
#include <QLibrary>

namespace trelk {

namespace {

class SilentMixer : public WaveMixer {
 public:
  void load(int, const QString&) override {}
  void play(int) override {}
};

}  // namespace

std::unique_ptr<WaveMixer> makeWaveMixer(const QString& programDir) {
  // Stays loaded: the mixer's code lives in it.
  QLibrary library(QDir(programDir).filePath(QLatin1StringView(kSoundLibrary)));
  using Make = WaveMixer* (*)();
  if (const auto make = reinterpret_cast<Make>(library.resolve("trelkMakeMixer")))
    if (WaveMixer* mixer = make()) return std::unique_ptr<WaveMixer>(mixer);
  return std::make_unique<SilentMixer>();
}

}  // namespace trelk

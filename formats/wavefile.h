// The RIFF wave files the game plays, read into samples a sound device takes as they are.
#pragma once

#include <optional>
#include <string_view>

namespace trelk {

struct Wave {
  enum class Sample { UInt8, Int16, Int32, Float };
  Sample sample = Sample::Int16;
  int channels = 0;
  int sampleRate = 0;
  std::string_view frames;  // whole frames, interleaved; points into the bytes given to readWave
};

// PCM of 8, 16 or 32 bits, or 32-bit float, plain or in the extensible header. Chunks it does
// not know are skipped; a data chunk cut short keeps its whole frames. Anything else, or a wave
// without a frame, is no wave.
std::optional<Wave> readWave(std::string_view bytes);

}  // namespace trelk

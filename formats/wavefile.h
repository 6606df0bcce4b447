// SPDX-License-Identifier: GPL-3.0-or-later
// The RIFF wave files the game plays: read into samples, and written again as plain 16-bit PCM.
#pragma once

#include <optional>
#include <string>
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

// The most channels a wave keeps in pcm16Wave.
inline constexpr int kPcm16Channels = 6;

// `wave` as a plain RIFF file of 16-bit PCM at its own rate, the one form that every reader of
// wave files takes: 8-bit samples are widened, 32-bit and float ones rounded to 16 bits, and a
// wave of more than kPcm16Channels channels is mixed down to one.
std::string pcm16Wave(const Wave& wave);

}  // namespace trelk

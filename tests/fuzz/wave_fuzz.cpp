// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the wave reader anything at all, and checks what it promises of its result and of the
// 16-bit form written from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/wavefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto wave = trelk::readWave(bytes);
  if (!wave) return 0;
  const int sampleBytes = wave->sample == trelk::Wave::Sample::UInt8   ? 1
                          : wave->sample == trelk::Wave::Sample::Int16 ? 2
                                                                       : 4;
  const std::size_t frame = static_cast<std::size_t>(sampleBytes * wave->channels);
  if (wave->frames.empty() || wave->frames.size() % frame != 0) __builtin_trap();
  if (wave->frames.data() < bytes.data() || wave->frames.data() + wave->frames.size() > bytes.data() + bytes.size())
    __builtin_trap();
  if (wave->channels < 1 || wave->channels > 8 || wave->sampleRate < 1000) __builtin_trap();

  // Its 16-bit form is a wave again, of the same frames at the same rate.
  const std::string pcm16 = trelk::pcm16Wave(*wave);
  const auto again = trelk::readWave(pcm16);
  if (!again || again->sample != trelk::Wave::Sample::Int16 || again->sampleRate != wave->sampleRate) __builtin_trap();
  const int channels = wave->channels > trelk::kPcm16Channels ? 1 : wave->channels;
  if (again->channels != channels || again->frames.size() != wave->frames.size() / frame * channels * 2)
    __builtin_trap();
  return 0;
}

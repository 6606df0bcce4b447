// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/wavefile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace trelk {

namespace {

// Reads `size` bytes from the last to the first, so the last byte ends up highest: bytes 10 00
// give 16. The caller keeps at + size within `bytes`.
std::uint32_t le(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Values of the fmt chunk's format field.
constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;

void putLe(std::string& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

int bytesOf(Wave::Sample sample) {
  switch (sample) {
    case Wave::Sample::UInt8: return 1;
    case Wave::Sample::Int16: return 2;
    case Wave::Sample::Int32:
    case Wave::Sample::Float: return 4;
  }
  // Reached only for a value outside the enum.
  return 4;
}

// The sample at `at` on the 16-bit scale.
int pcm16Of(std::string_view frames, std::size_t at, Wave::Sample sample) {
  switch (sample) {
    // 8-bit samples are unsigned around 128, so 0 gives -32768 and 255 gives 32512. A 32-bit
    // sample keeps its top 16 bits. A float is clamped to [-1, 1] and scaled, and NaN becomes
    // silence.
    case Wave::Sample::UInt8: return (static_cast<int>(le(frames, at, 1)) - 128) * 256;
    case Wave::Sample::Int16: return static_cast<std::int16_t>(le(frames, at, 2));
    case Wave::Sample::Int32: return static_cast<std::int32_t>(le(frames, at, 4)) >> 16;
    case Wave::Sample::Float: {
      const auto value = std::bit_cast<float>(le(frames, at, 4));
      if (std::isnan(value)) return 0;
      return static_cast<int>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
  }
  return 0;
}

// Any other pairing, 24-bit PCM for one, makes readWave give no wave.
std::optional<Wave::Sample> sampleOf(std::uint32_t format, std::uint32_t bits) {
  if (format == kPcm && bits == 8) return Wave::Sample::UInt8;
  if (format == kPcm && bits == 16) return Wave::Sample::Int16;
  if (format == kPcm && bits == 32) return Wave::Sample::Int32;
  if (format == kFloat && bits == 32) return Wave::Sample::Float;
  return std::nullopt;
}

}  // namespace

std::optional<Wave> readWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<Wave> wave;
  std::uint32_t frameSize = 0;
  std::size_t at = 12;
  // Each chunk begins with an 8-byte header: a four-letter id and a little-endian length.
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = le(bytes, at + 4, 4);
    at += 8;
    const std::size_t left = bytes.size() - at;
    if (id == "fmt ") {
      // The fmt body holds the format at offset 0, channels at 2, rate at 4 and bits at 14.
      if (size < 16 || left < 16) return std::nullopt;
      std::uint32_t format = le(bytes, at, 2);
      const std::uint32_t bits = le(bytes, at + 14, 2);
      // The extensible header names the real format in the first two bytes of its subformat.
      if (format == kExtensible) {
        if (size < 40 || left < 40) return std::nullopt;
        format = le(bytes, at + 24, 2);
      }
      const auto sample = sampleOf(format, bits);
      const std::uint32_t channels = le(bytes, at + 2, 2);
      const std::uint32_t rate = le(bytes, at + 4, 4);
      if (!sample || channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return std::nullopt;
      wave = Wave{*sample, static_cast<int>(channels), static_cast<int>(rate), {}};
      // Two channels of 16 bits give 4 bytes a frame.
      frameSize = channels * bits / 8;
    } else if (id == "data") {
      if (!wave) return std::nullopt;  // samples before their format
      // A data chunk that claims 1000 bytes with only 10 left keeps 10, then 8 once cut to whole
      // 4-byte frames.
      const std::size_t length = std::min(size, left);
      wave->frames = bytes.substr(at, length - length % frameSize);
      if (wave->frames.empty()) return std::nullopt;
      return wave;
    }
    // A chunk that reaches the end stops the walk. Otherwise an odd length skips its pad byte, so
    // a size of 3 moves on by 4.
    if (size >= left) break;
    at += size + (size & 1);  // chunks keep an even length
  }
  return std::nullopt;
}

std::string pcm16Wave(const Wave& wave) {
  const int size = bytesOf(wave.sample);
  const std::size_t frames = wave.frames.size() / static_cast<std::size_t>(size * wave.channels);
  // Up to kPcm16Channels channels are kept as they are; more are averaged into one.
  const int channels = wave.channels > kPcm16Channels ? 1 : wave.channels;
  // 100 stereo frames give 400 data bytes.
  const auto dataBytes = static_cast<std::uint32_t>(frames * static_cast<std::size_t>(channels) * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF length counts everything after its own 8 bytes: 36 header bytes plus the data.
  putLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, static_cast<std::uint32_t>(channels), 2);
  putLe(out, static_cast<std::uint32_t>(wave.sampleRate), 4);
  putLe(out, static_cast<std::uint32_t>(wave.sampleRate * channels * 2), 4);
  putLe(out, static_cast<std::uint32_t>(channels * 2), 2);
  putLe(out, 16, 2);
  out += "data";
  putLe(out, dataBytes, 4);
  std::size_t at = 0;
  for (std::size_t f = 0; f < frames; ++f) {
    if (channels == wave.channels) {
      for (int c = 0; c < channels; ++c, at += static_cast<std::size_t>(size))
        putLe(out, static_cast<std::uint16_t>(pcm16Of(wave.frames, at, wave.sample)), 2);
    } else {
      // An int holds the sum of at most 8 samples of ±32768 with room to spare, and the division
      // truncates toward zero.
      int sum = 0;
      for (int c = 0; c < wave.channels; ++c, at += static_cast<std::size_t>(size)) sum += pcm16Of(wave.frames, at, wave.sample);
      putLe(out, static_cast<std::uint16_t>(sum / wave.channels), 2);
    }
  }
  return out;
}

}  // namespace trelk

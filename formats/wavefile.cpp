#include "formats/wavefile.h"

#include <algorithm>
#include <cstdint>

namespace trelk {

namespace {

std::uint32_t le(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;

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
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = le(bytes, at + 4, 4);
    at += 8;
    const std::size_t left = bytes.size() - at;
    if (id == "fmt ") {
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
      frameSize = channels * bits / 8;
    } else if (id == "data") {
      if (!wave) return std::nullopt;  // samples before their format
      const std::size_t length = std::min(size, left);
      wave->frames = bytes.substr(at, length - length % frameSize);
      if (wave->frames.empty()) return std::nullopt;
      return wave;
    }
    if (size >= left) break;
    at += size + (size & 1);  // chunks keep an even length
  }
  return std::nullopt;
}

}  // namespace trelk

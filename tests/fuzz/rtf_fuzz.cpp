// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the help file's RTF reader anything at all, and checks what it promises of its result.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/rtfreader.h"

namespace {

// Takes the sequence length from each lead byte's high bits, for example 0xC3 >> 5 is 6, so two
// bytes; a stray continuation byte or a byte from 0xF8 up gives 0 and fails.
bool wellFormedUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the string fails too.
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const trelk::rtf::Document doc =
      trelk::rtf::read(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const trelk::rtf::Paragraph& p : doc.paragraphs) {
    const trelk::rtf::Run* previous = nullptr;
    for (const trelk::rtf::Run& r : p.runs) {
      // Every run must have text, and that text must be well-formed UTF-8.
      if (r.text.empty() || !wellFormedUtf8(r.text)) __builtin_trap();
      for (const char c : r.text) {
        // Tab and newline are the only control characters a run may keep.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') __builtin_trap();
      }
      // Half-points, so sizes from 1 to 200 points.
      if (r.format.halfPoints < 2 || r.format.halfPoints > 400) __builtin_trap();
      // Two neighbouring runs in one paragraph never share a format.
      if (previous && previous->format == r.format) __builtin_trap();
      previous = &r;
    }
  }
  return 0;
}

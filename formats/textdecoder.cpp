// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/textdecoder.h"

#include <array>

namespace trelk::text {

namespace {

// 0x80..0x9F; from 0xA0 on, Windows-1252 agrees with Latin-1.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

// Bytes below 0x80 and from 0xA0 up are their own code points; only the 32 bytes between them are
// looked up in kHigh, at index byte - 0x80.
char32_t fromWindows1252(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte; }

char32_t decodeChar(std::string_view bytes, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char b = byte(i);
  int length = 0;
  char32_t c = 0;
  char32_t least = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms, and leads
  // above 0xF4 would pass U+10FFFF. `c` starts with the lead's payload bits, and `least` is the
  // smallest code point that this length may carry.
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2, c = b & 0x1F, least = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3, c = b & 0x0F, least = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4, c = b & 0x07, least = 0x10000;
  }
  // A sequence that would run past the end is not read as UTF-8, so its lead byte falls to
  // Windows-1252.
  if (length > 0 && i + length <= bytes.size()) {
    int k = 1;
    for (; k < length && (byte(i + k) & 0xC0) == 0x80; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    // For E2 82 AC, c goes 0x2, 0x82, 0x20AC, which is at least 0x800, so `i` advances by 3. For
    // the overlong E0 80 80, c is 0, below 0x800, so the sequence is refused.
    if (k == length && c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) {
      i += length;
      return c;
    }
  }
  // Only one byte is consumed on failure, so each following byte is tried again as a start of its
  // own.
  ++i;
  return fromWindows1252(b);
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace trelk::text

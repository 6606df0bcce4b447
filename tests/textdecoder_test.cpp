// SPDX-License-Identifier: GPL-3.0-or-later
// The one text decoder: UTF-8 where it is well formed, Windows-1252 byte by byte elsewhere.
#include "formats/textdecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelk::text {
namespace {

// Decodes a whole buffer by calling decodeChar, which moves `i` past what it read, until `i`
// reaches the end. Each call must move `i` forward by at least one byte. The check reports a call
// that did not, but it does not stop the loop.
std::vector<char32_t> decodeAll(std::string_view bytes) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t before = i;
    out.push_back(decodeChar(bytes, i));
    EXPECT_GT(i, before) << "no progress";
  }
  return out;
}

TEST(DecodeChar, ReadsUtf8ElseEachByteAsWindows1252) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> chars;
  } cases[] = {
      {"ascii", "Ab ~", {'A', 'b', ' ', '~'}},
      {"nul and controls", std::string("\0\t\x7f", 3), {0, '\t', 0x7F}},
      {"two bytes", "\xC3\xA9", {0xE9}},
      {"three bytes", "\xE2\x82\xAC", {0x20AC}},
      {"four bytes", "\xF0\x9F\x99\x82", {0x1F642}},
      {"highest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"windows-1252 letters", "Caf\xE9 \xFF", {'C', 'a', 'f', 0xE9, ' ', 0xFF}},
      {"windows-1252 punctuation", "\x80\x85\x93\x94\x9F", {0x20AC, 0x2026, 0x201C, 0x201D, 0x178}},
      {"the five empty bytes keep their number", "\x81\x8D\x8F\x90\x9D", {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
      {"a lone continuation byte", "\xA9", {0xA9}},
      {"overlong two bytes", "\xC0\xAF", {0xC0, 0xAF}},
      {"overlong three bytes", "\xE0\x80\xAF", {0xE0, 0x20AC, 0xAF}},
      {"a surrogate", "\xED\xA0\x80", {0xED, 0xA0, 0x20AC}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {0xF4, 0x90, 0x20AC, 0x20AC}},
      {"cut short at the end", "a\xE2\x82", {'a', 0xE2, 0x201A}},
      {"cut short by ascii", "\xE2\x82" "a", {0xE2, 0x201A, 'a'}},
      {"a mixed file", "\xE9t\xC3\xA9", {0xE9, 't', 0xE9}},
  };
  // Each case shows that a rejected sequence gives up only its lead byte, and the next byte is
  // decoded afresh. For example, "\xE0\x80\xAF" yields 0xE0, then 0x80 read as the Windows-1252
  // euro sign 0x20AC, then 0xAF.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeAll(c.bytes), c.chars);
  }
}

// The pairs sit on each length's edges: 0x7F/0x80, 0x7FF/0x800 and 0xFFFF/0x10000. Starting from
// "x" checks that appendUtf8 appends and keeps what is already there.
TEST(AppendUtf8, WritesEachLengthAtItsBounds) {
  struct Case {
    char32_t c;
    std::string bytes;
  } cases[] = {
      {0, std::string(1, '\0')}, {0x7F, "\x7F"},         {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},       {0x800, "\xE0\xA0\x80"}, {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    std::string out = "x";
    appendUtf8(out, c.c);
    EXPECT_EQ(out, "x" + c.bytes);
  }
}

TEST(AppendUtf8, EveryCodePointDecodesBackToItself) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // The 2048 surrogates are skipped: their three-byte form decodes as three separate
    // Windows-1252 bytes, as the "a surrogate" case shows.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string bytes;
    appendUtf8(bytes, c);
    std::size_t i = 0;
    // ASSERT stops at the first code point that fails. Checking `i` as well proves that decodeChar
    // read exactly the bytes appendUtf8 wrote.
    ASSERT_EQ(decodeChar(bytes, i), c) << static_cast<unsigned>(c);
    ASSERT_EQ(i, bytes.size()) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace trelk::text

// SPDX-License-Identifier: GPL-3.0-or-later
// Text in files a player may have written with any editor: UTF-8 where it is well formed,
// Windows-1252 byte by byte where it is not, so a file that mixes the two reads right in both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelk::text {

// The character of one Windows-1252 byte. The five bytes that code page leaves empty, 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D, each stand for the C1 control of their own number (U+0081 ...):
// readers that show text drop them as they drop every control, and a stored value read and
// written back keeps them.
char32_t fromWindows1252(unsigned char byte);

// The character that starts at bytes[i]: the sequence there when it is well-formed UTF-8 (no
// overlong form, no surrogate, nothing past U+10FFFF, not cut short), else the one byte read by
// fromWindows1252. Advances `i` past what it read. REQUIRES: i < bytes.size().
char32_t decodeChar(std::string_view bytes, std::size_t& i);

// Appends `c` in UTF-8. REQUIRES: c <= U+10FFFF and c is not a surrogate.
void appendUtf8(std::string& out, char32_t c);

}  // namespace trelk::text

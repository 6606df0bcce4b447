// SPDX-License-Identifier: GPL-3.0-or-later
// Letter case of names and flags, A-Z only whatever the locale, and the length of a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelk {

constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
  return true;
}

// Returns `text`, UTF-8, cut to its first `chars` characters; a character is never split.
inline std::string cutToChars(std::string_view text, std::size_t chars) {
  std::size_t at = 0;
  for (std::size_t count = 0; at < text.size(); ++at) {
    const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (starts && count++ == chars) break;
  }
  return std::string(text.substr(0, at));
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// Letter case of names and flags: A-Z only, whatever the locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace trelk {

constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
  return true;
}

}  // namespace trelk

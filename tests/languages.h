// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the game speaks besides English, as the build lists them (TRELK_LANGUAGES), so
// that a table of rows per language grows with the list and never by hand.
#pragma once

#include <string>
#include <vector>

namespace trelk::test {

// The codes ("de", "pt_BR"), in the list's order.
inline const std::vector<std::string>& gameLanguages() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> out;
    std::string list = TRELK_LANGUAGE_LIST;
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t comma = std::min(list.find(',', start), list.size());
      if (comma > start) out.push_back(list.substr(start, comma - start));
      start = comma + 1;
    }
    return out;
  }();
  return codes;
}

}  // namespace trelk::test

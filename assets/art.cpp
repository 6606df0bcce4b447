// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/art.h"

#include <string>

#include "catalogue/catalogue.h"

namespace trelk::art {

namespace {

using Paths = std::array<std::string, catalogue::kPegColours.size()>;

// Makes one path per catalogue colour, in kPegColours order, so index i always belongs to
// kPegColours[i]; kind "big" gives ":/art/big_<name>.png".
Paths pegPaths(const char* kind) {
  Paths paths;
  for (std::size_t i = 0; i < paths.size(); ++i)
    paths[i] = std::string(":/art/") + kind + "_" + catalogue::kPegColours[i].name + ".png";
  return paths;
}

const char* pathOf(const Paths& paths, int pegcolor) {
  // catalogue::pegColour resolves the given value, and its number counts from 1, so number 1 reads
  // paths[0].
  return paths[static_cast<std::size_t>(catalogue::pegColour(pegcolor).number - 1)].c_str();
}

}  // namespace

const char* plainPeg(int pegcolor) {
  // A function-local static is built on the first call and kept until exit, so the returned
  // c_str() stays valid.
  static const Paths paths = pegPaths("peg");
  return pathOf(paths, pegcolor);
}

const char* bigPeg(int pegcolor) {
  static const Paths paths = pegPaths("big");
  return pathOf(paths, pegcolor);
}

}  // namespace trelk::art

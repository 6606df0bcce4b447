// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/art.h"

namespace trelk::art {

namespace {

constexpr std::array<const char*, 5> kPlain{kPegRed, kPegOrange, kPegPurple, kPegBlue, kPegGreen};
constexpr std::array<const char*, 5> kBig{kBigRed, kBigOrange, kBigPurple, kBigBlue, kBigGreen};

}  // namespace

const char* plainPeg(int pegcolor) {
  return pegcolor >= 1 && pegcolor <= 5 ? kPlain[pegcolor - 1] : kPegOrange;
}

const char* bigPeg(int pegcolor) {
  return pegcolor >= 1 && pegcolor <= 5 ? kBig[pegcolor - 1] : kBigOrange;
}

}  // namespace trelk::art

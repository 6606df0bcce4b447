// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game keeps beside its program file.
#pragma once

#include <filesystem>

namespace trelk {

inline std::filesystem::path iniPath(const std::filesystem::path& programDir) {
  return programDir / "trelk.ini";
}

inline std::filesystem::path movesPath(const std::filesystem::path& programDir) {
  return programDir / "moves.txt";
}

}  // namespace trelk

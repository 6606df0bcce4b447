// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game keeps beside its program file.
#pragma once

#include <filesystem>

#include "catalogue/catalogue.h"

namespace trelk {

inline std::filesystem::path iniPath(const std::filesystem::path& programDir) {
  return programDir / catalogue::kSettingsFile;
}

inline std::filesystem::path movesPath(const std::filesystem::path& programDir) {
  return programDir / catalogue::kMoveLog;
}

}  // namespace trelk

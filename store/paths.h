// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the player's files in their folder (PlayerProfile::dataDir); "" for no folder,
// never a name in the current directory.
#pragma once

#include <filesystem>

#include "catalogue/catalogue.h"

namespace trelk {

inline std::filesystem::path iniPath(const std::filesystem::path& dir) {
  return dir.empty() ? dir : dir / catalogue::kSettingsFile;
}

inline std::filesystem::path movesPath(const std::filesystem::path& dir) {
  return dir.empty() ? dir : dir / catalogue::kMoveLog;
}

}  // namespace trelk

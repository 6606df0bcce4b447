// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/movelogfile.h"

#include "store/paths.h"
#include "store/profile.h"

namespace trelk {

// With no folder, movesPath gives an empty path rather than a bare name, so path_ is "" here.
MoveLogFile::MoveLogFile(const std::filesystem::path& dir) : path_(movesPath(dir)) {}

void MoveLogFile::writeMoves(const std::string& key, const std::string& value) {
  // An empty path_ writes nothing, never a file in the current directory, and profileWrite's
  // result is ignored.
  if (!path_.empty()) profileWrite(path_, "Moves", key, value);
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// The move log "moves.txt", in the folder of trelk.ini (PlayerProfile::dataDir): beside the
// program when the game may write there, else in the per-user data folder.
#pragma once

#include <filesystem>
#include <string>

namespace trelk {

// Where the moves of an ended game go: section "Moves", key "PuzzleN".
class MoveLog {
 public:
  virtual ~MoveLog() = default;
  virtual void writeMoves(const std::string& key, const std::string& value) = 0;
};

// Writes each ended game's moves to section "Moves" straight to the file, not through the
// settings store's cache. A failed write is ignored: the file keeps what it had.
class MoveLogFile : public MoveLog {
 public:
  // The log is "moves.txt" in `dir`.
  explicit MoveLogFile(const std::filesystem::path& dir);
  void writeMoves(const std::string& key, const std::string& value) override;

 private:
  std::filesystem::path path_;
};

}  // namespace trelk

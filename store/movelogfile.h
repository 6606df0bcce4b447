// SPDX-License-Identifier: GPL-3.0-or-later
// The move log "moves.txt" beside the program file.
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
  explicit MoveLogFile(std::filesystem::path programDir);
  // Moves the log to "moves.txt" in `dir`.
  void setDir(const std::filesystem::path& dir);
  void writeMoves(const std::string& key, const std::string& value) override;

 private:
  std::filesystem::path path_;
};

}  // namespace trelk

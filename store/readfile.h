// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file the player may have replaced by anything: a FIFO, a device, a huge file.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace trelk {

// Caps on the files the game reads; a larger file counts as missing.
inline constexpr std::size_t kMaxWaveBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMaxHelpBytes = std::size_t{256} << 10;
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{16} << 20;

enum class ReadFailure {
  Missing,      // no such file, or it cannot be opened
  NotRegular,   // a directory, FIFO, device or socket: never read, never waited on
  TooLarge,     // over the cap
};

struct ReadResult {
  std::optional<std::string> bytes;  // the whole file when it could be read
  ReadFailure failure = ReadFailure::Missing;  // why, when `bytes` is empty
};

// What tells one version of a file from another: a replace gives a new inode, an edit in place
// a new size or change time.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modified = 0;  // nanoseconds since the epoch
  long long changed = 0;   // likewise
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const struct stat& info);

// Returns the stamp of the file at `path`, links followed; nothing when there is none.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

// Reads the whole regular file at `path` (links followed), at most `cap` bytes. Opening does not
// block, so a FIFO cannot hang the game; a file that grows past `cap` while it is read counts
// as too large.
ReadResult readRegularFile(const std::filesystem::path& path, std::size_t cap);

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file the player keeps: all at once, through its links, and only where this user
// may write the file.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/readfile.h"

namespace trelk {

// Returns the file that `path` ends at once its symbolic links are followed, which need not
// exist; a relative link counts from the link's own directory. Past 40 links, or when a link
// cannot be read, returns the last path reached.
std::filesystem::path followLinks(const std::filesystem::path& path);

// Why a write that would take a file over `cap` bytes is refused, as problem() says it:
// "would grow past 16 MiB".
std::string growsPast(std::size_t cap);

// One replace of a file: read its content, make the new content, put it in place in one
// rename. Until commit() the file is untouched; a kill at any moment leaves the old file or the
// new one, never a mixture, and at worst a stray temp file that the next replace of the same
// file removes.
class FileReplace {
 public:
  // Follows the links of `path` and reads the file they end at; a missing file reads as empty
  // and is created by commit(). Makes the temp file beside it at once. ok() is false, and the
  // replace does nothing, when the file exists but is not a regular file, is over `cap` bytes,
  // cannot be read, has no write bit at all (for root too) or this user may not write it, or
  // when no file can be made beside it; problem() then says why.
  FileReplace(const std::filesystem::path& path, std::size_t cap);
  ~FileReplace();  // removes the temp file unless committed
  FileReplace(const FileReplace&) = delete;
  FileReplace& operator=(const FileReplace&) = delete;

  bool ok() const { return fd_ >= 0; }
  // The file's content when it was opened; "" for a new file. REQUIRES: ok().
  const std::string& content() const { return content_; }
  // The file that is replaced, the links followed.
  const std::filesystem::path& target() const { return target_; }

  // Writes `content` to the temp file, gives it the old file's mode (and owner and group where
  // this user may; a new file gets 0600), syncs it to disk, renames it over the file and syncs the directory.
  // Returns false, with the file as it was and the temp file gone, on any failure, when not
  // ok(), when `content` is over the cap (the game would not read it back), or when the file
  // is no longer the one read (changedSinceRead() then holds). Runs once: later calls return
  // false.
  bool commit(std::string_view content);

  // Why the replace cannot be made or failed, in a few words ("read-only", an errno's text);
  // "" while nothing went wrong, or when the reason is not known.
  const std::string& problem() const { return problem_; }
  // Whether commit() failed because the file was changed or replaced after it was read.
  bool changedSinceRead() const { return changed_; }
  // The stamp of the file as it was read; nothing when there was none.
  const std::optional<FileStamp>& read() const { return read_; }
  // The stamp of the file commit() put in place; nothing before that.
  const std::optional<FileStamp>& written() const { return written_; }

 private:
  void discard();
  bool fail(std::string why);

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool existed_ = false;
  mode_t mode_ = 0;
  uid_t owner_ = 0;
  gid_t group_ = 0;
  std::string content_;
  std::size_t cap_;
  std::optional<FileStamp> read_;  // the file as it was read; nothing when there was none
  std::optional<FileStamp> written_;
  std::string problem_;
  bool changed_ = false;
};

}  // namespace trelk

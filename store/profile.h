// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files: named sections of key=value lines, read and written one value at a time.
//
// Section and key names match without regard to the letter case of A-Z, and with their
// surrounding blanks (spaces and tabs) trimmed. A CR, an LF and a CR LF each end a line; a
// UTF-8 byte-order mark is skipped. A line whose first character past its blanks is "["
// and that holds a "]" opens a section, named by the text up to the first "]"; what follows
// that "]" is ignored, and kept by writes.
// Bytes that are not valid UTF-8 are read as Windows-1252, so every text given back is UTF-8.
// Where a section or a key occurs twice, the first one in the file wins. A line that is neither
// a section line nor "key=value" inside a section is ignored, and kept by writes.
//
// Only a regular file of at most kMaxSettingsBytes is read or written (links followed): any
// other counts as missing for reads and is never replaced, and no write takes a file past that
// cap. A write replaces the file in one rename, only when this user may write the file itself
// and it has a write bit (root included), and is applied to the file as it is at that moment.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/replacefile.h"

namespace trelk {

// Returns the value of `key` in `section`, trimmed of blanks; `def` as it is when the file,
// the section or the key is missing or the file cannot be read. A key with an empty value
// gives "".
std::string profileRead(const std::filesystem::path& path, std::string_view section,
                        std::string_view key, std::string_view def);

// Sets `key` in `section` to `value`, exactly as given: replaces the value on the key's line,
// or adds "key=value" after the section's last line that is not blank, or adds "[section]" and
// the key line at the end of the file, creating it if need be. Every other byte of the file,
// its line ends included, stays as it was; added lines end as the file's first line does.
// The new file is written beside the old one and renamed into place, so a failure leaves the
// old file whole.
// Returns nonzero when written; 0 when the write failed, or was refused because a name or the
// value holds a line break or NUL, the section holds "]", or the key holds "=" or starts
// with "[".
int profileWrite(const std::filesystem::path& path, std::string_view section,
                 std::string_view key, std::string_view value);

// The writes of one operation to a profile file, made in memory in order and put in place in
// one replace of the file.
class ProfileEdit {
 public:
  // What commit() does when the file changed after it was read.
  enum class OnChange {
    Reapply,  // the writes go onto the file as it is then: they do not depend on what was read
    Fail,     // nothing is written: the writes were worked out from what was read
  };

  // Opens the file for replacing, as profileWrite does; ok() is false when it may not be
  // written, and then every write gives 0.
  explicit ProfileEdit(const std::filesystem::path& path, OnChange onChange = OnChange::Reapply);

  bool ok() const { return file_->ok(); }
  // As profileWrite, on the content in memory. Returns nonzero when applied, 0 when refused.
  // A write that would take the file over kMaxSettingsBytes is refused, and so are the ones
  // after it and the commit: the file is left as it was.
  int write(std::string_view section, std::string_view key, std::string_view value);
  // As profileRead, on the content as the writes so far left it.
  std::string read(std::string_view section, std::string_view key, std::string_view def) const;
  // Puts the content in place, when a write changed it. When the file was changed or replaced
  // since it was read, reads it again and applies the writes to that, a few times at most
  // (OnChange::Reapply), or fails (OnChange::Fail, changedSinceRead() then holds). Returns
  // false, with the file as it was, when that failed. Only the first call does anything;
  // later ones give its result.
  bool commit();
  // Whether commit() failed because the file had changed since it was read.
  bool changedSinceRead() const { return file_->changedSinceRead(); }

  // Why the writes could not be made or put in place, in a few words; "" when nothing went
  // wrong or a write was refused for its names or value.
  std::string problem() const;
  // Whether commit() had to read the file again, so what was read before may be stale.
  bool reread() const { return reread_; }
  // The stamp of the file as the writes were first applied to it.
  const std::optional<FileStamp>& readStamp() const { return readStamp_; }
  // The stamp of the file commit() put in place; nothing before that.
  const std::optional<FileStamp>& written() const { return file_->written(); }

 private:
  std::filesystem::path path_;
  OnChange onChange_;
  std::optional<FileReplace> file_;  // never empty; made anew when the file changed
  std::string content_;
  std::vector<std::array<std::string, 3>> writes_;  // section, key and value of each applied write
  std::string problem_;
  std::optional<FileStamp> readStamp_;
  bool changed_ = false;
  bool committed_ = true;
  bool overCap_ = false;
  bool reread_ = false;
};

// Returns `text` as a read gives it back: trimmed of blanks, and in UTF-8. Names given to
// reads and writes match names in the file after both have been made so.
std::string profileText(std::string_view text);

}  // namespace trelk

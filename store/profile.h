// Profile files: named sections of key=value lines, read and written one value at a time.
//
// Section and key names match without regard to the letter case of A-Z, and with their
// surrounding blanks (spaces and tabs) trimmed. Lines may end in LF or CRLF; a UTF-8 byte-order mark is skipped.
// Bytes that are not valid UTF-8 are read as Windows-1252, so every text given back is UTF-8.
// Where a section or a key occurs twice, the first one in the file wins. A line that is neither
// "[section]" nor "key=value" inside a section is ignored, and kept by writes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trelk {

// Returns the value of `key` in `section`, trimmed of blanks; `def` as it is when the file,
// the section or the key is missing or the file cannot be read. A key with an empty value
// gives "".
std::string profileRead(const std::filesystem::path& path, std::string_view section,
                        std::string_view key, std::string_view def);

// Sets `key` in `section` to `value`, exactly as given: replaces the value on the key's line,
// or adds "key=value" after the section's last line that is not blank, or adds "[section]" and
// the key line at the end of the file, creating it if need be. Every other byte of the file,
// its line ends included, stays as it was. The new file is written beside the old one and
// renamed into place, so a failure leaves the old file whole.
// Returns nonzero when written; 0 when the write failed, or was refused because a name or the
// value holds a line break or NUL, or the key holds "=" or starts with "[".
int profileWrite(const std::filesystem::path& path, std::string_view section,
                 std::string_view key, std::string_view value);

// Returns `text` as a read gives it back: trimmed of blanks, and in UTF-8. Names given to
// reads and writes match names in the file after both have been made so.
std::string profileText(std::string_view text);

}  // namespace trelk

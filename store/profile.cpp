// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/profile.h"

#include <algorithm>
#include <optional>

#include "formats/textdecoder.h"
#include "store/readfile.h"
#include "store/text.h"

namespace trelk {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Decides character by character, so a file that is partly UTF-8 (lines we added to an older
// Windows-1252 file) reads right in both parts.
std::string decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) text::appendUtf8(out, text::decodeChar(text, i));
  return out;
}

bool isAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// `inFile` is a name as the file has it, `wanted` one as profileText gives it.
bool sameName(std::string_view inFile, std::string_view wanted) {
  inFile = trim(inFile);
  if (isAscii(inFile)) return equalNoCase(inFile, wanted);
  return equalNoCase(decode(inFile), wanted);
}

// Where a key's value is in a file's text, or where the key would go.
struct Place {
  bool found = false;
  std::size_t valueBegin = 0;  // the raw value, untrimmed, without the line end
  std::size_t valueEnd = 0;
  bool sectionFound = false;
  std::size_t sectionEnd = 0;  // just past the first such section's last line that is not blank
};

// The start of the first line at or after `from`, itself a line's start, whose first character
// past its blanks is "[": only such a line can open a section. Lines between are passed over
// at the speed of a search for one byte, so a huge section of another name costs little.
std::size_t nextBracketLine(std::string_view file, std::size_t from) {
  for (std::size_t at = from; (at = file.find('[', at)) != std::string_view::npos; ++at) {
    std::size_t start = at;
    while (start > from && (file[start - 1] == ' ' || file[start - 1] == '\t')) --start;
    if (start == from || file[start - 1] == '\n' || file[start - 1] == '\r') return start;
  }
  return file.size();
}

Place locate(std::string_view file, std::string_view sectionName, std::string_view keyName) {
  const std::string section = profileText(sectionName);
  const std::string key = profileText(keyName);
  Place place;
  bool inSection = false;  // in a section of that name
  bool inFirst = false;    // in the first of them, where a new key goes
  std::size_t begin = file.starts_with(kBom) ? kBom.size() : 0;
  // Editors on every system have their own line ends; each of them ends a line here. The next
  // of each is kept, since a search for either byte at once is slow on a large file.
  std::size_t nextLf = file.find('\n', begin);
  std::size_t nextCr = file.find('\r', begin);
  while (begin < file.size()) {
    if (nextLf < begin) nextLf = file.find('\n', begin);
    if (nextCr < begin) nextCr = file.find('\r', begin);
    const std::size_t end = std::min({nextLf, nextCr, file.size()});
    std::size_t next = end == file.size() ? end : end + 1;
    if (end < file.size() && file[end] == '\r' && next < file.size() && file[next] == '\n') ++next;
    const std::string_view line = file.substr(begin, end - begin);
    const std::string_view text = trim(line);
    const std::size_t close = text.starts_with('[') ? text.find(']') : std::string_view::npos;
    if (close != std::string_view::npos) {
      // A note after the "]" is the player's; the name ends at the first "]".
      inSection = sameName(text.substr(1, close - 1), section);
      inFirst = inSection && !place.sectionFound;
      if (inFirst) {
        place.sectionFound = true;
        place.sectionEnd = next;
      }
    } else if (inSection) {
      if (inFirst && !text.empty()) place.sectionEnd = next;
      const std::size_t equals = line.find('=');
      if (equals != std::string_view::npos && sameName(line.substr(0, equals), key)) {
        place.found = true;
        place.valueBegin = begin + equals + 1;
        place.valueEnd = end;
        return place;
      }
    }
    begin = inSection ? next : nextBracketLine(file, next);
  }
  return place;
}

// The whole file, or nothing when it is missing, not a regular file or over the cap.
std::optional<std::string> readAll(const fs::path& path) { return readRegularFile(path, kMaxSettingsBytes).bytes; }

bool holdsLineBreak(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The file's own line end, taken from its first line; LF for a file that has none yet.
std::string_view lineEnd(std::string_view file) {
  const std::size_t at = std::min(file.find('\r'), file.find('\n'));
  if (at == std::string_view::npos || file[at] == '\n') return "\n";
  return at + 1 < file.size() && file[at + 1] == '\n' ? "\r\n" : "\r";
}

bool endsLine(char c) { return c == '\n' || c == '\r'; }

enum class Applied { Yes, Refused, OverCap };

// Applies one write to a file's content, unless it is refused or would take the file over the
// cap; the content is then untouched.
Applied applyWrite(std::string& file, std::string_view section, std::string_view key, std::string_view value) {
  if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value)) return Applied::Refused;
  // A "]" would end the name early, and the write would land in another section.
  if (section.find(']') != std::string_view::npos) return Applied::Refused;
  if (key.find('=') != std::string_view::npos || trim(key).starts_with('[')) return Applied::Refused;

  const std::string_view eol = lineEnd(file);
  const Place place = locate(file, section, key);
  if (place.found) {
    const std::size_t old = place.valueEnd - place.valueBegin;
    if (file.size() - old + value.size() > kMaxSettingsBytes) return Applied::OverCap;
    file.replace(place.valueBegin, old, value);
    return Applied::Yes;
  }
  const std::size_t at = place.sectionFound ? place.sectionEnd : file.size();
  const std::size_t body = std::string_view(file).starts_with(kBom) ? kBom.size() : 0;
  std::string added;
  if (at > body && !endsLine(file[at - 1])) added += eol;  // a last line without its line end
  if (!place.sectionFound) added.append("[").append(section).append("]").append(eol);
  added.append(key).append("=").append(value).append(eol);
  if (file.size() + added.size() > kMaxSettingsBytes) return Applied::OverCap;
  file.insert(at, added);
  return Applied::Yes;
}

std::string lookup(std::string_view file, std::string_view section, std::string_view key, std::string_view def) {
  const Place place = locate(file, section, key);
  if (!place.found) return std::string(def);
  return profileText(file.substr(place.valueBegin, place.valueEnd - place.valueBegin));
}

}  // namespace

std::string profileRead(const fs::path& path, std::string_view section, std::string_view key,
                        std::string_view def) {
  const std::optional<std::string> file = readAll(path);
  if (!file) return std::string(def);
  return lookup(*file, section, key, def);
}

std::string profileText(std::string_view text) {
  text = trim(text);
  return isAscii(text) ? std::string(text) : decode(text);
}

int profileWrite(const fs::path& path, std::string_view section, std::string_view key,
                 std::string_view value) {
  ProfileEdit edit(path);
  return edit.write(section, key, value) != 0 && edit.commit() ? 1 : 0;
}

ProfileEdit::ProfileEdit(const fs::path& path, OnChange onChange)
    : path_(path), onChange_(onChange), file_(std::in_place, path, kMaxSettingsBytes) {
  if (file_->ok()) content_ = file_->content();
  readStamp_ = file_->read();
}

int ProfileEdit::write(std::string_view section, std::string_view key, std::string_view value) {
  if (!file_->ok() || overCap_) return 0;
  switch (applyWrite(content_, section, key, value)) {
    case Applied::Refused:
      return 0;
    case Applied::OverCap:
      // The game would read the file as missing from then on; the writes before this one
      // are not put in place alone either.
      overCap_ = true;
      problem_ = growsPast(kMaxSettingsBytes);
      return 0;
    case Applied::Yes:
      break;
  }
  writes_.push_back({std::string(section), std::string(key), std::string(value)});
  changed_ = true;
  return 1;
}

std::string ProfileEdit::read(std::string_view section, std::string_view key, std::string_view def) const {
  return lookup(content_, section, key, def);
}

bool ProfileEdit::commit() {
  if (!changed_ && !overCap_) return committed_;
  changed_ = false;
  if (overCap_) return committed_ = false;
  // A few tries: another program may be writing the file as often as we read it.
  for (int tries = 1;; ++tries) {
    if (file_->commit(content_)) return committed_ = true;
    if (!file_->changedSinceRead() || onChange_ == OnChange::Fail || tries == 3) return committed_ = false;
    // Replaced or edited since it was read: the writes go onto what is there now.
    reread_ = true;
    file_.emplace(path_, kMaxSettingsBytes);
    if (!file_->ok()) return committed_ = false;
    content_ = file_->content();
    for (const auto& [section, key, value] : writes_) {
      if (applyWrite(content_, section, key, value) != Applied::Yes) {
        problem_ = growsPast(kMaxSettingsBytes);
        return committed_ = false;
      }
    }
  }
}

std::string ProfileEdit::problem() const {
  if (!problem_.empty()) return problem_;
  if (!file_->problem().empty()) return file_->problem();
  return file_->ok() && committed_ ? std::string() : std::string("cannot be written");
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/replacefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "store/readfile.h"

namespace trelk {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;
constexpr std::string_view kTempTail = "XXXXXX";

int openDirectory(const fs::path& dir) {
  return ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A temp file of ours for `name` ("." name "." and six letters or digits), or the one older
// versions of the game wrote (name ".tmp").
bool isTempOf(std::string_view entry, std::string_view name) {
  if (entry.size() == name.size() + 4 && entry.starts_with(name) && entry.ends_with(".tmp")) return true;
  if (entry.size() != name.size() + 2 + kTempTail.size()) return false;
  if (entry[0] != '.' || entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.') return false;
  for (char c : entry.substr(name.size() + 2))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Removes the temp files that killed writers left beside `name`. A live writer holds a lock on
// its temp file, so only the dead ones go.
void sweepStrayTemps(const fs::path& dir, std::string_view name) {
  const int dirFd = openDirectory(dir);
  if (dirFd < 0) return;
  DIR* listing = ::fdopendir(dirFd);
  if (!listing) {
    ::close(dirFd);
    return;
  }
  std::vector<std::string> strays;
  while (const dirent* entry = ::readdir(listing))
    if (isTempOf(entry->d_name, name)) strays.emplace_back(entry->d_name);
  for (const std::string& stray : strays) {
    const int fd = ::openat(dirFd, stray.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dirFd, stray.c_str(), 0);
    ::close(fd);
  }
  ::closedir(listing);
}

// A file the game creates is the player's alone: it holds their name and times, and nobody
// else's copy of the game may take it for theirs.
constexpr mode_t kNewFileMode = 0600;

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// A cap as a player reads it: "16 MiB".
std::string sizeText(std::size_t bytes) {
  if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string growsPast(std::size_t cap) { return "would grow past " + sizeText(cap); }

fs::path followLinks(const fs::path& path) {
  fs::path at = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
    std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(at.c_str(), buffer.data(), buffer.size());
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) return at;
    const fs::path link(std::string(buffer.data(), static_cast<std::size_t>(length)));
    at = link.is_absolute() ? link : at.parent_path() / link;
  }
  return at;
}

FileReplace::FileReplace(const fs::path& path, std::size_t cap) : target_(followLinks(path)), cap_(cap) {
  struct stat info {};
  if (::lstat(target_.c_str(), &info) == 0) {
    // Replacing a file this user may not write would bypass its mode; a FIFO or a device is
    // no settings file to replace.
    if (!S_ISREG(info.st_mode)) {
      problem_ = "not a regular file";
      return;
    }
    // The access check passes for root whatever the mode; a file with no write bit at all was
    // made read-only on purpose, and stays so for root too.
    if ((info.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
      problem_ = "read-only";
      return;
    }
    ReadResult old = readRegularFile(target_, cap);
    if (!old.bytes) {
      problem_ = old.failure == ReadFailure::TooLarge ? "over " + sizeText(cap) : std::string("cannot be read");
      return;
    }
    content_ = std::move(*old.bytes);
    existed_ = true;
    mode_ = info.st_mode & 07777;
    owner_ = info.st_uid;
    group_ = info.st_gid;
    // Taken before the read: a change made during it shows as a change, never hides one.
    read_ = stampOf(info);
  } else if (errno != ENOENT) {
    return;
  }

  const fs::path dir = target_.parent_path();
  const std::string name = target_.filename().string();
  sweepStrayTemps(dir, name);
  std::string pattern = (dir / ("." + name + ".")).string();
  pattern += kTempTail;
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return;
  temp_ = pattern;
  fd_ = fd;
  // Tells a sweep in another copy of the game that this temp file is alive.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) discard();
}

FileReplace::~FileReplace() { discard(); }

void FileReplace::discard() {
  if (fd_ < 0) return;
  ::unlink(temp_.c_str());
  ::close(fd_);
  fd_ = -1;
}

bool FileReplace::fail(std::string why) {
  problem_ = std::move(why);
  discard();
  return false;
}

bool FileReplace::commit(std::string_view content) {
  if (fd_ < 0) return false;
  // The game would read such a file as missing, and never write it again.
  if (content.size() > cap_) return fail(growsPast(cap_));
  if (!writeAll(fd_, content)) return fail(std::strerror(errno ? errno : EIO));
  if (existed_) {
    struct stat made {};
    if (::fstat(fd_, &made) == 0 && (made.st_uid != owner_ || made.st_gid != group_)) {
      // Only root may give a file away, anyone may pass it to a group they are in; failing
      // both, the file is this user's, as a file they create would be.
      const bool given = ::fchown(fd_, owner_, group_) == 0 || ::fchown(fd_, static_cast<uid_t>(-1), group_) == 0;
      static_cast<void>(given);
    }
  }
  // Another program's version would be lost under content made from the one read.
  if (fileStamp(target_) != read_) {
    changed_ = true;
    return fail("changed while it was being written");
  }
  if (::fchmod(fd_, existed_ ? mode_ : kNewFileMode) != 0 || ::fsync(fd_) != 0 ||
      ::rename(temp_.c_str(), target_.c_str()) != 0) {
    discard();
    return false;
  }
  struct stat placed {};
  if (::fstat(fd_, &placed) == 0) written_ = stampOf(placed);
  ::close(fd_);
  fd_ = -1;
  // The rename reaches the disk only with its directory.
  const int dirFd = openDirectory(target_.parent_path());
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace trelk

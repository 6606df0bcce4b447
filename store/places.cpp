// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/places.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <system_error>

#include "catalogue/catalogue.h"
#include "store/paths.h"
#include "store/readfile.h"
#include "store/replacefile.h"

namespace trelk {

namespace {

namespace fs = std::filesystem;

bool missing(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// A trelk.ini that is no regular file, or over the cap, counts as missing and is not copied.
void copyIfMissing(const fs::path& from, const fs::path& to) {
  if (!missing(to)) return;
  const ReadResult old = readRegularFile(from, kMaxSettingsBytes);
  if (!old.bytes) return;
  FileReplace copy(to, kMaxSettingsBytes);
  copy.commit(*old.bytes);
}

// The directory at `dir` when it is `uid`'s, no link, and open to no one else once set to 0700.
bool isPrivateDir(const fs::path& dir, uid_t uid) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool ours = ::fstat(fd, &info) == 0 && info.st_uid == uid &&
                    ((info.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0);
  ::close(fd);
  return ours;
}

// `path` without a trailing separator, "." or "..".
fs::path normal(const fs::path& path) {
  fs::path out = path.lexically_normal();
  if (!out.has_filename() && out.has_parent_path() && out != out.root_path()) out = out.parent_path();
  return out;
}

fs::path absoluteOrNothing(const std::optional<std::string>& value) {
  if (!value || value->empty()) return {};
  const fs::path path(*value);
  return path.is_absolute() ? normal(path) : fs::path();
}

}  // namespace

namespace {

// What the last folder of a path must be besides what its parents are.
enum class Last { Own, Trusted, Parent };

int checkPath(const fs::path& dir, uid_t uid, Last rule) {
  // A relative path would be read against the current directory, which is nobody's promise.
  if (!dir.is_absolute()) return EINVAL;
  char* resolved = ::realpath(dir.c_str(), nullptr);
  if (!resolved) return errno;
  const fs::path real(resolved);
  std::free(resolved);
  fs::path at;
  for (auto part = real.begin(); part != real.end(); ++part) {
    at /= *part;
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    const bool last = std::next(part) == real.end();
    if (info.st_uid != 0 && info.st_uid != uid) return kNotPrivate;
    if (last && rule == Last::Own && info.st_uid != uid) return kNotPrivate;
    // Whoever may write in a folder may move anything in it aside and put their own in its
    // place; in a sticky one, only what is theirs.
    const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool stickyCounts = !last || rule == Last::Parent;
    if (othersWrite && !(stickyCounts && (info.st_mode & S_ISVTX) != 0)) return kNotPrivate;
  }
  return 0;
}

}  // namespace

int whyNotSafe(const fs::path& dir, uid_t uid, bool own) { return checkPath(dir, uid, own ? Last::Own : Last::Trusted); }

int makePrivateDirs(const fs::path& dir, uid_t uid) {
  if (!dir.is_absolute()) return EINVAL;
  const fs::path full = normal(dir);
  fs::path there = full;
  std::vector<fs::path> toMake;
  struct stat info {};
  while (::lstat(there.c_str(), &info) != 0) {
    if (errno != ENOENT || there == there.root_path()) return errno;
    toMake.push_back(there.filename());
    there = there.parent_path();
  }
  if (!toMake.empty()) {
    if (const int error = checkPath(there, uid, Last::Parent)) return error;
    for (auto name = toMake.rbegin(); name != toMake.rend(); ++name) {
      there /= *name;
      if (::mkdir(there.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
  }
  return whyNotSafe(full, uid, true);
}

UserFolders userFolders(const EnvironmentLookup& environment, const fs::path& homeOfUser) {
  fs::path home = absoluteOrNothing(environment("HOME"));
  if (home.empty() && homeOfUser.is_absolute()) home = normal(homeOfUser);
  UserFolders folders;
  folders.dataHome = absoluteOrNothing(environment("XDG_DATA_HOME"));
  if (folders.dataHome.empty() && !home.empty()) folders.dataHome = home / ".local" / "share";
  folders.cacheHome = absoluteOrNothing(environment("XDG_CACHE_HOME"));
  if (folders.cacheHome.empty() && !home.empty()) folders.cacheHome = home / ".cache";
  folders.runtimeDir = absoluteOrNothing(environment("XDG_RUNTIME_DIR"));
  return folders;
}

EnvironmentLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
}

fs::path homeOfUser(uid_t uid) {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry {};
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  return found->pw_dir;
}

fs::path gameSubfolder() { return fs::path(catalogue::kOrganisation) / catalogue::kProgramName; }

fs::path runningProgram() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error || !program.is_absolute() ? fs::path() : program;
}

GameFolders gameFolders(const fs::path& executable, const fs::path& dataFromProgram, const fs::path& libraryFromProgram,
                        uid_t uid) {
  GameFolders folders;
  if (!executable.is_absolute()) return folders;
  folders.program = executable.parent_path();
  const fs::path data = normal(folders.program / dataFromProgram);
  if (!dataFromProgram.empty() && data != folders.program && whyNotSafe(data, uid, false) == 0) {
    folders.installed = true;
    folders.data = data;
    const fs::path library = normal(folders.program / libraryFromProgram);
    if (!libraryFromProgram.empty() && whyNotSafe(library, uid, false) == 0) folders.library = library;
    return folders;
  }
  folders.data = folders.program;
  // Code is loaded only from where nobody else may have put it.
  if (whyNotSafe(folders.program, uid, false) == 0) folders.library = folders.program;
  return folders;
}

fs::path privateRuntimeDir(const RuntimeRoots& roots, uid_t uid) {
  if (roots.runtimeDir.is_absolute()) {
    const int fd = ::open(roots.runtimeDir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    const bool fit = fd >= 0 && ::fstat(fd, &info) == 0 && info.st_uid == uid && (info.st_mode & 077) == 0;
    if (fd >= 0) ::close(fd);
    if (fit && whyNotSafe(roots.runtimeDir, uid, true) == 0) return roots.runtimeDir;
  }
  if (roots.cacheDir.is_absolute()) {
    // A folder of ours that others may enter is made private first; one below a folder others
    // may change is not ours to trust.
    isPrivateDir(roots.cacheDir, uid);
    if (makePrivateDirs(roots.cacheDir, uid) == 0 && isPrivateDir(roots.cacheDir, uid)) return roots.cacheDir;
  }
  if (roots.tempDir.is_absolute()) {
    const fs::path own = roots.tempDir / ("trelk-" + std::to_string(uid));
    if ((::mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) && isPrivateDir(own, uid) &&
        whyNotSafe(own, uid, true) == 0)
      return own;
  }
  return {};
}

int whyNotWritable(const fs::path& dir) {
  std::string pattern = (dir / ".trelk-probe-XXXXXX").string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  ::unlink(pattern.c_str());
  ::close(fd);
  return 0;
}

Places settlePlaces(const fs::path& programDir, const fs::path& dataDir, const WritableProbe& probe, uid_t uid) {
  const bool apart = dataDir != programDir;
  int dataError = apart ? makePrivateDirs(dataDir, uid) : whyNotSafe(dataDir, uid, true);
  if (dataError == 0) dataError = probe(dataDir);
  const bool besideProgram = apart && !programDir.empty();
  if (dataError == 0) {
    if (besideProgram) copyIfMissing(iniPath(programDir), iniPath(dataDir));
    return {dataDir, {}};
  }

  // What lies in a folder another user may change is theirs as much as the player's: it is
  // not even read.
  Places places{dataError == kNotPrivate ? fs::path() : dataDir, {}};
  if (besideProgram) {
    // Root's program folder may be read; whether it may be written is the probe's say.
    int programError = whyNotSafe(programDir, uid, false);
    if (programError == 0) programError = probe(programDir);
    if (programError == 0) return {programDir, {}};
    places.unwritable.emplace_back(programDir, programError);
    if (programError != kNotPrivate && (places.dataDir.empty() || missing(iniPath(dataDir))) &&
        !missing(iniPath(programDir)))
      places.dataDir = programDir;
  }
  places.unwritable.emplace_back(dataDir, dataError);
  return places;
}

}  // namespace trelk

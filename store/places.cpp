// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/places.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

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

std::string reason(const fs::path& dir, int error) {
  return dir.string() + " (" + std::strerror(error) + ")";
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

}  // namespace

int makePrivateDirs(const fs::path& dir) {
  std::error_code ignored;
  const fs::path full = fs::absolute(dir, ignored).lexically_normal();
  fs::path at;
  for (const fs::path& part : full) {
    at /= part;
    if (part.empty() || part == at.root_path()) continue;
    if (::mkdir(at.c_str(), 0700) == 0) continue;
    if (errno != EEXIST) return errno;
  }
  struct stat info {};
  if (::stat(full.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

fs::path privateRuntimeDir(const RuntimeRoots& roots, uid_t uid) {
  if (roots.runtimeDir.is_absolute()) {
    const int fd = ::open(roots.runtimeDir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    const bool fit = fd >= 0 && ::fstat(fd, &info) == 0 && info.st_uid == uid && (info.st_mode & 077) == 0;
    if (fd >= 0) ::close(fd);
    if (fit) return roots.runtimeDir;
  }
  if (roots.cacheDir.is_absolute() && makePrivateDirs(roots.cacheDir) == 0 && isPrivateDir(roots.cacheDir, uid))
    return roots.cacheDir;
  if (roots.tempDir.is_absolute()) {
    const fs::path own = roots.tempDir / ("trelk-" + std::to_string(uid));
    if ((::mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) && isPrivateDir(own, uid)) return own;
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

Places settlePlaces(const fs::path& programDir, const fs::path& dataDir, const WritableProbe& probe) {
  const bool apart = dataDir != programDir;
  int dataError = 0;
  if (apart) {
    dataError = makePrivateDirs(dataDir);
  }
  if (dataError == 0) dataError = probe(dataDir);
  if (dataError == 0) {
    if (apart) copyIfMissing(iniPath(programDir), iniPath(dataDir));
    return {dataDir, "", {}};
  }

  Places places{dataDir, "trelk: settings, best times and moves will not be saved: cannot write in ", {}};
  if (apart) {
    const int programError = probe(programDir);
    if (programError == 0) return {programDir, "", {}};
    places.problem += reason(programDir, programError) + " nor in ";
    places.unwritable.emplace_back(programDir, programError);
    if (missing(iniPath(dataDir)) && !missing(iniPath(programDir))) places.dataDir = programDir;
  }
  places.problem += reason(dataDir, dataError);
  places.unwritable.emplace_back(dataDir, dataError);
  return places;
}

}  // namespace trelk

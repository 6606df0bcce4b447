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

}  // namespace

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
    std::error_code made;
    fs::create_directories(dataDir, made);
    dataError = made.value();
  }
  if (dataError == 0) dataError = probe(dataDir);
  if (dataError == 0) {
    if (apart) copyIfMissing(iniPath(programDir), iniPath(dataDir));
    return {dataDir, ""};
  }

  Places places{dataDir, "trelk: settings, best times and moves will not be saved: cannot write in "};
  if (apart) {
    const int programError = probe(programDir);
    if (programError == 0) return {programDir, ""};
    places.problem += reason(programDir, programError) + " nor in ";
    if (missing(iniPath(dataDir)) && !missing(iniPath(programDir))) places.dataDir = programDir;
  }
  places.problem += reason(dataDir, dataError);
  return places;
}

}  // namespace trelk

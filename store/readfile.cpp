// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/readfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace trelk {

namespace {

constexpr long long kNanos = 1000000000;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileStamp stampOf(const struct stat& info) {
  return {info.st_dev,
          info.st_ino,
          info.st_size,
          info.st_mtim.tv_sec * kNanos + info.st_mtim.tv_nsec,
          info.st_ctim.tv_sec * kNanos + info.st_ctim.tv_nsec};
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return stampOf(info);
}

ReadResult readRegularFile(const std::filesystem::path& path, std::size_t cap) {
  // O_NONBLOCK: opening a FIFO with no writer would wait for one.
  const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return {};
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) return {std::nullopt, ReadFailure::NotRegular};
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > cap)
    return {std::nullopt, ReadFailure::TooLarge};

  std::string bytes;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t have = 0;
  for (;;) {
    // One byte past the cap tells a file that grew while it was read. Room for more is made
    // only when the file turns out longer than it was, since growing copies it all.
    char more = 0;
    const bool full = have == bytes.size();
    const ssize_t got = full ? ::read(fd.get(), &more, 1) : ::read(fd.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    if (full) {
      if (have + 1 > cap) return {std::nullopt, ReadFailure::TooLarge};
      bytes.resize(std::min(cap + 1, bytes.size() + 4096));
      bytes[have] = more;
    }
    have += static_cast<std::size_t>(got);
  }
  if (have > cap) return {std::nullopt, ReadFailure::TooLarge};
  bytes.resize(have);
  return {std::move(bytes), ReadFailure::Missing};
}

}  // namespace trelk

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/wavemixer.h"

#include <QCryptographicHash>
#include <array>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "formats/wavefile.h"
#include "store/readfile.h"

namespace trelk {

namespace {

class SilentMixer : public WaveMixer {
 public:
  void load(catalogue::Cue, const std::filesystem::path&) override {}
  void play(catalogue::Cue) override {}
};


// A file of `bytes` in memory only, sealed against change, named by a path of our own process.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes) : fd_(::memfd_create("trelk-cue", MFD_CLOEXEC | MFD_ALLOW_SEALING)) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) close();
      else done += static_cast<std::size_t>(n);
    }
    if (fd_ >= 0) ::fcntl(fd_, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
  }
  ~MemoryFile() { close(); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  // Opened afresh by whoever reads it, from the start.
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_;
};

class CacheMixer : public WaveMixer {
 public:
  explicit CacheMixer(std::unique_ptr<SampleCache> cache) : cache_(std::move(cache)) {}

  void load(catalogue::Cue cue, const std::filesystem::path& path) override {
    const std::size_t at = catalogue::cueIndex(cue);
    if (at >= names_.size()) return;
    std::string& name = names_[at];
    name.clear();
    if (path.empty()) return;
    const ReadResult file = readRegularFile(path, kMaxWaveBytes);
    if (!file.bytes) return;
    const auto wave = readWave(*file.bytes);
    if (!wave) return;
    // The server's reader takes fewer kinds of wave than ours: it gets the one it always takes.
    const std::string sample = pcm16Wave(*wave);
    const MemoryFile memory(sample);
    if (!memory.ok()) return;
    const std::string wanted = sampleName(sample);
    if (cache_->cache(wanted, memory.path())) name = wanted;
  }

  void play(catalogue::Cue cue) override {
    const std::size_t at = catalogue::cueIndex(cue);
    if (at >= names_.size()) return;
    const std::string& name = names_[at];
    if (!name.empty()) cache_->play(name);
  }

 private:
  std::unique_ptr<SampleCache> cache_;
  std::array<std::string, catalogue::kCues.size()> names_;  // by cueIndex; empty where the cue is silent
};

}  // namespace

std::string sampleName(std::string_view bytes) {
  const QByteArray digest = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                                     QCryptographicHash::Sha256);
  return "trelk-" + digest.left(16).toHex().toStdString();
}

std::unique_ptr<WaveMixer> makeCacheMixer(std::unique_ptr<SampleCache> cache) {
  return std::make_unique<CacheMixer>(std::move(cache));
}

std::unique_ptr<WaveMixer> makeWaveMixer(const std::filesystem::path& libraryDir) {
  // By its full path, as bytes: a bare name would be searched for, and a folder whose name is
  // not UTF-8 would not survive a QString. Stays loaded: the cache's code lives in it.
  if (!libraryDir.is_absolute()) return std::make_unique<SilentMixer>();
  void* library = ::dlopen((libraryDir / catalogue::kSoundLibrary).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (const auto open = library ? reinterpret_cast<decltype(&trelkOpenSampleCache)>(::dlsym(library, "trelkOpenSampleCache"))
                                : nullptr)
    if (SampleCache* cache = open()) return makeCacheMixer(std::unique_ptr<SampleCache>(cache));
  return std::make_unique<SilentMixer>();
}

}  // namespace trelk

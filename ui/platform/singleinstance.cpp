// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/singleinstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "store/replacefile.h"

namespace trelk {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kRaise = "raise\n";
constexpr std::string_view kRaised = "raised\n";
constexpr int kNameHexDigits = 16;
// A socket's path as the lock notes it; a longer note is nobody's of ours.
constexpr std::size_t kMaxNote = sizeof(sockaddr_un::sun_path);
// Copies that ask at once; more are turned away until one is answered.
constexpr std::size_t kMaxPeers = 8;
constexpr std::chrono::seconds kPeerPatience{5};

// Links followed and "..", "." and doubled slashes gone, so that every way to the file agrees.
// A link loop leads nowhere: the link itself, in its folder's canonical path, names it then.
fs::path settingsKey(const fs::path& given) {
  if (given.empty()) return {};
  std::error_code error;
  fs::path key = fs::weakly_canonical(followLinks(given), error);
  if (error || key.empty()) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(given, ignored).lexically_normal();
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    key = error || folder.empty() ? absolute : folder / absolute.filename();
  }
  return key;
}

bool peerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// "trelk-" and 16 hex digits: the name of a socket of ours.
bool isSocketName(const std::string& name) {
  if (name.size() != 6 + kNameHexDigits || !name.starts_with("trelk-")) return false;
  return std::all_of(name.begin() + 6, name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool addressOf(const fs::path& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.native().size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.native().size());
  return true;
}

// Opens the lock file at `path` for this user alone. A file that is not a plain file of this
// user's with one name, or that others could open (an older game made them 0644, and a lock
// held through such a descriptor is another user's to keep), is removed for a fresh one.
int openLockFile(const fs::path& path) {
  for (int tries = 0; tries < 3; ++tries) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
      if (fd >= 0) ::close(fd);
      return -1;
    }
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1 && (info.st_mode & 077) == 0)
      return fd;
    struct stat there {};
    if (::lstat(path.c_str(), &there) == 0 && there.st_dev == info.st_dev && there.st_ino == info.st_ino)
      ::unlink(path.c_str());
    ::close(fd);
  }
  return -1;
}

int waitFor(int fd, short events, Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  pollfd one{fd, events, 0};
  return ::poll(&one, 1, static_cast<int>(std::max<long long>(left, 0))) == 1 ? one.revents : 0;
}

}  // namespace

SingleInstance::SingleInstance(const fs::path& settingsFile, const fs::path& privateDir, QObject* parent)
    : QObject(parent), settingsFile_(settingsKey(settingsFile)), dir_(privateDir) {
  // The user is in the name too: a folder under a shared home must not join two users' copies.
  const QByteArray key =
      QByteArray::fromStdString(settingsFile_.native()) + '\0' + QByteArray::number(::geteuid());
  const std::string name =
      "trelk-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(kNameHexDigits).toStdString();
  if (!dir_.empty()) socketPath_ = dir_ / name;
}

SingleInstance::SingleInstance(const PlayerProfile& profile, const fs::path& privateDir, QObject* parent)
    : SingleInstance(profile.settingsFile(), privateDir, parent) {}

SingleInstance::~SingleInstance() {
  peers_.clear();
  listener_.reset();
  for (int fd : {listenFd_, spareFd_, socketLockFd_, lockFd_})
    if (fd >= 0) ::close(fd);
}

bool SingleInstance::takeLock(const fs::path& path) {
  const int fd = openLockFile(path);
  if (fd < 0) return false;
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = fd;
  lockPath_ = path;
  return true;
}

SingleInstance::Claim SingleInstance::claim(std::function<void()> raise, int waitMs) {
  // Beside the file: every copy on it meets there, whatever its runtime folder.
  const fs::path besideFile =
      settingsFile_.empty() ? fs::path()
                            : settingsFile_.parent_path() / ("." + settingsFile_.filename().string() + ".lock");
  const fs::path socketLock = socketPath_.empty() ? fs::path() : fs::path(socketPath_.native() + ".lock");
  const bool beside = !besideFile.empty() && takeLock(besideFile);
  if (!beside && (socketLock.empty() || !takeLock(socketLock))) {
    lockPath_.clear();
    return Claim::First;
  }

  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  while (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const fs::path socket = beside ? recordedSocket() : socketPath_;
    if (!socket.empty() && ask(socket, deadline) == Claim::Raised) return Claim::Raised;
    if (Clock::now() >= deadline) {
      message_ = QStringLiteral("trelk: another copy of the game holds %1 but does not answer; not starting a second one")
                     .arg(QFile::decodeName(lockPath_.c_str()));
      return Claim::NoAnswer;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The other copy may have ended meanwhile, or put a fresh lock in place of one it distrusted.
    takeLock(lockPath_);
  }

  raise_ = std::move(raise);
  if (socketPath_.empty()) return Claim::First;
  if (beside) {
    socketLockFd_ = openLockFile(socketLock);
    if (socketLockFd_ < 0 || ::flock(socketLockFd_, LOCK_EX | LOCK_NB) != 0) return Claim::First;
  }
  sweepStaleSockets();
  if (listen() && beside) {
    // Later copies, in whatever environment, learn here where to ask.
    const std::string note = socketPath_.native() + "\n";
    if (::ftruncate(lockFd_, 0) != 0 || ::pwrite(lockFd_, note.data(), note.size(), 0) != ssize_t(note.size()))
      std::fprintf(stderr, "trelk: cannot note the socket in %s: %s\n", lockPath_.c_str(), std::strerror(errno));
  }
  return Claim::First;
}

fs::path SingleInstance::recordedSocket() const {
  char note[kMaxNote + 1];
  const ssize_t got = ::pread(lockFd_, note, sizeof note, 0);
  if (got <= 1 || static_cast<std::size_t>(got) > kMaxNote || note[got - 1] != '\n') return {};
  const std::string_view path(note, static_cast<std::size_t>(got - 1));
  if (path.find('\0') != std::string_view::npos || path.find('\n') != std::string_view::npos) return {};
  const fs::path socket(path);
  return socket.is_absolute() ? socket : fs::path();
}

bool SingleInstance::listen() {
  sockaddr_un address;
  if (!addressOf(socketPath_, address)) return false;
  // Holding the lock, no live copy owns the name: a socket file left by a killed one goes.
  ::unlink(socketPath_.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(socketPath_.c_str(), 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    return false;
  }
  listenFd_ = fd;
  spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  listener_ = std::make_unique<QSocketNotifier>(listenFd_, QSocketNotifier::Read);
  connect(listener_.get(), &QSocketNotifier::activated, this, &SingleInstance::accept);
  return true;
}

SingleInstance::Claim SingleInstance::ask(const fs::path& socket, Clock::time_point deadline) const {
  sockaddr_un address;
  if (!addressOf(socket, address)) return Claim::NoAnswer;
  // Each try gets a moment even when the deadline is near, and never more than a second.
  const Clock::time_point now = Clock::now();
  const Clock::time_point answerBy = std::clamp(deadline, now + std::chrono::milliseconds(100), now + std::chrono::seconds(1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return Claim::NoAnswer;
  Claim claim = Claim::NoAnswer;
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                         (errno == EAGAIN && (waitFor(fd, POLLOUT, answerBy) & POLLOUT));
  if (connected && peerIsThisUser(fd) && ::send(fd, kRaise.data(), kRaise.size(), MSG_NOSIGNAL) == ssize_t(kRaise.size())) {
    // Only "raised\n" counts, so nothing longer is read.
    std::string reply;
    char buffer[sizeof "raised\n"];
    while (reply.size() < kRaised.size() && !reply.ends_with('\n') && (waitFor(fd, POLLIN, answerBy) & (POLLIN | POLLHUP))) {
      const ssize_t got = ::recv(fd, buffer, kRaised.size() - reply.size(), 0);
      if (got <= 0) break;
      reply.append(buffer, static_cast<std::size_t>(got));
    }
    if (reply == kRaised) claim = Claim::Raised;
  }
  ::close(fd);
  return claim;
}

void SingleInstance::sweepStaleSockets() const {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir_, error)) {
    const fs::path socketFile = entry.path();
    if (!isSocketName(socketFile.filename().string()) || socketFile == socketPath_) continue;
    struct stat info {};
    if (::lstat(socketFile.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
    // A live copy holds its lock; a socket whose lock is free, or gone, is a dead copy's.
    const int fd = ::open((socketFile.native() + ".lock").c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 ? errno == ENOENT : ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(socketFile.c_str());
    if (fd >= 0) ::close(fd);
  }
}

void SingleInstance::accept() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      if (peers_.size() >= kMaxPeers) {
        ::close(fd);
        continue;
      }
      serve(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) refuseOne();
    return;
  }
}

void SingleInstance::refuseOne() {
  if (!saidExhausted_) {
    std::fprintf(stderr, "trelk: out of file descriptors: a later copy of the game was turned away (%s)\n",
                 std::strerror(errno));
    saidExhausted_ = true;
  }
  // The caller waiting in the queue would wake the listener again at once: its descriptor is
  // taken from the spare one, and it is hung up on.
  if (spareFd_ >= 0) {
    ::close(spareFd_);
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) ::close(fd);
    spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return;
  }
  // Without a spare the listener rests a moment rather than spin.
  listener_->setEnabled(false);
  QTimer::singleShot(std::chrono::seconds(1), this, [this] {
    if (spareFd_ < 0) spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (listener_) listener_->setEnabled(true);
  });
}

SingleInstance::Peer::Peer(int fd) : fd(fd), notifier(fd, QSocketNotifier::Read) {}

SingleInstance::Peer::~Peer() {
  notifier.setEnabled(false);
  ::close(fd);
}

void SingleInstance::serve(int fd) {
  peers_.push_back(std::make_shared<Peer>(fd));
  Peer* peer = peers_.back().get();
  connect(&peer->notifier, &QSocketNotifier::activated, this, [this, peer] {
    char buffer[sizeof "raise\n"];
    const ssize_t got = ::recv(peer->fd, buffer, kRaise.size() - peer->heard.size(), 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got > 0) peer->heard.append(buffer, static_cast<std::size_t>(got));
    // Anything but the request word, or the caller gone before it was whole, is hung up on.
    if (got > 0 && peer->heard != kRaise && kRaise.starts_with(peer->heard)) return;
    if (peer->heard == kRaise && peerIsThisUser(peer->fd)) {
      if (raise_) raise_();
      ::send(peer->fd, kRaised.data(), kRaised.size(), MSG_NOSIGNAL);
    }
    hangUp(peer);
  });
  // A caller that never finishes its word does not keep its place.
  QTimer::singleShot(kPeerPatience, this, [this, waiting = std::weak_ptr<Peer>(peers_.back())] {
    if (const std::shared_ptr<Peer> peer = waiting.lock()) hangUp(peer.get());
  });
}

void SingleInstance::hangUp(Peer* peer) {
  const auto at = std::find_if(peers_.begin(), peers_.end(), [peer](const auto& p) { return p.get() == peer; });
  if (at == peers_.end()) return;
  (*at)->notifier.setEnabled(false);
  (*at)->notifier.disconnect();
  // Gone later: this may be the notifier's own signal.
  QTimer::singleShot(0, this, [gone = std::move(*at)] {});
  peers_.erase(at);
}

RuntimeRoots systemRuntimeRoots() {
  const UserFolders folders = userFolders(processEnvironment(), homeOfUser(::geteuid()));
  RuntimeRoots roots;
  roots.runtimeDir = folders.runtimeDir;
  roots.cacheDir = folders.cacheHome.empty() ? fs::path() : folders.cacheHome / gameSubfolder();
  roots.tempDir = QFile::encodeName(QDir::tempPath()).toStdString();
  return roots;
}

}  // namespace trelk

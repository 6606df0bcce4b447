// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per settings file: two copies would each file best times through their
// own cache and lose the other's. A second copy brings the first one's window to the front and
// ends.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/places.h"
#include "store/playerprofile.h"

namespace trelk {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Claim {
    First,     // this copy runs; it answers later copies until it ends
    Raised,    // another copy runs and has brought its window to the front
    NoAnswer,  // another copy holds the lock but did not answer; message() says so
  };

  // `settingsFile`: the path of trelk.ini, which need not exist yet. `privateDir`: a folder only
  // this user may enter (privateRuntimeDir), where the socket lives; "" for none.
  SingleInstance(const std::filesystem::path& settingsFile, const std::filesystem::path& privateDir,
                 QObject* parent = nullptr);
  // The lock of the profile's settings file (PlayerProfile::settingsFile), the one the game
  // then reads and writes.
  SingleInstance(const PlayerProfile& profile, const std::filesystem::path& privateDir, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock, a 0600 file beside the settings file (lockPath()), so that every copy on
  // that file meets there, whatever its environment; a lock file that another user owns or may
  // have opened is put aside for a fresh one. Holding it, listens on a socket in the private
  // folder, notes the socket's path in the lock for later copies, removes the sockets that
  // killed copies left there, and calls `raise` for each later copy that asks. Without it, asks
  // the copy that holds it to raise its window, trying for about `waitMs` since that copy may
  // be starting at this moment; only an answer of a bounded length, in time, from a peer of
  // this user's counts. Where no lock can be made beside the settings file (a folder the game
  // cannot write in) the lock lies in the private folder, named for the file; a copy with
  // neither runs unguarded (First).
  Claim claim(std::function<void()> raise, int waitMs = 5000);

  QString message() const { return message_; }
  // The settings file the lock is for, with links followed and "..", "." gone.
  const std::filesystem::path& settingsFile() const { return settingsFile_; }
  // The socket's full path: the private folder and a short name, the same for every path that
  // leads to one settings file (a link loop included); "" without a private folder.
  const std::filesystem::path& serverName() const { return socketPath_; }
  // The lock that decides which copy runs: beside the settings file, or in the private folder
  // when claim() could make none there. "" before claim(), or when the copy runs unguarded.
  const std::filesystem::path& lockPath() const { return lockPath_; }

  // Whether the socket is listening; it goes on listening when the process runs out of file
  // descriptors: a later copy is then turned away, said once on stderr.
  bool listening() const { return listenFd_ >= 0; }

 private:
  bool takeLock(const std::filesystem::path& path);
  bool listen();
  void sweepStaleSockets() const;
  Claim ask(const std::filesystem::path& socket, std::chrono::steady_clock::time_point deadline) const;
  std::filesystem::path recordedSocket() const;
  void accept();
  void refuseOne();
  void serve(int fd);

  std::filesystem::path settingsFile_;
  std::filesystem::path dir_;
  std::filesystem::path socketPath_;
  std::filesystem::path lockPath_;
  int lockFd_ = -1;
  int socketLockFd_ = -1;
  int listenFd_ = -1;
  int spareFd_ = -1;  // given up for a moment to turn a caller away when no descriptor is left
  bool saidExhausted_ = false;
  std::unique_ptr<QSocketNotifier> listener_;
  // A later copy that has called and not yet been answered.
  struct Peer {
    explicit Peer(int fd);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    int fd;
    QSocketNotifier notifier;
    std::string heard;
  };
  void hangUp(Peer* peer);
  std::vector<std::shared_ptr<Peer>> peers_;
  std::function<void()> raise_;
  QString message_;
};

// Where the socket of this user's copies may go: $XDG_RUNTIME_DIR, the game's cache folder
// ($XDG_CACHE_HOME/TAMBLO/trelk) and the temp folder, relative paths ignored. Reads the
// environment.
RuntimeRoots systemRuntimeRoots();

}  // namespace trelk
